#pragma once
// One tile set of a map: the picture its tiles are cut from and the first tile id it covers.
#include <cstdint>
#include <string>

#include "engine/core/Types.h"

namespace engine {

struct TMXTileSetInfo {
    std::string name;
    uint32_t firstGid = 1;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    // The picture's path as the map names it, joined to the map's folder.
    std::string imagePath;
    // The picture's size in pixels as the map declares it (0 when not declared).
    Size imageSize;

    // The rectangle of tile `gid` in the picture, y down from its top edge, as pixels, for a picture
    // `imageWidth` pixels wide (by default the declared width); an empty rectangle without a width.
    Rect rectForGID(uint32_t gid, float imageWidth) const;
    Rect rectForGID(uint32_t gid) const { return rectForGID(gid, imageSize.width); }
};

// Tile ids carry flip flags in their top bits; the tile itself is the rest.
inline constexpr uint32_t TMX_TILE_FLIPPED_HORIZONTALLY = 0x80000000u;
inline constexpr uint32_t TMX_TILE_FLIPPED_VERTICALLY = 0x40000000u;
inline constexpr uint32_t TMX_TILE_FLIPPED_DIAGONALLY = 0x20000000u;
inline constexpr uint32_t TMX_TILE_FLIP_MASK =
    TMX_TILE_FLIPPED_HORIZONTALLY | TMX_TILE_FLIPPED_VERTICALLY | TMX_TILE_FLIPPED_DIAGONALLY;

} // namespace engine
