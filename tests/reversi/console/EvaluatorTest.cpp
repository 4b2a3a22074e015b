#include "reversi/console/BoardHelpers.h"
#include "reversi/console/com/evaluator/MidEvaluator.h"
#include "reversi/console/com/evaluator/PerfectEvaluator.h"
#include "reversi/console/com/evaluator/WLDEvaluator.h"

#include <gtest/gtest.h>

namespace reversi::console {
namespace {

using namespace testing;
using com::evaluator::MidEvaluator;
using com::evaluator::PerfectEvaluator;
using com::evaluator::WLDEvaluator;

// Corners held by the two sides, First unable to move: after its pass Second moves with two discs each.
LayoutBoard EvenCorners() {
    return LayoutBoard({{Point(1, 1), Cell::Second},
                        {Point(2, 2), Cell::First},
                        {Point(8, 8), Cell::Second},
                        {Point(7, 7), Cell::First}});
}

TEST(EndingEvaluators, ScoreTheDiscDifferenceOfTheSideToMove) {
    PerfectEvaluator perfect;
    WLDEvaluator wld;
    Board game;
    ASSERT_TRUE(game.Init());
    EXPECT_EQ(perfect.Evaluate(game), 0);
    EXPECT_EQ(wld.Evaluate(game), 0);
    Play(game, {"f5"});
    EXPECT_EQ(perfect.Evaluate(game), -3) << "Second to move, one disc against four";
    EXPECT_EQ(wld.Evaluate(game), -1);
    Play(game, {"f6"});
    EXPECT_EQ(perfect.Evaluate(game), 0);
    Play(game, {"e6"});
    EXPECT_EQ(wld.Evaluate(game), -1);

    LayoutBoard even = EvenCorners();
    ASSERT_TRUE(even.Init());
    ASSERT_TRUE(even.Pass());
    EXPECT_EQ(even.GetCurrentState(), Cell::Second);
    EXPECT_EQ(wld.Evaluate(even), 0);
    EXPECT_EQ(perfect.Evaluate(even), 0);
}

TEST(MidEvaluator, EdgeShapesOfOneLine) {
    const struct {
        std::vector<int32_t> line;
        int32_t side;
        MidEvaluator::EdgeParam expected;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 1, {0, 0, 0, 0}},    {{1, 1, 1, 0, 0, 0, 0, 0}, 1, {3, 0, 0, 0}},
        {{1, 0, 0, 0, 0, 0, -1, 1}, 1, {2, 0, 0, 0}},   {{1, 1, 1, 1, 1, 1, 1, 1}, 1, {8, 0, 0, 0}},
        {{0, 1, 1, 1, 1, 1, 1, 0}, 1, {0, 0, 1, 0}},  // mountain
        {{0, 1, 1, 1, 1, 1, 0, 0}, 1, {0, 1, 0, 0}},  // wing
        {{0, 0, 1, 1, 1, 1, 1, 0}, 1, {0, 1, 0, 0}},  // wing from the other end
        {{0, 0, 1, 1, 1, 1, 0, 0}, 1, {0, 0, 0, 0}},  // neither
        {{0, 1, 1, 1, 1, 1, -1, 0}, 1, {0, 0, 0, 0}}, // the other neighbour is taken
        {{0, 1, 0, 1, 0, 0, -1, 0}, 1, {0, 0, 0, 1}}, // broken edge: one corner neighbour
        {{0, -1, 1, 0, 0, 1, -1, 0}, -1, {0, 0, 0, 2}}, {{0, 1, 1, 1, 1, 1, 1, 0}, -1, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto got = MidEvaluator::ComputeEdgeParam(c.line, c.side);
        EXPECT_EQ(got.stable, c.expected.stable);
        EXPECT_EQ(got.wing, c.expected.wing);
        EXPECT_EQ(got.mountain, c.expected.mountain);
        EXPECT_EQ(got.cornerAdjacent, c.expected.cornerAdjacent);
    }
}

TEST(MidEvaluator, ScoresMobilityLibertiesCornersAndEdges) {
    MidEvaluator mid;
    Board game;
    ASSERT_TRUE(game.Init());
    // Equal liberties (10 each), nothing on the edges: only the four legal moves count.
    EXPECT_EQ(mid.Evaluate(game), MidEvaluator::kMobilityWeight * 4);

    // After First's pass, Second holds both corners and First both X-squares. Stable: the corner discs count
    // once each per edge, less the corner itself (101 x 2); X-squares of the empty corners: none (corners taken).
    LayoutBoard even = EvenCorners();
    ASSERT_TRUE(even.Init());
    ASSERT_TRUE(even.Pass());
    const int32_t libertyMine = even.GetLiberty(1, 1) + even.GetLiberty(8, 8);
    const int32_t libertyTheirs = even.GetLiberty(2, 2) + even.GetLiberty(7, 7);
    const int32_t expected = MidEvaluator::kStableWeight * 2 +
                             MidEvaluator::kLibertyWeight * (libertyMine - libertyTheirs) +
                             MidEvaluator::kMobilityWeight * 2;
    EXPECT_EQ(mid.Evaluate(even), expected);

    // An empty corner with the opponent on its X-square.
    LayoutBoard xSquare({{Point(2, 2), Cell::Second}, {Point(3, 3), Cell::First}, {Point(5, 5), Cell::Second}});
    ASSERT_TRUE(xSquare.Init());
    const int32_t liberties = xSquare.GetLiberty(3, 3) - xSquare.GetLiberty(2, 2) - xSquare.GetLiberty(5, 5);
    const auto mobility = static_cast<int32_t>(xSquare.GetMovableList().size());
    EXPECT_EQ(mid.Evaluate(xSquare), -MidEvaluator::kXSquareWeight + MidEvaluator::kLibertyWeight * liberties +
                                         MidEvaluator::kMobilityWeight * mobility);
}

} // namespace
} // namespace reversi::console
