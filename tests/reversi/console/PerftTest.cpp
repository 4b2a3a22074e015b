// The published leaf counts from the standard start. Depths up to kQuickDepth run in every test run; the deeper
// ones run in the release perft bench, which the long check reads, being slow under the sanitizers.
#include "reversi/console/Perft.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace reversi::console {
namespace {

constexpr int kQuickDepth = 7;

struct Expected {
    int depth;
    uint64_t leaves;
};

std::vector<Expected> ReadPerftTable() {
    std::ifstream file(std::string(MQ_TEST_DATA_DIR) + "/reversi/perft.txt");
    std::vector<Expected> table;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Expected row{};
        if (fields >> row.depth >> row.leaves) table.push_back(row);
    }
    return table;
}

void CheckDepths(int from, int to) {
    const auto table = ReadPerftTable();
    ASSERT_FALSE(table.empty());
    for (const Expected& row : table) {
        if (row.depth < from || row.depth > to) continue;
        board::Board game;
        ASSERT_TRUE(game.Init());
        EXPECT_EQ(testing::Perft(game, row.depth), row.leaves) << "depth " << row.depth;
        EXPECT_EQ(game.GetMoveIndex(), 0u);
        EXPECT_EQ(game.GetCountCell(board::cell::Cell::Empty), 60u);
    }
}

TEST(Perft, PublishedLeafCountsToDepthSeven) { CheckDepths(1, kQuickDepth); }

// Depths 8 and 9 take seconds even when optimised: the long check runs them through the perft bench.

} // namespace
} // namespace reversi::console
