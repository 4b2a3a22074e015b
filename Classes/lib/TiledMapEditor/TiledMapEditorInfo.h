#pragma once
// One battle board read from its TMX map: the 8 x 8 grid of fixed blocks, variable blocks and start cells,
// and the board's size type. The map stays loaded so that the board view can draw it and remove
// variable blocks from it.
#include <array>
#include <string>

#include "engine/core/RefPtr.h"

namespace engine {
class TMXLayer;
class TMXTiledMap;
} // namespace engine

namespace lib::TiledMapEditor {

class TiledMapEditorInfo {
public:
    static const std::string COMMON_LAYER_NAME;
    static const std::string BLOCK_FIX_LAYER_NAME;
    static const std::string BLOCK_VAR_LAYER_NAME;
    static constexpr int COMMON_LAYER_GID_START_PLAYER = 1;
    static constexpr int COMMON_LAYER_GID_START_ENEMY = 2;
    static constexpr int SIZE_TYPE_6X6 = 0;
    static constexpr int SIZE_TYPE_8X8 = 1;
    static constexpr unsigned GRID = 8;

    struct Cell {
        int blockFix = 0;
        int blockVar = 0;
        int startPlayer = 0;
        int startEnemy = 0;
    };

    TiledMapEditorInfo() = default;
    // Releases the map.
    virtual ~TiledMapEditorInfo();

    void SetBasePath(const std::string& path) { basePath = path; }
    const std::string& GetBasePath() const { return basePath; }

    static std::string GetMapFilePath(const std::string& base, int area, int stage, int floor, int pattern);
    std::string GetMapFilePath(int area, int stage, int floor, int pattern) const;
    static std::string GetMapComponentFilePath(const std::string& base, int area, int stage, int floor);
    std::string GetMapComponentFilePath(int area, int stage, int floor) const;
    std::string GetGimmickFileName() const;
    std::string GetGimmickAnimationFileName() const;

    // Reads a map whose ".key" sidecar matches; false leaves this object as it was.
    bool LoadFile(const std::string& path);
    bool LoadFile(int area, int stage, int floor, int pattern);
    int GetSizeType() const { return sizeType; }
    int GetBlockVarNum() const { return blockVarNum; }
    const Cell& GetCell(unsigned x, unsigned y) const { return cells[x][y]; }
    engine::TMXTiledMap* GetMap() const { return map.get(); }
    engine::TMXLayer* GetBlockVarLayer() const { return blockVarLayer; }
    // Removes the variable block at (x, y) from the map and the grid; false outside the grid or without
    // a variable-block layer with a tile set.
    bool EraseCellOnBlockVarLayer(unsigned x, unsigned y);

private:
    void readCommonLayer(engine::TMXLayer& layer);
    template <class Mark>
    void markTiles(engine::TMXLayer& layer, Mark mark);

    std::string basePath;
    engine::TMXLayer* blockVarLayer = nullptr;
    int sizeType = SIZE_TYPE_6X6;
    int blockVarNum = 0;
    engine::RefPtr<engine::TMXTiledMap> map;
    std::array<std::array<Cell, GRID>, GRID> cells{};
};

} // namespace lib::TiledMapEditor
