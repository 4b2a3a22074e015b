/*
 * Exercises the alpha-beta player through its calls and overridable hooks: when it skips the
 * search, which evaluator and depth it picks, and whether its endgame value matches a plain
 * negamax. A probe subclass supplies the book path, counts evaluator hooks and can flatten the
 * scores, which makes tie-breaking visible. Boards are played at random from a seed or laid out
 * disc by disc, and snapshots confirm that a search leaves them unchanged. Whole games on smaller
 * layouts then run with a reduced search.
 */
#include "reversi/console/BoardHelpers.h"
#include "reversi/console/BookFixtures.h"
#include "reversi/console/com/AlphaBetaAI.h"
#include "reversi/console/com/evaluator/MidEvaluator.h"
#include "reversi/console/com/evaluator/PerfectEvaluator.h"
#include "reversi/console/com/evaluator/WLDEvaluator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace reversi::console {
namespace {

using namespace testing;
using com::AlphaBetaAI;
using com::evaluator::AbstractEvaluator;
using com::evaluator::MidEvaluator;
using com::evaluator::PerfectEvaluator;
using com::evaluator::WLDEvaluator;

// Scores every position zero, so no move can beat another and the choice rests on candidate order
// alone.
class ConstantEvaluator : public AbstractEvaluator {
public:
    int32_t Evaluate(const Board&) override { return 0; }
};

// The search with a chosen book file, counting its hook calls; optionally scoring every leaf alike.
class ProbedAI : public AlphaBetaAI {
public:
    explicit ProbedAI(std::string bookFile = "no-such.book", bool flat = false)
        : AlphaBetaAI(random), book(BookFixture(bookFile)), flatScores(flat) {}
    std::string OnBookFileToPath(const Board&) override { return book; }
    std::unique_ptr<AbstractEvaluator> OnBeginJudgementEvaluator(const Board& board) override {
        ++hookCalls;
        // The base hook runs even when its evaluator is then discarded, because it also sets the
        // search depth; skipping it would keep the depth of an earlier call.
        auto chosen = AlphaBetaAI::OnBeginJudgementEvaluator(board);
        return flatScores ? std::make_unique<ConstantEvaluator>() : std::move(chosen);
    }
    std::unique_ptr<AbstractEvaluator> OnJudgementEvaluator(const Board& board) override {
        ++hookCalls;
        auto chosen = AlphaBetaAI::OnJudgementEvaluator(board);
        return flatScores ? std::make_unique<ConstantEvaluator>() : std::move(chosen);
    }
    void UseExactScores() { evaluator = std::make_unique<PerfectEvaluator>(); }

