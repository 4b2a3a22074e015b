#pragma once
// Battle boards on a temporary writable folder: layouts drawn as eight rows of text and written as TMX maps
// with their digests where the boards look for them, and a shared random source seeded for the test.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "lib/RandomSingleton.h"
#include "lib/extension/MD5.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/Obstacle.h"
#include "reversi/battle/gimmick/data/Treasure.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "support/TempFolder.h"

namespace reversi::battle::board::testing {

// Rows y = 0..7 of columns x = 0..7 (tiles; the board square is one more): '.' nothing, 'P' a human start,
// 'E' an enemy start, '#' a fixed obstacle, 'v' a variable obstacle.
using Rows = std::array<std::string, 8>;

inline constexpr unsigned kArea = 3;
inline constexpr unsigned kStageNo = 2;
inline constexpr unsigned kQueuedValues = 1024;

// The CSV data of one layer: tile `gid` wherever `mark` stands in the rows.
inline std::string LayerData(const Rows& rows, const std::string& marks, const std::array<int, 2>& gids) {
    std::string data;
    for (unsigned y = 0; y < rows.size(); ++y) {
        for (unsigned x = 0; x < rows[y].size(); ++x) {
            const auto found = marks.find(rows[y][x]);
            data += found == std::string::npos ? "0" : std::to_string(gids[found]);
            if (x + 1 < rows[y].size() || y + 1 < rows.size()) data += ",";
        }
        data += "\n";
    }
    return data;
}

// A map in the builder's form: one tile set from id 1; start tiles 2 (human) and 3 (enemy), blocks 4.
inline std::string LayoutXml(const Rows& rows, int keptVariable, const std::string& sizeType = "8x8") {
    const auto layer = [](const std::string& name, const std::string& properties, const std::string& data) {
        return "<layer name=\"" + name + "\" width=\"8\" height=\"8\">" + properties + "<data encoding=\"csv\">" +
               data + "</data></layer>";
    };
    const auto property = [](const std::string& name, const std::string& value) {
        return "<properties><property name=\"" + name + "\" value=\"" + value + "\"/></properties>";
    };
    constexpr int kHuman = 2, kEnemy = 3, kBlock = 4;
    return "<?xml version=\"1.0\"?><map version=\"1.0\" orientation=\"orthogonal\" width=\"8\" height=\"8\" "
           "tilewidth=\"16\" tileheight=\"16\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" "
           "tileheight=\"16\"><image source=\"tiles.png\" width=\"64\" height=\"16\"/></tileset>" +
           layer("common", property("type", sizeType), LayerData(rows, "PE", {kHuman, kEnemy})) +
           layer("block_fix", "", LayerData(rows, "#", {kBlock, 0})) +
           layer("block_var", property("num", std::to_string(keptVariable)), LayerData(rows, "v", {kBlock, 0})) +
           "</map>";
}

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        engine::FileUtils::getInstance().setSearchPaths({folder.path()});
        SeedRandom(1);
        stage.mStageMain.setMAreaMainId(kArea);
        stage.mStageMain.setStageNoOfArea(kStageNo);
    }
    void TearDown() override {
        gimmick::data::ControllerSingleton::GetInstance()->Destroy();
        gimmick::data::master::ControllerSingleton::GetInstance()->Destroy();
        lib::RandomSingleton::Destroy();
        engine::AutoreleasePool::current().clear();
        engine::FileUtils::reset();
    }

    // A fresh shared source in queue mode with its queue filled from `seed`.
    static void SeedRandom(unsigned seed) {
        lib::RandomSingleton::Destroy();
        lib::RandomSingleton::GetInstance()->SetSeed(seed);
        lib::RandomSingleton::GetInstance()->Init(kQueuedValues);
    }
    // Writes a file below the writable folder with its digest beside it.
    void WriteSigned(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = folder.path() + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        std::ofstream(path.string() + ".key", std::ios::binary) << lib::extension::md5(text);
    }
    void WriteQuestLayout(unsigned floor, unsigned pattern, const Rows& rows, int keptVariable = 0) const {
        WriteSigned(Board::kQuestTilemapPath + "data/" + std::to_string(kArea) + "/" + std::to_string(kStageNo) + "/" +
                        std::to_string(floor) + "/" + std::to_string(pattern) + ".tmx",
                    LayoutXml(rows, keptVariable));
    }
    static Board::Config Selection(unsigned floor, unsigned pattern, bool manFirst) {
        Board::Config selection;
        selection.floor = floor;
        selection.patternId = pattern;
        selection.manFirst = manFirst;
        return selection;
    }

    testing_support::TempFolder folder;
    Board::Stage stage;
};

} // namespace reversi::battle::board::testing
