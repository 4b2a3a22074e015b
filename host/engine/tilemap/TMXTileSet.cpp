#include "engine/tilemap/TMXTileSet.h"

#include <algorithm>

namespace engine {

Rect TMXTileSetInfo::rectForGID(uint32_t gid, float imageWidth) const {
    gid &= ~TMX_TILE_FLIP_MASK;
    const float strideX = tileSize.width + static_cast<float>(spacing);
    const float strideY = tileSize.height + static_cast<float>(spacing);
    if (gid < firstGid || strideX <= 0 || strideY <= 0 || imageWidth <= 0) return {};
    const float usableWidth = imageWidth - 2.0f * static_cast<float>(margin) + static_cast<float>(spacing);
    const int columns = std::max(1, static_cast<int>(usableWidth / strideX));
    const int index = static_cast<int>(gid - firstGid);
    const int column = index % columns;
    const int row = index / columns;
    const float x = static_cast<float>(margin) + static_cast<float>(column) * strideX;
    const float y = static_cast<float>(margin) + static_cast<float>(row) * strideY;
    return {{x, y}, tileSize};
}

} // namespace engine
