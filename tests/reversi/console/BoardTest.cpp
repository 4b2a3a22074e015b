/*
 * Pins down the board's rules: start layout, flips, passes, game over, logs, liberties, obstacles,
 * copying and undo. A turn takes two calls, Movable to place the disc and flip its lines, then
 * TurnChange to hand over and list the next legal moves; a side without a move calls Pass instead.
 * Flips follow plans held for the current position, which is why some tests edit squares or plans
 * before the move. Snapshots of the observable state show that refused moves change nothing and
 * that Undo walks back exactly.
 */
#include "reversi/console/BoardHelpers.h"
#include "reversi/console/board/Board.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <random>

namespace reversi::console {
namespace {

using namespace testing;

// The first entry is the disc played and the flipped ones follow, each as point and state, such as
// f5:-1 for a First disc.
std::vector<std::string> FlipList(const Board& game) {
    std::vector<std::string> texts;
    for (const Cell& cell : game.GetFlipPointList()) texts.push_back(Describe(cell));
    return texts;
}

// A board with squares that can neither be played nor flipped, as a battle's obstacles are.
class ObstacleBoard : public Board {
public:
    bool OnCreate() override {
        Board::OnCreate();
        // None of these is a starting disc or one of the four opening moves, so a game begins with
        // a move; a pass at index 0 could not be undone.
        for (const Point& point : {Point(3, 3), Point(6, 6), Point(2, 7), Point(7, 2), Point(4, 6)}) {
            SetBlocked(point, true);
        }
        return true;
    }
};

TEST(Board, InitLaysOutTheStartAndItsFourMoves) {
    Board game;
    ASSERT_TRUE(game.Init());
    EXPECT_EQ(game.GetCountCell(Cell::First), 2u);
    EXPECT_EQ(game.GetCountCell(Cell::Empty), 60u);
    EXPECT_EQ(game.GetCountCell(Cell::Second), 2u);
    EXPECT_EQ(game.GetMaxTurns(), 60u);
    EXPECT_EQ(game.GetCurrentState(), Cell::First);
    EXPECT_EQ(game.GetState(4, 4), Cell::Second);
    EXPECT_EQ(game.GetState(4, 5), Cell::First);
    // Playable coordinates run from 1 to 8, while 0 and 9 fall on a border that reads as Wall.
    EXPECT_EQ(game.GetState(0, 3), Cell::Wall);
    EXPECT_EQ(game.GetState(9, 9), Cell::Wall);
    EXPECT_EQ(Texts(game.GetMovableList()), (std::vector<std::string>{"c4", "d3", "e6", "f5"}));
    int flagged = 0;
    for (unsigned x = 1; x <= 8; ++x)
        for (unsigned y = 1; y <= 8; ++y) flagged += game.GetCell(x, y)->movable;
    EXPECT_EQ(flagged, 4);
    EXPECT_TRUE(game.GetCell(6, 5)->movable);
}

TEST(Board, MoveFlipsItsPlanAndIllegalMovesChangeNothing) {
    Board game;
    ASSERT_TRUE(game.Init());
    const Snapshot start = Take(game);
    for (const Point& illegal : {Point(1, 1), Point(0, 0), Point(9, 9), Point(4, 4), Point(-1, 3)}) {
        EXPECT_FALSE(game.Movable(illegal));
    }
    EXPECT_EQ(Take(game), start);

    // Each direction has its own bit. f5 flips e5 towards smaller x, which is bit 4, so the mask
    // is 4 and the plan for bit 1 is empty.
    EXPECT_EQ(game.GetDirectionMask(Point(6, 5)), 4u);
    EXPECT_EQ(game.GetSimulation(Point(6, 5), 4).size(), 1u);
    EXPECT_TRUE(game.GetSimulation(Point(6, 5), 1).empty());
    ASSERT_TRUE(game.Movable(Point(6, 5)));
    EXPECT_EQ(FlipList(game), (std::vector<std::string>{"f5:-1", "e5:-1"}));
    // The counts move with the flip: First gains f5 and e5, 2 + 2 = 4, Second drops to 1 and one
    // empty square is used up.
    EXPECT_EQ(game.GetCountCell(Cell::First), 4u);
    EXPECT_EQ(game.GetCountCell(Cell::Empty), 59u);
    EXPECT_EQ(game.GetCountCell(Cell::Second), 1u);
    EXPECT_EQ(game.GetCurrentState(), Cell::First) << "the turn changes only on TurnChange";
    game.TurnChange();
    EXPECT_EQ(game.GetMoveIndex(), 1u);
    EXPECT_EQ(Texts(game.GetMovableList()), (std::vector<std::string>{"d6", "f4", "f6"}));
}

TEST(Board, LogsKeepTheMovesByDirection) {
    Board game;
    ASSERT_TRUE(game.Init());
    Play(game, {"f5", "f6", "e6", "f4", "e3"});
    EXPECT_EQ(Texts(game.GetHistory()), (std::vector<std::string>{"f5", "f6", "e6", "f4", "e3"}));
    const auto directions = game.GetDirectionLog();
    ASSERT_EQ(directions.size(), 5u);
    // e6 by First flips e5 upwards (bit 1) only.
    ASSERT_EQ(directions[2].size(), 1u);
    EXPECT_EQ(static_cast<std::string>(directions[2].at(1).front()), "e5");
    EXPECT_EQ(directions[2].at(1).front().state, Cell::First);
    EXPECT_EQ(FlipList(game), (std::vector<std::string>{"e3:-1", "e4:-1"}));
}

TEST(Board, DirectionLogFlipListAndPlansAgreeOverAGame) {
    Board game;
    ASSERT_TRUE(game.Init());
    std::mt19937 random(7);
    int multiDirection = 0;
    while (!game.HasGameOver()) {
        const auto legal = game.GetMovableList();
        if (legal.empty()) {
            ASSERT_TRUE(game.Pass());
            continue;
        }
        const Point move = legal[random() % legal.size()];
        const unsigned mask = game.GetDirectionMask(move);
        std::map<unsigned, std::vector<std::string>> planned;
        for (unsigned bit = 1; bit <= 128; bit <<= 1) {
            // The plans are read before Movable, since they belong to the position in which the
            // move is still open.
            for (const Cell& cell : game.GetSimulation(move, bit)) planned[bit].push_back(cell);
        }
        ASSERT_TRUE(game.Movable(move));
        game.TurnChange();
        const auto directions = game.GetDirectionLog().back();
        // The direction log leaves out the disc played, so it is put in front here before the two
        // lists are compared.
        std::vector<std::string> flattened{Describe(game.GetFlipPointList().front())};
        unsigned logged = 0;
        for (const auto& [bit, cells] : directions) {
            logged |= bit;
            std::vector<std::string> points;
            for (const Cell& cell : cells) {
                points.push_back(cell);
                flattened.push_back(Describe(cell));
            }
            EXPECT_EQ(points, planned[bit]);
        }
        EXPECT_EQ(logged, mask);
        EXPECT_EQ(flattened, FlipList(game));
        multiDirection += std::popcount(mask) > 1;
    }
    EXPECT_GT(multiDirection, 0);
}

TEST(Board, RandomGamesWithPassesUndoToTheStart) {
    std::mt19937 random(20261228);
    int passes = 0;
    for (int game = 0; game < 60; ++game) {
        ObstacleBoard board;
        ASSERT_TRUE(board.Init());
        std::vector<Snapshot> before;
        for (;;) {
            const Snapshot now = Take(board);
            unsigned recounted[3] = {};
            // States -1, 0 and 1 shift to slots 0, 1 and 2, the order First, Empty, Second in
            // which the snapshot stores its counts.
            for (int state : now.states) ++recounted[state + 1];
            ASSERT_EQ(now.counts, (std::vector<unsigned>{recounted[0], recounted[1], recounted[2]}));
            int32_t libertySums[3] = {};
            for (size_t i = 0; i < now.states.size(); ++i) libertySums[now.states[i] + 1] += now.liberties[i];
            ASSERT_EQ(board.GetLibertySum(Cell::First), libertySums[0]);
            ASSERT_EQ(board.GetLibertySum(Cell::Second), libertySums[2]);
            const auto legal = board.GetMovableList();
            // A square's bit is (x - 1) * 8 + y - 1, so c4, which is Point(3, 4), has bit 19.
            for (const Point& move : legal)
                ASSERT_FALSE(board.GetBlockedMask() & (1ULL << ((move.x - 1) * 8 + move.y - 1)));
            if (legal.empty()) {
                // Pass fails once neither side can move, which ends the loop before that final
                // state is stored.
                if (!board.Pass()) break;
                ++passes;
            } else {
                ASSERT_TRUE(board.Movable(legal[random() % legal.size()]));
                board.TurnChange();
            }
            // Stored only after the step has succeeded, so the stack holds one snapshot for each
            // Undo that must work.
            before.push_back(now);
        }
        EXPECT_TRUE(board.HasGameOver());
        while (!before.empty()) {
            ASSERT_TRUE(board.Undo());
            ASSERT_EQ(Take(board), before.back()) << "game " << game << " at step " << before.size();
            before.pop_back();
        }
        EXPECT_FALSE(board.Undo());
    }
    EXPECT_GT(passes, 0) << "the games should have met forced passes";
}

TEST(Board, BlockedSquaresAreNeitherPlayedNorFlippedAndEndLines) {
    Board game;
    ASSERT_TRUE(game.Init());
    game.SetBlocked(Point(5, 5), true); // e5, the only disc that f5 would flip
    game.SetBlocked(Point(3, 4), true); // c4, a legal square
    // Init listed the legal moves before these squares were blocked, so the list is worked out
    // again.
    game.InitMovable();
    // d3 survives because its line, d4 closed by d5, touches neither blocked square.
    EXPECT_EQ(Texts(game.GetMovableList()), (std::vector<std::string>{"d3"})) << "e6 and f5 end on e5";
    EXPECT_FALSE(game.HasPut(Point(3, 4)));
    EXPECT_FALSE(game.HasMobility(*game.GetCell(6, 5), *game.GetCell(5, 5)));
    EXPECT_TRUE(game.HasMobility(*game.GetCell(4, 5), *game.GetCell(4, 4)));
}

TEST(Board, IgnoredPointsStayUnflippedAndUncounted) {
    Board game;
    ASSERT_TRUE(game.Init());
    game.AddIgnoreFilipPoint(Point(5, 5));
    // f5 stays legal although its only flip is ignored: the disc is placed and e5 keeps its owner,
    // giving counts of 3 and 2.
    ASSERT_TRUE(game.Movable(Point(6, 5)));
    EXPECT_EQ(game.GetState(5, 5), Cell::Second);
    EXPECT_EQ(FlipList(game), (std::vector<std::string>{"f5:-1"}));
    EXPECT_EQ(game.GetCountCell(Cell::First), 3u);
    EXPECT_EQ(game.GetCountCell(Cell::Second), 2u);
    game.SetIgnoreFlipPointList({});
    EXPECT_TRUE(game.GetIgnoreFlipPointList().empty());
}

TEST(Board, APendingFlipFollowsThePlansOfItsMoveIndex) {
    Board game;
    ASSERT_TRUE(game.Init());
    // A skill empties the disc that closes c4's line before the move is played: the move keeps its plan.
    game.SetState(Point(5, 4), Cell::Empty);
    EXPECT_EQ(game.CheckMobility(Cell(3, 4, Cell::First)), 0u) << "by the squares as they stand now";
    ASSERT_TRUE(game.Movable(Point(3, 4)));
    EXPECT_EQ(game.GetState(4, 4), Cell::First);
    // SetState leaves the running counts alone, so 2 + 2 = 4 still includes the emptied e4; the
    // recount finds c4, d4 and d5.
    EXPECT_EQ(game.GetCountCell(Cell::First), 4u) << "kept by the plan: c4, d4 and the two before";
    EXPECT_EQ(game.GetCountCell(Cell::First, true), 3u) << "a recount repairs the counts";
    EXPECT_EQ(game.GetCountCell(Cell::Empty), 60u);
}

TEST(Board, SimulationReplacesAPlanUntilTheNextTurn) {
    Board game;
    ASSERT_TRUE(game.Init());
    // An empty plan does not take the move off the legal list: f5 can still be placed, but e5 is
    // not flipped.
    game.SetSimulation(Point(6, 5), 4, {});
    EXPECT_TRUE(game.GetSimulation(Point(6, 5), 4).empty());
    ASSERT_TRUE(game.Movable(Point(6, 5)));
    EXPECT_EQ(game.GetState(5, 5), Cell::Second);
}

TEST(Board, PassOnlyWhenForcedAndNotAtTheEnd) {
    Board game;
    ASSERT_TRUE(game.Init());
    EXPECT_FALSE(game.Pass()) << "a legal move exists";

    // First's only disc is cornered by Second: First cannot move, Second can (c3).
    LayoutBoard cornered({{Point(1, 1), Cell::Second}, {Point(2, 2), Cell::First}});
    ASSERT_TRUE(cornered.Init());
    EXPECT_TRUE(cornered.GetMovableList().empty());
    EXPECT_FALSE(cornered.HasGameOver());
    ASSERT_TRUE(cornered.Pass());
    EXPECT_EQ(cornered.GetCurrentState(), Cell::Second);
    // A pass changes the side but not the move index. It is logged as an empty entry and left out
    // of the history.
    EXPECT_EQ(cornered.GetMoveIndex(), 0u);
    EXPECT_EQ(Texts(cornered.GetMovableList()), (std::vector<std::string>{"c3"}));
    ASSERT_EQ(cornered.GetMoveLog().size(), 1u);
    EXPECT_TRUE(cornered.GetMoveLog().front().empty());
    EXPECT_TRUE(cornered.GetHistory().empty());
    EXPECT_FALSE(cornered.Undo()) << "nothing is undone at move index 0, even a pass";
}

TEST(Board, GameOverWhenNeitherSideCanMove) {
    // With First's discs alone on the board, First has nothing to flip and Second has nothing to
    // close a line with.
    LayoutBoard lonely({{Point(4, 4), Cell::First}, {Point(5, 5), Cell::First}});
    ASSERT_TRUE(lonely.Init());
    EXPECT_TRUE(lonely.HasGameOver());
    EXPECT_FALSE(lonely.Pass());

    std::vector<std::pair<Point, Cell::E_State>> full;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) full.push_back({Point(x, y), (x + y) % 2 ? Cell::First : Cell::Second});
    LayoutBoard filled(full);
    ASSERT_TRUE(filled.Init());
    EXPECT_TRUE(filled.HasGameOver());
    // The turn limit is the number of empty squares at the start, 60 for the usual layout and 0
    // here.
    EXPECT_EQ(filled.GetMaxTurns(), 0u);
}

TEST(Board, LibertyCountsEmptyNeighboursAndFollowsFlips) {
    Board game;
    ASSERT_TRUE(game.Init());
    // A corner has three neighbours, all empty. d4 loses three of its eight to the other starting
    // discs, c3 loses only d4, and a point off the board has none.
    EXPECT_EQ(game.GetLiberty(1, 1), 3);
    EXPECT_EQ(game.GetLiberty(4, 4), 5);
    EXPECT_EQ(game.GetLiberty(3, 3), 7);
    EXPECT_EQ(game.GetLiberty(0, 0), 0);
    Play(game, {"f5"});
    // Flipping e5 takes one from each empty neighbour of e5; f4 is one of them.
    EXPECT_EQ(game.GetLiberty(6, 4), 5);
}

} // namespace
} // namespace reversi::console

