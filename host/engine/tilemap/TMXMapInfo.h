#pragma once
// What a TMX file says, before any node exists: the map's grid, its tile sets and its tile layers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/Value.h"
#include "engine/tilemap/TMXTileSet.h"

namespace engine {

struct TMXLayerInfo {
    std::string name;
    int width = 0;
    int height = 0;
    // Row by row from the top row, `width * height` ids, flip flags kept.
    std::vector<uint32_t> gids;
    bool visible = true;
    uint8_t opacity = 255;
    Vec2 offset{0, 0};
    ValueMap properties;
};

struct TMXMapInfo {
    int width = 0;
    int height = 0;
    Size tileSize;
    ValueMap properties;
    std::vector<std::shared_ptr<const TMXTileSetInfo>> tileSets;
    std::vector<TMXLayerInfo> layers;

    // The tile set that holds `gid`: the one with the largest first id not above it; null for 0.
    std::shared_ptr<const TMXTileSetInfo> tileSetForGID(uint32_t gid) const;
};

// The property `name` of a map or a layer, or a null value.
inline Value findProperty(const ValueMap& properties, const std::string& name) {
    const auto found = properties.find(name);
    return found == properties.end() ? Value() : found->second;
}

// Reads a TMX text. `directory` (empty or ending in "/") locates the pictures and external tile sets it
// names. On failure gives nothing and sets `error` to one line saying why.
std::optional<TMXMapInfo> parseTMX(std::string_view xml, const std::string& directory, std::string& error);

} // namespace engine
