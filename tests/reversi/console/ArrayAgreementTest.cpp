// The plain array board of the benchmarks and the game's board play the same game: the same legal moves,
// counts, liberties and scores, and their searches choose the same move after visiting the same nodes.
#include "../bench/reversi/ArraySearch.h"
#include "../bench/reversi/Positions.h"

#include "reversi/console/BoardHelpers.h"
#include "reversi/console/com/AlphaBetaAI.h"
#include "reversi/console/com/evaluator/MidEvaluator.h"

#include <gtest/gtest.h>

#include <random>

namespace reversi::console {
namespace {

using namespace testing;
using bench::ArrayBoard;
using bench::ArraySearch;

class BooklessAI : public com::AlphaBetaAI {
public:
    std::string OnBookFileToPath(const Board&) override { return ""; }
};

// Meant to run before each move, while both boards await the same one. A failed ASSERT leaves only
// this helper, so the calling loop goes on to its own checks.
void ExpectSameState(const Board& game, const ArrayBoard& board) {
    ASSERT_EQ(game.GetCurrentState(), board.Side());
    ASSERT_EQ(game.GetMovableList().size(), static_cast<size_t>(board.MovableCount()));
    for (int i = 0; i < board.MovableCount(); ++i) {
        // Order matters as well as content, because equal scores keep the first candidate: boards
        // listing the same moves in another order could choose differently.
        ASSERT_EQ(game.GetMovableList()[i], Point(board.MovableAt(i).x, board.MovableAt(i).y));
    }
    for (auto state : {Cell::First, Cell::Empty, Cell::Second}) {
        ASSERT_EQ(static_cast<int>(game.GetCountCell(state)), board.Count(state));
    }
    for (unsigned x = 1; x <= 8; ++x) {
        for (unsigned y = 1; y <= 8; ++y) {
            ASSERT_EQ(game.GetState(x, y), board.State(static_cast<int>(x), static_cast<int>(y)));
            ASSERT_EQ(game.GetLiberty(x, y), board.Liberty(static_cast<int>(x), static_cast<int>(y)));
        }
    }
}

TEST(ArrayAgreement, BothBoardsPlayAndScoreWholeGamesAlike) {
    com::evaluator::MidEvaluator mid;
    ArraySearch reference;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const bench::Line line = bench::RandomLine(80, seed);
        Board game;
        ASSERT_TRUE(game.Init());
        ArrayBoard board;
        board.Init();
        // An empty point in the line stands for a forced pass. Both boards have to accept it, or
        // they would disagree on the side to move from there on.
        for (const Point& move : line) {
            ExpectSameState(game, board);
            ASSERT_EQ(mid.Evaluate(game), reference.Evaluate(board)) << "seed " << seed;
            if (move.HasEmpty()) {
                ASSERT_TRUE(game.Pass());
                ASSERT_TRUE(board.Pass());
                continue;
            }
            ASSERT_TRUE(game.Movable(move));
            ASSERT_TRUE(board.Movable(move.x, move.y));
            game.TurnChange();
            board.TurnChange();
        }
        // Eighty entries are enough for the 60 empty squares and the passes of these seeds, so
        // both games must have ended.
        EXPECT_TRUE(game.HasGameOver());
        EXPECT_TRUE(board.HasGameOver());
    }
}

TEST(ArrayAgreement, BothSearchesChooseAlikeAfterTheSameNodes) {
    for (const auto& position : bench::kPositions) {
        if (position.plies > 40) continue; // the endings are compared by the benchmark, in a release build
        const bench::Line line = bench::RandomLine(position.plies, position.seed);
        Board game;
        // The same line sets up both boards, so a different choice or node count points to the
        // search and not to the setup.
        bench::Replay(game, line);
        BooklessAI ai;
        const Point chosen = ai.GetMovablePoint(&game);
        ArrayBoard board;
        bench::Replay(board, line);
        ArraySearch search;
        const auto square = search.GetMovablePoint(board);
        EXPECT_EQ(chosen, Point(square.x, square.y)) << position.plies;
        EXPECT_EQ(ai.GetNodes(), search.Nodes()) << position.plies;
        // Two counts of zero would also be equal; this shows that the game's AI searched instead
        // of returning a move at once.
        EXPECT_GT(ai.GetNodes(), 0u);
    }
}

} // namespace
} // namespace reversi::console
