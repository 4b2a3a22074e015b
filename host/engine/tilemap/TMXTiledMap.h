#pragma once
// A TMX tile map (orthogonal; CSV, base64, zlib or gzip data) as a node whose children are its tile
// layers, in file order. Reading needs no GL: a layer whose tile-set picture cannot be loaded keeps its
// grid and properties and simply draws nothing. Placing the map (a centre anchor, say) is the caller's.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXMapInfo.h"

namespace engine {

class TMXTiledMap : public Node {
public:
    // The map in `file` (through the search paths), or null and one log line when it is missing or
    // cannot be read.
    static TMXTiledMap* create(const std::string& file);
    // The map in `xml`; `directory` (empty or ending in "/") locates the files it names.
    static TMXTiledMap* createWithXML(const std::string& xml, const std::string& directory);
    using Node::init;
    bool init(const std::string& xml, const std::string& directory, const std::string& source);

    // The layer called `name`, or null.
    TMXLayer* getLayer(const std::string& name) const;
    const std::vector<RefPtr<TMXLayer>>& getLayers() const { return layers_; }
    // The grid in tiles, and the size of one tile in points.
    Size getMapSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const Size& getTileSize() const { return tileSize_; }
    const std::vector<std::shared_ptr<const TMXTileSetInfo>>& getTileSets() const { return tileSets_; }

    const ValueMap& getProperties() const { return properties_; }
    // The map property `name`, or a null value.
    Value getProperty(const std::string& name) const { return findProperty(properties_, name); }

    const char* typeName() const override { return "TMXTiledMap"; }

    TMXTiledMap() = default;

protected:
    ~TMXTiledMap() override;

private:
    void addLayers(const TMXMapInfo& info);

    int width_ = 0;
    int height_ = 0;
    Size tileSize_;
    ValueMap properties_;
    std::vector<std::shared_ptr<const TMXTileSetInfo>> tileSets_;
    // In file order; kept even if a caller takes a layer out of the map.
    std::vector<RefPtr<TMXLayer>> layers_;
};

} // namespace engine
