#include "engine/tilemap/TMXTiledMap.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/tilemap/FilePaths.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr const char* MISSING_KIND = "tile map";

// The picture of a tile set, or null (logged by the cache) when it cannot be loaded.
Texture2D* loadTileSetTexture(const TMXTileSetInfo& tileSet) {
    if (tileSet.imagePath.empty()) return nullptr;
    return TextureCache::getInstance().addImage(tileSet.imagePath);
}

} // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& file) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        log::missing(MISSING_KIND, file);
        return nullptr;
    }
    return makeAutoreleased<TMXTiledMap>(FileUtils::getInstance().getStringFromFile(path), paths::directoryOf(path),
                                         file);
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& xml, const std::string& directory) {
    return makeAutoreleased<TMXTiledMap>(xml, directory, std::string("(text)"));
}

bool TMXTiledMap::init(const std::string& xml, const std::string& directory, const std::string& source) {
    if (!Node::init()) return false;
    std::string error;
    std::optional<TMXMapInfo> info = parseTMX(xml, directory, error);
    if (!info) {
        log::error("tile map {}: {}", source, error);
        return false;
    }
    width_ = info->width;
    height_ = info->height;
    tileSize_ = info->tileSize;
    properties_ = std::move(info->properties);
    tileSets_ = info->tileSets;
    setContentSize({static_cast<float>(width_) * tileSize_.width, static_cast<float>(height_) * tileSize_.height});
    addLayers(*info);
    return true;
}

TMXTiledMap::~TMXTiledMap() = default;

void TMXTiledMap::addLayers(const TMXMapInfo& info) {
    int zOrder = 0;
    for (const TMXLayerInfo& layerInfo : info.layers) {
        // A layer is cut from the tile set of its first tile, as map editors lay them out.
        std::shared_ptr<const TMXTileSetInfo> tileSet;
        for (uint32_t gid : layerInfo.gids)
            if ((tileSet = info.tileSetForGID(gid))) break;
        TMXLayer* layer = TMXLayer::create(layerInfo, tileSet, tileSize_);
        if (tileSet) layer->setTexture(loadTileSetTexture(*tileSet));
        layer->setPosition(layerInfo.offset.x, -layerInfo.offset.y); // the editor's offsets point down
        addChild(layer, zOrder++);
        layers_.push_back(layer);
    }
}

TMXLayer* TMXTiledMap::getLayer(const std::string& name) const {
    for (const RefPtr<TMXLayer>& layer : layers_)
        if (layer->getLayerName() == name) return layer.get();
    return nullptr;
}

} // namespace engine