    ScriptedRandom random;
    int hookCalls = 0;

private:
    std::string book;
    bool flatScores;
};

// The exact negamax value without pruning.
int32_t Negamax(Board& game, PerfectEvaluator& exact) {
    // Scores are seen from the side to move, hence the minus sign on each recursive result.
    if (game.HasGameOver()) return exact.Evaluate(game);
    const auto legal = game.GetMovableList();
    if (legal.empty()) {
        game.Pass();
        const int32_t value = -Negamax(game, exact);
        // Undo takes back a pass only when the move index is above zero, which holds for the late
        // positions searched here.
        game.Undo();
        return value;
    }
    int32_t best = -AlphaBetaAI::kInfinity;
    for (const Point& move : legal) {
        game.Movable(move);
        game.TurnChange();
        best = std::max(best, -Negamax(game, exact));
        game.Undo();
    }
    return best;
}

TEST(AlphaBetaAI, ASingleCandidateIsPlayedWithoutSearching) {
    // First at a1 can only enclose b1 by playing c1, so zero hook calls and zero nodes show that a
    // lone candidate is returned at once.
    LayoutBoard oneMove({{Point(1, 1), Cell::First}, {Point(2, 1), Cell::Second}});
    ASSERT_TRUE(oneMove.Init());
    ProbedAI ai;
    EXPECT_EQ(ai.GetMovablePoint(&oneMove), Point(3, 1));
    EXPECT_EQ(ai.hookCalls, 0);
    EXPECT_EQ(ai.GetNodes(), 0u);

    Board game;
    ASSERT_TRUE(game.Init());
    Play(game, {"f5"});
    // After f5 the replies d6, f4 and f6 are all legal, so it is the book that narrows the choice
    // to d6, at the cost of one random draw.
    ProbedAI booked("single-line.book");
    EXPECT_EQ(booked.GetMovablePoint(&game), Point(std::string("d6")));
    EXPECT_EQ(booked.hookCalls, 0);
    EXPECT_EQ(booked.random.pops, 1u);
}

TEST(AlphaBetaAI, NoLegalMoveGivesNoPoint) {
    LayoutBoard cornered({{Point(1, 1), Cell::Second}, {Point(2, 2), Cell::First}});
    ASSERT_TRUE(cornered.Init());
    ProbedAI ai;
    EXPECT_TRUE(ai.GetMovablePoint(&cornered).HasEmpty());
}

TEST(AlphaBetaAI, EqualScoresKeepTheFirstCandidate) {
    Board game;
    ASSERT_TRUE(game.Init());
    ProbedAI ai("no-such.book", true);
    EXPECT_EQ(ai.GetMovablePoint(&game), Point(3, 4)) << "c4 comes first in scan order";
    EXPECT_EQ(ai.hookCalls, 2);
    EXPECT_GT(ai.GetNodes(), 0u);
}

TEST(AlphaBetaAI, TheMainEvaluatorAndDepthFollowTheEmptySquares) {
    // The limits lie side by side: 15 empty squares still get the normal depth, 14 switch to the
    // WLD evaluator and 13 to the exact one.
    const struct {
        unsigned empties;
        bool wld, perfect;
        int32_t depth;
    } cases[] = {{15, false, false, AlphaBetaAI::kDefaultNormalDepth},
                 {14, true, false, AlphaBetaAI::kUnlimitedDepth},
                 {13, false, true, AlphaBetaAI::kUnlimitedDepth},
                 {1, false, true, AlphaBetaAI::kUnlimitedDepth}};
    for (const auto& c : cases) {
        std::vector<std::pair<Point, Cell::E_State>> discs;
        // Fills the squares in order and leaves the last ones empty: with 15 empties, squares 0 to
        // 48 get discs, ending at Point(7, 1).
        for (unsigned square = 0; square < 64 - c.empties; ++square) {
            discs.push_back({Point(static_cast<int>(square / 8) + 1, static_cast<int>(square % 8) + 1),
                             square % 3 ? Cell::First : Cell::Second});
        }
        LayoutBoard game(discs);
        ASSERT_TRUE(game.Init());
        AlphaBetaAI ai;
        const auto main = ai.OnJudgementEvaluator(game);
        EXPECT_EQ(dynamic_cast<WLDEvaluator*>(main.get()) != nullptr, c.wld) << c.empties;
        EXPECT_EQ(dynamic_cast<PerfectEvaluator*>(main.get()) != nullptr, c.perfect) << c.empties;
        EXPECT_EQ(ai.GetDepth(), c.depth);
        EXPECT_NE(dynamic_cast<MidEvaluator*>(ai.OnBeginJudgementEvaluator(game).get()), nullptr);
        EXPECT_EQ(ai.GetDepth(), AlphaBetaAI::kDefaultNormalDepth);
    }
}

TEST(AlphaBetaAI, EndgameSearchFindsTheExactValue) {
    PerfectEvaluator exact;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        Board game;
        ASSERT_TRUE(game.Init());
        // 52 plies leave 8 empty squares, plus one for each pass, few enough for the unpruned
        // search.
        RandomOpening(game, 52, seed);
        if (game.HasGameOver()) continue;
        ProbedAI ai;
        ai.UseExactScores();
        const int32_t full =
            ai.AlphaBeta(&game, AlphaBetaAI::kUnlimitedDepth, -AlphaBetaAI::kInfinity, AlphaBetaAI::kInfinity);
        EXPECT_EQ(full, Negamax(game, exact)) << "seed " << seed;

        // The chosen move reaches that value.
        const Point chosen = ai.GetMovablePoint(&game);
        ASSERT_TRUE(game.Movable(chosen));
        game.TurnChange();
        EXPECT_EQ(-Negamax(game, exact), full) << "seed " << seed;
    }
}

