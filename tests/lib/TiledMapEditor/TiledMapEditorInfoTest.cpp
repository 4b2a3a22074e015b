/*
 * Builds small TMX boards as text, stores them in a temporary folder beside a ".key" file holding
 * their MD5 digest, and checks what TiledMapEditorInfo reads from them. boardXml makes the text,
 * write puts it on disk with a right or wrong digest, and the tests then load it by floor numbers
 * or by path. The file utilities are global state: SetUp points their search path at the folder
 * and TearDown resets them, so a test must not rely on files or settings of another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "lib/TiledMapEditor/TiledMapEditorInfo.h"
#include "lib/extension/MD5.h"
#include "lib/extension/tmx/TmxHelper.h"

namespace {

using lib::TiledMapEditor::TiledMapEditorInfo;
namespace fs = std::filesystem;

// A 8 x 8 board: the player starts at (3, 4), the enemy at (4, 3); fixed blocks on the top-left corner,
// variable blocks at (7, 7) and (6, 0). Tile ids count from the set's first id, 11.
std::string boardXml(bool withBlockVar, const std::string& sizeType) {
    // The size is fixed at 8 x 8 here, so the rows handed in have to hold 64 ids.
    const auto layer = [](const std::string& name, const std::string& properties, const std::string& rows) {
        return "<layer name=\"" + name + "\" width=\"8\" height=\"8\">" + properties + "<data encoding=\"csv\">" +
               rows + "</data></layer>";
    };
    // Ends in a comma so that rows can be joined as they are; the last row of a layer is written
    // without one.
    const std::string empty = "0,0,0,0,0,0,0,0,\n";
    std::string common;
    for (int y = 0; y < 8; ++y) {
        std::string row = "0,0,0,0,0,0,0,0";
        // Id 12 is one above the first id and marks the player at x 3; id 13 in row 3 is two above
        // it and marks the enemy at x 4.
        if (y == 4) row = "11,0,0,12,0,0,0,0"; // the first id itself marks nothing
        if (y == 3) row = "0,0,0,0,13,0,0,0";
        common += row + (y < 7 ? ",\n" : "\n");
    }
    // One filled row, six empty ones and a closing row make the eight rows; id 14 stands for a
    // fixed block, and 15 below for a variable one.
    std::string fixed = "14,14,0,0,0,0,0,0,\n" + empty + empty + empty + empty + empty + empty + "0,0,0,0,0,0,0,0\n";
    std::string variable = "0,0,0,0,0,0,15,0,\n" + empty + empty + empty + empty + empty + empty + "0,0,0,0,0,0,0,15\n";
    // With an empty size type the whole properties element is left out, so the loader meets a
    // layer without the property rather than one with an empty value.
    const std::string typeProperty =
        sizeType.empty() ? "" : "<properties><property name=\"type\" value=\"" + sizeType + "\"/></properties>";
    // An 80 x 16 image cut into 16-pixel tiles gives five tiles, ids 11 to 15, which covers the
    // ids used in the layers.
    return "<?xml version=\"1.0\"?><map version=\"1.0\" orientation=\"orthogonal\" width=\"8\" height=\"8\" "
           "tilewidth=\"16\" tileheight=\"16\"><tileset firstgid=\"11\" name=\"t\" tilewidth=\"16\" tileheight=\"16\">"
           "<image source=\"absent.png\" width=\"80\" height=\"16\"/></tileset>" +
           layer("common", typeProperty, common) + layer("block_fix", "", fixed) +
           (withBlockVar ? layer("block_var", "<properties><property name=\"num\" value=\"2\"/></properties>", variable)
                         : "") +
           "</map>";
}

class TiledMapEditorInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart. Tests in one process
        // share the path, so TearDown has to remove the folder.
        folder_ = fs::temp_directory_path() / ("mq-tmx-" + std::to_string(::getpid()));
        // Output streams create no folders, so write works just for names below this one.
        fs::create_directories(folder_ / "data/3/2/1");
        // Lets names relative to the folder, such as the component list's, be found.
        engine::FileUtils::getInstance().setSearchPaths({folder_.string()});
    }
    void TearDown() override {
        // Objects autoreleased during the test go first, while the search path and the folder are
        // still in place.
        engine::AutoreleasePool::current().clear();
        engine::FileUtils::reset();
        fs::remove_all(folder_);
    }
    // A wrong signature is the text "0", which can't equal a digest of 32 hex digits. Both streams
    // are temporaries that close at the end of their statement, so the files are complete when the
    // path is returned.
    std::string write(const std::string& name, const std::string& text, bool signedCorrectly = true) {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        std::ofstream(path + ".key", std::ios::binary) << (signedCorrectly ? lib::extension::md5(text) : "0");
        return path;
    }
    fs::path folder_;
};

// No separator is added between the base and the rest, so a base folder has to end in a slash. The
// static forms take the base as an argument, the member form uses the one set before.
TEST_F(TiledMapEditorInfoTest, PathsJoinTheBaseUnchanged) {
    EXPECT_EQ(TiledMapEditorInfo::GetMapFilePath("base/", 3, 2, 1, 4), "base/data/3/2/1/4.tmx");
    EXPECT_EQ(TiledMapEditorInfo::GetMapComponentFilePath("base/", 3, 2, 1), "base/data/3/2/1/tmx_component.plist");
    TiledMapEditorInfo info;
    info.SetBasePath("tilemap/quest/");
    EXPECT_EQ(info.GetGimmickFileName(), "tilemap/quest/image/gimmick/gimmick.plist");
    EXPECT_EQ(info.GetMapFilePath(1, 1, 1, 1), "tilemap/quest/data/1/1/1/1.tmx");
}

TEST_F(TiledMapEditorInfoTest, ReadsStartsBlocksAndSizeFromTheLayers) {
    TiledMapEditorInfo info;
    info.SetBasePath(folder_.string() + "/");
    write("data/3/2/1/4.tmx", boardXml(true, "8x8"));
    ASSERT_TRUE(info.LoadFile(3, 2, 1, 4));
    EXPECT_EQ(info.GetSizeType(), TiledMapEditorInfo::SIZE_TYPE_8X8);
    EXPECT_EQ(info.GetCell(3, 4).startPlayer, 1);
    EXPECT_EQ(info.GetCell(4, 3).startEnemy, 1);
    // Id 11 lies in this cell, and its offset from the first id is 0, so neither flag may be set.
    EXPECT_EQ(info.GetCell(0, 4).startPlayer + info.GetCell(0, 4).startEnemy, 0);
    EXPECT_EQ(info.GetCell(0, 0).blockFix, 1);
    EXPECT_EQ(info.GetCell(1, 0).blockFix, 1);
    EXPECT_EQ(info.GetCell(6, 0).blockVar, 1);
    EXPECT_EQ(info.GetBlockVarNum(), 2);
    // The layer with the start marks is hidden after loading, though its tiles have been read into
    // the cells.
    EXPECT_FALSE(info.GetMap()->getLayer("common")->isVisible());
    // Erasing twice clears the flag both times and the tile once.
    EXPECT_TRUE(info.EraseCellOnBlockVarLayer(7, 7));
    // In a TMX layer, id 0 means an empty cell.
    EXPECT_EQ(info.GetBlockVarLayer()->getTileGIDAt({7, 7}), 0u);
    EXPECT_TRUE(info.EraseCellOnBlockVarLayer(7, 7));
    EXPECT_EQ(info.GetCell(7, 7).blockVar, 0);
    // Columns run from 0 to 7, so 8 is the first one outside the board and is refused.
    EXPECT_FALSE(info.EraseCellOnBlockVarLayer(8, 0));
}

TEST_F(TiledMapEditorInfoTest, RefusesAMapWhoseDigestDoesNotMatch) {
    TiledMapEditorInfo info;
    EXPECT_FALSE(info.LoadFile(write("data/3/2/1/5.tmx", boardXml(true, "8x8"), false)));
    EXPECT_EQ(info.GetMap(), nullptr);
    EXPECT_FALSE(info.LoadFile((folder_ / "data/3/2/1/missing.tmx").string()));
}

TEST_F(TiledMapEditorInfoTest, WithoutTypeOrVariableBlocksTheBoardStillLoads) {
    TiledMapEditorInfo info;
    ASSERT_TRUE(info.LoadFile(write("data/3/2/1/6.tmx", boardXml(false, ""))));
    // The board is still 8 x 8; the size type follows the layer's property, not the map's width.
    EXPECT_EQ(info.GetSizeType(), TiledMapEditorInfo::SIZE_TYPE_6X6);
    // The cell lies on the board, but without a block_var layer there is nothing to erase from.
    EXPECT_FALSE(info.EraseCellOnBlockVarLayer(0, 0));
}

TEST_F(TiledMapEditorInfoTest, TextureListsComeFromTheFloorsComponentList) {
    write("data/3/2/1/tmx_component.plist",
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>4.tmx</key><dict><key>image</key><array>"
          "<string>tiles.png</string><string>blocks.png</string></array></dict></dict></plist>");
    // Found through the search path. The list's own folder is put before each image name, so the
    // results stay relative as well.
    const std::string list = "data/3/2/1/tmx_component.plist";
    EXPECT_EQ(lib::extension::tmx::TmxHelper::getTexturePathListFromPlist(list, "4.tmx"),
              (std::vector<std::string>{"data/3/2/1/tiles.png", "data/3/2/1/blocks.png"}));
    // An unknown map name and a missing list both give an empty result, so a caller can't tell
    // them apart by it.
    EXPECT_TRUE(lib::extension::tmx::TmxHelper::getTexturePathListFromPlist(list, "9.tmx").empty());
    EXPECT_TRUE(lib::extension::tmx::TmxHelper::getTexturePathListFromPlist("data/none.plist", "4.tmx").empty());
}

} // namespace
