#pragma once
// One tile layer of a map. Its tiles are known without any picture, so a map read with no GL still
// answers every question about its grid; it draws once its tile set's texture is there.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXMapInfo.h"

namespace engine {

class Texture2D;

class TMXLayer : public Node {
public:
    // A layer of `info`'s grid, cut from `tileSet` (null when the layer holds no tile).
    static TMXLayer* create(const TMXLayerInfo& info, std::shared_ptr<const TMXTileSetInfo> tileSet,
                            const Size& mapTileSize);
    using Node::init;
    bool init(const TMXLayerInfo& info, std::shared_ptr<const TMXTileSetInfo> tileSet, const Size& mapTileSize);

    const std::string& getLayerName() const { return layerName_; }
    // The grid in tiles.
    Size getLayerSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const Size& getMapTileSize() const { return mapTileSize_; }
    // The tile set the layer's tiles come from, or null for a layer with no tile.
    const TMXTileSetInfo* getTileSet() const { return tileSet_.get(); }

    // The tile id at column x, row y (row 0 at the top) without its flip flags; 0 for an empty place or
    // one outside the grid. `flags` receives the flip flags when given.
    uint32_t getTileGIDAt(const Vec2& tile, uint32_t* flags = nullptr) const;
    // Puts tile `gid` (flags included) at a place of the grid; places outside are ignored.
    void setTileGID(uint32_t gid, const Vec2& tile);
    void removeTileAt(const Vec2& tile) { setTileGID(0, tile); }
    // The bottom-left corner of a place of the grid, in the layer's space.
    Vec2 getPositionAt(const Vec2& tile) const;

    const ValueMap& getProperties() const { return properties_; }
    // The property `name`, or a null value.
    Value getProperty(const std::string& name) const { return findProperty(properties_, name); }

    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture);

    void draw(Renderer& renderer, const Mat4& transform) override;
    const char* typeName() const override { return "TMXLayer"; }

    TMXLayer() = default;

protected:
    ~TMXLayer() override;

private:
    bool indexOf(const Vec2& tile, std::size_t& index) const;
    void appendTileQuad(std::size_t index, const Mat4& transform, Color4B color);

    std::string layerName_;
    int width_ = 0;
    int height_ = 0;
    Size mapTileSize_;
    std::vector<uint32_t> gids_;
    std::shared_ptr<const TMXTileSetInfo> tileSet_;
    ValueMap properties_;
    RefPtr<Texture2D> texture_;
    // Reused from frame to frame so that drawing allocates nothing once warm.
    std::vector<Vertex> vertices_;
};

} // namespace engine
