// Every packaged quest board lies under the battle's squares: its tiles measure a square, its grid is the whole
// 8 x 8 board (a 6 x 6 floor as its middle), and every square in play is drawn, so that no empty square shows
// the black backing under the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "lib/TiledMapEditor/TiledMapEditorInfo.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/battle/parts/Cell.h"

namespace reversi::scene::battle::parts::testing {
namespace {

namespace fs = std::filesystem;
using lib::TiledMapEditor::TiledMapEditorInfo;

constexpr unsigned GRID = TiledMapEditorInfo::GRID;
// A 6 x 6 floor leaves the outer ring of the grid out of play.
constexpr unsigned SMALL_MARGIN = 1;

class QuestBoardTiles : public reversi::scene::testing::SceneStage {
protected:
    // The quest boards of the packaged content, relative to the assets folder.
    static std::vector<std::string> questBoards() {
        std::vector<std::string> boards;
        const fs::path root = fs::path(MQ_ASSETS_DIR) / "tilemap/quest/data";
        if (!fs::exists(root)) return boards;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.path().extension() == ".tmx")
                boards.push_back(fs::relative(entry.path(), MQ_ASSETS_DIR).generic_string());
        std::sort(boards.begin(), boards.end());
        return boards;
    }
    // Whether a layer the player sees draws a tile at the square.
    static bool drawn(const engine::TMXTiledMap& map, unsigned x, unsigned y) {
        const engine::Vec2 tile{static_cast<float>(x), static_cast<float>(y)};
        for (const auto& layer : map.getLayers())
            if (layer->isVisible() && layer->getLayerName() != TiledMapEditorInfo::COMMON_LAYER_NAME &&
                layer->getTileGIDAt(tile) != 0)
                return true;
        return false;
    }
};

TEST_F(QuestBoardTiles, EverySquareInPlayIsDrawnAtTheSizeOfASquare) {
    const std::vector<std::string> boards = questBoards();
    if (boards.empty()) GTEST_SKIP() << "the packaged assets are not built";
    for (const std::string& path : boards) {
        SCOPED_TRACE(path);
        engine::RefPtr<engine::TMXTiledMap> map = engine::TMXTiledMap::create(path);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->getTileSize().width, Cell::CELL_SIZE.width);
        EXPECT_EQ(map->getTileSize().height, Cell::CELL_SIZE.height);
        ASSERT_EQ(map->getMapSize().width, static_cast<float>(GRID));
        ASSERT_EQ(map->getMapSize().height, static_cast<float>(GRID));
        const engine::TMXLayer* common = map->getLayer(TiledMapEditorInfo::COMMON_LAYER_NAME);
        ASSERT_NE(common, nullptr);
        const unsigned margin = common->getProperty("type").asString() == "6x6" ? SMALL_MARGIN : 0;
        std::string undrawn;
        for (unsigned y = margin; y < GRID - margin; ++y)
            for (unsigned x = margin; x < GRID - margin; ++x)
                if (!drawn(*map, x, y)) undrawn += std::to_string(x) + "," + std::to_string(y) + " ";
        EXPECT_EQ(undrawn, "");
    }
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
