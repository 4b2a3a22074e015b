/*
 * Loads a battle board from a TMX map into a grid of cells and keeps the map for drawing. LoadFile
 * verifies the file, creates the map and then reads up to three named layers: the common one gives
 * start cells and size, the other two give blocks. The grid and the loaded map describe the same
 * board, so EraseCellOnBlockVarLayer changes both. The path helpers only build strings from the
 * base path, which SetBasePath has to supply before they are used.
 */
#include "lib/TiledMapEditor/TiledMapEditorInfo.h"

#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "lib/extension/util/FileCheck.h"

namespace lib::TiledMapEditor {

namespace {
constexpr const char* SIZE_PROPERTY = "type";
constexpr const char* SIZE_6X6 = "6x6";
constexpr const char* SIZE_8X8 = "8x8";
constexpr const char* BLOCK_VAR_COUNT_PROPERTY = "num";

// The base must end in "/": "tilemap/quest/" with 1, 2, 3 gives "tilemap/quest/data/1/2/3/".
std::string floorDirectory(const std::string& base, int area, int stage, int floor) {
    return base + "data/" + std::to_string(area) + "/" + std::to_string(stage) + "/" + std::to_string(floor) + "/";
}

// A layer that has a tile set to be drawn with; others are passed over.
bool drawable(const engine::TMXLayer* layer) { return layer && layer->getTileSet(); }

engine::Vec2 tileAt(unsigned x, unsigned y) { return {static_cast<float>(x), static_cast<float>(y)}; }
} // namespace

// Defined here, where the map's type is complete; the header only declares it.
TiledMapEditorInfo::~TiledMapEditorInfo() = default;

const std::string TiledMapEditorInfo::COMMON_LAYER_NAME = "common";
const std::string TiledMapEditorInfo::BLOCK_FIX_LAYER_NAME = "block_fix";
const std::string TiledMapEditorInfo::BLOCK_VAR_LAYER_NAME = "block_var";

std::string TiledMapEditorInfo::GetMapFilePath(const std::string& base, int area, int stage, int floor, int pattern) {
    return floorDirectory(base, area, stage, floor) + std::to_string(pattern) + ".tmx";
}

std::string TiledMapEditorInfo::GetMapFilePath(int area, int stage, int floor, int pattern) const {
    return GetMapFilePath(basePath, area, stage, floor, pattern);
}

std::string TiledMapEditorInfo::GetMapComponentFilePath(const std::string& base, int area, int stage, int floor) {
    return floorDirectory(base, area, stage, floor) + "tmx_component.plist";
}

std::string TiledMapEditorInfo::GetMapComponentFilePath(int area, int stage, int floor) const {
    return GetMapComponentFilePath(basePath, area, stage, floor);
}

std::string TiledMapEditorInfo::GetGimmickFileName() const { return basePath + "image/gimmick/gimmick.plist"; }

std::string TiledMapEditorInfo::GetGimmickAnimationFileName() const {
    return basePath + "image/gimmick/gimmick_animation.plist";
}

bool TiledMapEditorInfo::LoadFile(int area, int stage, int floor, int pattern) {
    return LoadFile(GetMapFilePath(area, stage, floor, pattern));
}

template <class Mark>
void TiledMapEditorInfo::markTiles(engine::TMXLayer& layer, Mark mark) {
    // A GID of 0 means an empty tile in TMX, so mark runs only for occupied ones. Cells are
    // indexed by column first, then row.
    for (unsigned x = 0; x < GRID; ++x)
        for (unsigned y = 0; y < GRID; ++y)
            if (layer.getTileGIDAt(tileAt(x, y)) != 0) mark(cells[x][y]);
}

void TiledMapEditorInfo::readCommonLayer(engine::TMXLayer& layer) {
    // The layer carries markers for the program, so it is hidden from the drawn board.
    layer.setVisible(false);
    const int firstGid = static_cast<int>(layer.getTileSet()->firstGid);
    for (unsigned x = 0; x < GRID; ++x) {
        for (unsigned y = 0; y < GRID; ++y) {
            const uint32_t gid = layer.getTileGIDAt(tileAt(x, y));
            if (gid == 0) continue;
            // GIDs are numbered across all tile sets of a map. Subtracting the first one gives the
            // tile's own index: with firstGid 5, GID 6 becomes 1, a player start.
            const int local = static_cast<int>(gid) - firstGid;
            if (local == COMMON_LAYER_GID_START_PLAYER) cells[x][y].startPlayer = 1;
            if (local == COMMON_LAYER_GID_START_ENEMY) cells[x][y].startEnemy = 1;
        }
    }
    // Any other text, or a missing property, leaves sizeType as it was.
    const std::string size = layer.getProperty(SIZE_PROPERTY).asString();
    if (size == SIZE_6X6) sizeType = SIZE_TYPE_6X6;
    if (size == SIZE_8X8) sizeType = SIZE_TYPE_8X8;
}

bool TiledMapEditorInfo::LoadFile(const std::string& path) {
    // Both checks come before the first member is changed, so a rejected file or a failed load
    // leaves the current board untouched.
    if (!extension::util::CheckFileMD5(path)) return false;
    engine::TMXTiledMap* loaded = engine::TMXTiledMap::create(path);
    if (!loaded) return false;
    // The counted reference keeps the map alive; blockVarLayer is a plain pointer into it and is
    // valid only as long as the map is held.
    map = loaded;
    map->setAnchorPoint({0.5f, 0.5f});
    if (engine::TMXLayer* common = map->getLayer(COMMON_LAYER_NAME); drawable(common)) readCommonLayer(*common);
    if (engine::TMXLayer* fixed = map->getLayer(BLOCK_FIX_LAYER_NAME); drawable(fixed))
        markTiles(*fixed, [](Cell& cell) { cell.blockFix = 1; });
    blockVarLayer = map->getLayer(BLOCK_VAR_LAYER_NAME);
    if (drawable(blockVarLayer)) {
        markTiles(*blockVarLayer, [](Cell& cell) { cell.blockVar = 1; });
        // The count comes from the layer's property and not from the marked tiles, and erasing a
        // block does not lower it.
        blockVarNum = blockVarLayer->getProperty(BLOCK_VAR_COUNT_PROPERTY).asInt();
    }
    // Layers that are missing or have no tile set do not make the load fail.
    return true;
}

bool TiledMapEditorInfo::EraseCellOnBlockVarLayer(unsigned x, unsigned y) {
    // The coordinates are unsigned, so a negative value passed in turns into a huge one and is
    // refused here as well. blockVarLayer may be null or lack a tile set even after a successful
    // load.
    if (x >= GRID || y >= GRID || !drawable(blockVarLayer)) return false;
    // An already empty tile is left alone, so erasing the same cell twice also returns true.
    if (blockVarLayer->getTileGIDAt(tileAt(x, y)) != 0) blockVarLayer->removeTileAt(tileAt(x, y));
    cells[x][y].blockVar = 0;
    return true;
}

} // namespace lib::TiledMapEditor
