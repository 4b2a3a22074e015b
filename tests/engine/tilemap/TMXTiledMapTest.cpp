/*
 * Checks how tile maps are read, refused and drawn, without needing a GL context for the drawing
 * part. Maps come either from files in the test data folder or from inline XML, and the tests then
 * ask the layers for tile ids, properties and tile sets. Places are given as column and row, with
 * row 0 at the top. The last test replaces the renderer by a recording one and inspects the
 * vertices it was given.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/RecordingRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

const std::string DATA = std::string(MQ_TEST_DATA_DIR) + "/engine/tilemap/";

// Starts each test from fresh file utilities with the data folder on the search path, so maps can
// be opened by their bare names.
class TMXTiledMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::reset();
        FileUtils::getInstance().addSearchPath(DATA);
    }
    void TearDown() override {
        // The pool is emptied before the file utilities are reset, so objects waiting in it are
        // released while the test's search path is still set.
        AutoreleasePool::current().clear();
        FileUtils::reset();
    }
};

// A 2 x 2 map around one layer's data element, with a tile set from id 5.
std::string twoByTwo(const std::string& data, const std::string& extra = "") {
    // The 16 x 16 picture holds two columns and two rows of 8-pixel tiles, so the set covers ids 5
    // to 8. `extra` lands inside the map's start tag, after the attributes already there.
    return R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8" )" + extra +
           R"(><tileset firstgid="5" name="t" tilewidth="8" tileheight="8"><image source="t.png" width="16" height="16"/></tileset>
           <layer name="only" width="2" height="2">)" +
           data + "</layer></map>";
}

TEST_F(TMXTiledMapTest, ReadsTheBoardWithoutAnyTexture) {
    RefPtr<TMXTiledMap> map = TMXTiledMap::create("board.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getMapSize(), (Size{8, 8}));
    EXPECT_EQ(map->getTileSize(), (Size{72, 72}));
    // Map size times tile size: 8 * 72 = 576 each way.
    EXPECT_EQ(map->getContentSize(), (Size{576, 576}));
    EXPECT_EQ(map->getProperty("name").asString(), "sample board");
    EXPECT_TRUE(map->getProperty("absent").isNull());
    EXPECT_EQ(map->getLayer("nothing"), nullptr);

    TMXLayer* common = map->getLayer("common");
    ASSERT_NE(common, nullptr);
    ASSERT_NE(common->getTileSet(), nullptr) << "a layer keeps its tile set although its picture is absent";
    EXPECT_EQ(common->getTexture(), nullptr);
    EXPECT_EQ(common->getTileSet()->firstGid, 5u);
    EXPECT_FALSE(common->isVisible()) << "visible=\"0\" in the file";
    EXPECT_EQ(common->getProperty("type").asString(), "8x8");
    // Row 0 is the top row of the file.
    EXPECT_EQ(common->getTileGIDAt({0, 0}), 5u);
    EXPECT_EQ(common->getTileGIDAt({1, 0}), 6u);
    EXPECT_EQ(common->getTileGIDAt({6, 7}), 7u);
    EXPECT_EQ(common->getTileGIDAt({7, 0}), 0u);
    // A place off the grid answers 0, the same as an empty place, so callers may probe neighbours
    // without checking the bounds first.
    EXPECT_EQ(common->getTileGIDAt({8, 0}), 0u) << "outside the grid";
    EXPECT_EQ(common->getTileGIDAt({-1, 3}), 0u);

    TMXLayer* blocks = map->getLayer("block_var");
    ASSERT_NE(blocks, nullptr);
    EXPECT_TRUE(blocks->isVisible());
    EXPECT_EQ(blocks->getProperty("num").asInt(), 3);
    EXPECT_EQ(blocks->getTileGIDAt({2, 5}), 10u);
    blocks->removeTileAt({2, 5});
    EXPECT_EQ(blocks->getTileGIDAt({2, 5}), 0u);
    // The two places mirror each other and hold the same id, so a removal that mixed up column and
    // row would show here.
    EXPECT_EQ(blocks->getTileGIDAt({5, 2}), 10u) << "only the one tile goes";
    blocks->setVisible(false);
    EXPECT_FALSE(blocks->isVisible());

    ASSERT_EQ(map->getLayers().size(), 3u);
    EXPECT_EQ(map->getLayers()[1]->getLayerName(), "block_fix");
    // Layers are children of the map under their own names, so both ways of looking one up reach
    // the same object.
    EXPECT_EQ(map->getChildByName("block_fix"), map->getLayers()[1].get());
}

// Runs the same four tiles through each form of the data element. The line break in the CSV case
// and the blanks around the plain base64 text belong to the test: white space must not disturb the
// reading.
TEST_F(TMXTiledMapTest, EveryDataEncodingGivesTheSameTiles) {
    // Ids 0, 6, 7 and 5 flipped horizontally, in reading order.
    const struct {
        const char* name;
        std::string data;
    } cases[] = {
        {"csv", R"(<data encoding="csv">0,6,
                   7,2147483653</data>)"},
        {"xml", R"(<data><tile gid="0"/><tile gid="6"/><tile gid="7"/><tile gid="2147483653"/></data>)"},
        {"base64", R"(<data encoding="base64"> AAAAAAYAAAAHAAAABQAAgA== </data>)"},
        {"zlib", R"(<data encoding="base64" compression="zlib">eJxjYGBgYANidiBmZWBoAAABJACT</data>)"},
        {"gzip", R"(<data encoding="base64" compression="gzip">H4sIAAAAAAACA2NgYGBgA2J2IGZlYGgAAL6UJdMQAAAA</data>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<TMXTiledMap> map = TMXTiledMap::createWithXML(twoByTwo(c.data), "");
        ASSERT_TRUE(map);
        TMXLayer* layer = map->getLayer("only");
        uint32_t flags = 0;
        EXPECT_EQ(layer->getTileGIDAt({0, 0}), 0u);
        EXPECT_EQ(layer->getTileGIDAt({1, 0}), 6u);
        EXPECT_EQ(layer->getTileGIDAt({0, 1}, &flags), 7u);
        EXPECT_EQ(flags, 0u);
        // The stored number is 2147483653 = 2147483648 + 5. The top bit is the horizontal flip and
        // comes back through `flags`, while the id is returned without it.
        EXPECT_EQ(layer->getTileGIDAt({1, 1}, &flags), 5u);
        EXPECT_EQ(flags, TMX_TILE_FLIPPED_HORIZONTALLY);
    }
}

TEST_F(TMXTiledMapTest, BadMapsGiveNullAndOneLogLine) {
    const std::string csv = R"(<data encoding="csv">0,6,7,5</data>)";
    // Each entry breaks one thing. A 2 x 2 layer needs exactly four ids, so lists of three and
    // five are both refused. The truncated text stops inside the tile set's start tag. The
    // isometric case cuts 25 characters from position 5, which is the whole
    // `orientation="orthogonal" `, so that the attribute passed as `extra` is the only one of its
    // name.
    const struct {
        const char* name;
        std::string xml;
    } cases[] = {
        {"not XML", "this is not a map"},
        {"truncated", twoByTwo(csv).substr(0, 120)},
        {"no map element", "<tileset/>"},
        {"too few tiles", twoByTwo(R"(<data encoding="csv">0,6,7</data>)")},
        {"too many tiles", twoByTwo(R"(<data encoding="csv">0,6,7,5,5</data>)")},
        {"bad number", twoByTwo(R"(<data encoding="csv">0,6,x,5</data>)")},
        {"bad base64", twoByTwo(R"(<data encoding="base64">AAAA*AAA</data>)")},
        {"cut base64", twoByTwo(R"(<data encoding="base64">AAAAAAYAAAAHAAAABQAAg</data>)")},
        {"truncated zlib", twoByTwo(R"(<data encoding="base64" compression="zlib">eJxjYGBgYANidiBmZWBo</data>)")},
        {"unknown compression", twoByTwo(R"(<data encoding="base64" compression="zstd">AAAA</data>)")},
        {"no data", twoByTwo("")},
        {"isometric", twoByTwo(csv, R"(orientation="isometric")").replace(5, 25, "")},
        {"zero width", R"(<map width="0" height="2" tilewidth="8" tileheight="8"/>)"},
        {"tile set file missing",
         R"(<map width="1" height="1" tilewidth="8" tileheight="8"><tileset firstgid="1" source="absent.tsx"/></map>)"},
        {"tile set without first id",
         R"(<map width="1" height="1" tilewidth="8" tileheight="8"><tileset name="t" tilewidth="8" tileheight="8"/></map>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the counts below belong to this map alone. One line
        // means the failure is reported where it is found and not again by the callers it passes
        // through.
        testing_support::LogCapture log;
        EXPECT_EQ(TMXTiledMap::createWithXML(c.xml, DATA), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.problems(), 1u);
    }
}

TEST_F(TMXTiledMapTest, MissingFileIsLoggedAsMissingByName) {
    testing_support::LogCapture log;
    // The count runs on across tests, so only its growth is compared.
    const int before = log::missingCount();
    EXPECT_EQ(TMXTiledMap::create("absent.tmx"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("absent.tmx"));
    EXPECT_EQ(log::missingCount(), before + 1);
}

// Two steps of relative paths are followed here: the tile set file is found from the map's folder,
// and the picture from the folder of the tile set file.
TEST_F(TMXTiledMapTest, ExternalTileSetsAreReadBesideTheMapWithSpacingAndMargin) {
    RefPtr<TMXTiledMap> map = TMXTiledMap::createWithXML(
        R"(<map width="1" height="1" tilewidth="8" tileheight="8"><tileset firstgid="3" source="sets/blocks.tsx"/>
           <layer name="l"><data encoding="csv">6</data></layer></map>)",
        DATA);
    ASSERT_TRUE(map);
    const TMXTileSetInfo* tileSet = map->getLayer("l")->getTileSet();
    ASSERT_NE(tileSet, nullptr);
    EXPECT_EQ(tileSet->firstGid, 3u);
    EXPECT_EQ(tileSet->imagePath, DATA + "sets/blocks.png") << "relative to the tile set's own file";
    // Three columns of 8 with a margin of 1 and spacing of 2: id 6 is the fourth tile, first of row two.
    EXPECT_EQ(tileSet->rectForGID(6), (Rect{{1, 11}, {8, 8}}));
    // Id 4 is index 4 - 3 = 1, the second column of the first row: x = 1 + 1 * (8 + 2) = 11, and y
    // is just the margin.
    EXPECT_EQ(tileSet->rectForGID(4), (Rect{{11, 1}, {8, 8}}));
}

TEST_F(TMXTiledMapTest, DrawsEachTileFromItsPlaceInTheTileSet) {
    RefPtr<TMXTiledMap> map = TMXTiledMap::createWithXML(twoByTwo(R"(<data encoding="csv">0,0,0,8</data>)"), "");
    ASSERT_TRUE(map);
    TMXLayer* layer = map->getLayer("only");
    const std::vector<uint8_t> pixels(16 * 16 * 4, 255);
    // The texture is given by hand in the size the tile set declares, 16 x 16. Its colour does not
    // matter, since only the recorded vertices are looked at.
    layer->setTexture(Texture2D::createWithPixels(pixels.data(), 16, 16));
    testing::RecordingRenderer renderer;
    map->visit(renderer, Mat4(1.0f), 255, colors::White);
    ASSERT_EQ(renderer.calls.size(), 1u) << "one batch for the layer";
    const auto& vertices = renderer.calls[0].vertices;
    ASSERT_EQ(vertices.size(), 4u) << "empty places draw nothing";
    // Id 8 is the fourth tile of the set: the bottom-right quarter of the picture; its place is the
    // bottom-right of the map.
    EXPECT_EQ(vertices[0].position, Vec2(8, 0));
    // Vertex 0 is the lower left corner and vertex 3 the upper right one; the first three places
    // are empty and add no vertices.
    EXPECT_EQ(vertices[3].position, Vec2(16, 8));
    // Index 8 - 5 = 3 is column 1, row 1, pixels 8 to 16 both ways, which is 0.5 to 1 of the
    // picture. Texture rows run downwards, so the lower corner has the larger v.
    EXPECT_EQ(vertices[0].uv, Vec2(0.5f, 1.0f));
    EXPECT_EQ(vertices[3].uv, Vec2(1.0f, 0.5f));
}

} // namespace
} // namespace engine