TEST(AlphaBetaAI, TheBoardIsLeftAsItWas) {
    // The three lengths reach different searches: 10 and 30 plies leave at least 50 and 30
    // empties, played at normal depth, while 47 without a pass leave 13, where exact scoring
    // begins.
    for (int plies : {10, 30, 47}) {
        Board game;
        ASSERT_TRUE(game.Init());
        RandomOpening(game, plies, 99);
        const Snapshot before = Take(game);
        ProbedAI ai;
        const Point chosen = ai.GetMovablePoint(&game);
        EXPECT_EQ(Take(game), before) << plies;
        EXPECT_TRUE(game.Movable(chosen)) << plies;
    }
}

} // namespace
} // namespace reversi::console

namespace reversi::console {
namespace {

using namespace testing;

// A shallower search, so that whole games run quickly under the sanitizers; the book is the damaged one.
class QuickAI : public AlphaBetaAI {
public:
    QuickAI() : AlphaBetaAI(random) {
        presearchDepth = 1;
        normalDepth = 2;
        wldDepth = 9;
        perfectDepth = 7;
    }
    std::string OnBookFileToPath(const Board&) override { return BookFixture("damaged.book"); }
    ScriptedRandom random;
};

// The 8 x 8 board closed down to its inner 6 x 6 by blocked squares, as a battle layout closes it.
class RingBoard : public Board {
public:
    bool OnCreate() override {
        // The starting discs are laid first, then the ring closes the 28 edge squares; the corners
        // are set more than once, to the same value.
        Board::OnCreate();
        for (int i = 1; i <= 8; ++i) {
            for (const Point& point : {Point(i, 1), Point(i, 8), Point(1, i), Point(8, i)}) SetBlocked(point, true);
        }
        return true;
    }
};

class SixBoard : public Board {
public:
    // The size is set before Init lays out the board, so the start is centred on 6 x 6 and the
    // usual c4 becomes b3.
    SixBoard() { SetSize(6); }
};

void PlayOut(Board& game) {
    QuickAI first;
    QuickAI second;
    int plies = 0;
    while (!game.HasGameOver()) {
        QuickAI& mover = game.GetCurrentState() == Cell::First ? first : second;
        const auto legal = game.GetMovableList();
        const Point chosen = mover.GetMovablePoint(&game);
        if (legal.empty()) {
            // The AI has to report a forced pass as an empty point, and a pass is not counted as a
            // ply.
            ASSERT_TRUE(chosen.HasEmpty());
            ASSERT_TRUE(game.Pass());
            continue;
        }
        ASSERT_NE(std::find(legal.begin(), legal.end(), chosen), legal.end()) << static_cast<std::string>(chosen);
        ASSERT_TRUE(game.Movable(chosen));
        game.TurnChange();
        ++plies;
    }
    EXPECT_GT(plies, 20);
    // Blocked squares count as empty, so the ring's three counts still add up to 64 and not to 36.
    EXPECT_EQ(game.GetCountCell(Cell::First) + game.GetCountCell(Cell::Second) + game.GetCountCell(Cell::Empty),
              game.GetSize() * game.GetSize());
}

TEST(AlphaBetaAI, FinishesGamesOnSmallerLayoutsWithADamagedBook) {
    RingBoard ring;
    ASSERT_TRUE(ring.Init());
    PlayOut(ring);
    EXPECT_EQ(ring.GetBlockedMask() & (ring.GetDiscMask(Cell::First) | ring.GetDiscMask(Cell::Second)), 0u);

    SixBoard six;
    ASSERT_TRUE(six.Init());
    EXPECT_EQ(Texts(six.GetMovableList()), (std::vector<std::string>{"b3", "c2", "d5", "e4"}));
    PlayOut(six);
}

} // namespace
} // namespace reversi::console