namespace reversi::console {
namespace {

using namespace testing;

class BrokenLayoutBoard : public Board {
public:
    bool OnCreate() override { return false; }
};

TEST(Board, AFailedLayoutFailsInit) {
    BrokenLayoutBoard broken;
    // Init passes on the layout's failure, so a caller has to check its result before playing.
    EXPECT_FALSE(broken.Init());
}

TEST(Board, ACopyPlaysOnAloneAndLikeItsSource) {
    ObstacleBoard source;
    ASSERT_TRUE(source.Init());
    source.AddIgnoreFilipPoint(Point(5, 5));
    RandomOpening(source, 20, 3);
    const Snapshot before = Take(source);
    Board copy;
    // The copy is a plain Board without an Init of its own, so the obstacles must come over as
    // data and not through ObstacleBoard's OnCreate.
    copy.CopyRulesFrom(source);
    ASSERT_EQ(Take(copy), before);
    EXPECT_EQ(copy.GetMaxTurns(), source.GetMaxTurns());
    EXPECT_EQ(copy.GetBlockedMask(), source.GetBlockedMask());
    EXPECT_EQ(Texts(copy.GetHistory()), Texts(source.GetHistory()));

    // Played on alone, the copy leaves its source untouched and walks back to the copied state.
    int played = 0;
    while (!copy.HasGameOver()) {
        const auto legal = copy.GetMovableList();
        if (legal.empty()) {
            ASSERT_TRUE(copy.Pass());
        } else {
            ASSERT_TRUE(copy.Movable(legal.back()));
            copy.TurnChange();
        }
        // Passes are counted too, because each one needs its own Undo on the way back.
        ++played;
    }
    EXPECT_EQ(Take(source), before);
    for (; played > 0; --played) ASSERT_TRUE(copy.Undo());
    EXPECT_EQ(Take(copy), before);
}

} // namespace
} // namespace reversi::console
