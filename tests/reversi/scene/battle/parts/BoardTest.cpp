/*
 * Checks the drawn board of a booted solo battle against its model: the pieces after moves of both
 * sides, the order and timing of flips, where squares stand on a large and a small map, and how
 * units are dealt out. Each test starts a fresh battle, shapes the model or leaves the opening as
 * it is, and acts on the board view. Tests of moves then step frames by hand and read the view's
 * reports from the shared event list. A move goes through a fixed sequence: the choice is set on
 * the player, the piece is put, its landing is awaited, and only then do the flips run.
 */
#include "reversi/scene/battle/parts/Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/parts/BoardStage.h"
#include "reversi/scene/battle/parts/Cell.h"

namespace reversi::scene::battle::parts::testing {
namespace {

using State = console::board::cell::Cell;
using Point = console::board::cell::Point;
using E_NotificationId = Board::E_NotificationId;

class BoardView : public BoardStage {
protected:
    // A human move on (4, 4) that flips seven discs over four lines: two to the right, one down, three down
    // the diagonal and one to the left.
    // A human move on (4, 4) that flips seven discs over five lines, clear of the sample board's blocks: two
    // to the right, one to the left, two down, one up and one down the left diagonal.
    void SetSevenFlipMove() {
        // Walls belong to the map and stay. Everything else is emptied, so that no disc of the
        // opening can lengthen or close one of the lines laid below.
        for (int y = 1; y <= 8; ++y)
            for (int x = 1; x <= 8; ++x)
                if (model()->GetState(Point(x, y)) != State::Wall) model()->SetState(Point(x, y), State::Empty);
        // Every line is a run of Second discs closed by a First one. To the right (5, 4) and (6,
        // 4) are closed by (7, 4), which gives two; left gives one, down two, up one and down-left
        // one, so 2 + 1 + 2 + 1 + 1 = 7.
        const auto set = [this](int x, int y, State::E_State state) { model()->SetState(Point(x, y), state); };
        set(5, 4, State::Second), set(6, 4, State::Second), set(7, 4, State::First);
        set(3, 4, State::Second), set(2, 4, State::First);
        set(4, 5, State::Second), set(4, 6, State::Second), set(4, 7, State::First);
        set(4, 3, State::Second), set(4, 2, State::First);
        set(3, 5, State::Second), set(2, 6, State::First);
        model()->GetCountCell(State::First, true);
        // The legal squares depend on the states just written, so they are worked out after the
        // last SetState.
        model()->InitMovable();
        // The view follows last, in the order Draw uses: first the units are dealt to the new
        // squares, then the sprites are renewed.
        board->initCellUnit();
        board->clearAllCellSprite();
    }
    // The squares a move on `placed` flips, by ascending direction bit and nearest first along each line.
    std::vector<Point> FlipsInDirectionOrder(const Point& placed) const {
        std::vector<Point> order;
        // The eight directions are the single bits 1, 2, 4 up to 128; the loop ends when the shift
        // reaches 256.
        for (unsigned bit = 1; bit <= 128; bit <<= 1) {
            std::vector<Point> line;
            Point at = reversi::battle::board::Board::GetPointFromDirection(placed, static_cast<int>(bit));
            // Collects the run of Second discs next to the placed square and leaves `at` on the
            // first square that is not one of them.
            while (model()->GetState(at) == State::Second) {
                line.push_back(at);
                at = reversi::battle::board::Board::GetPointFromDirection(at, static_cast<int>(bit));
            }
            // A run counts only when a First disc closes it. To the right of (4, 4) the walk stops
            // on (7, 4), which is First, so (5, 4) and (6, 4) are kept; a run that ends on an
            // empty square or a wall is dropped.
            if (model()->GetState(at) == State::First) order.insert(order.end(), line.begin(), line.end());
        }
        return order;
    }
    void Tap(const Point& point) {
        // Phase 0 begins the touch and phase 2 ends it. No frame passes between them, so the press
        // can't grow into a long one.
        board->notifycationTouchListener(centre(point), 0);
        board->notifycationTouchListener(centre(point), 2);
    }
    // Watches the pieces of `squares` frame by frame until the flips end: the order in which they were first
    // hidden (a flip hides the piece while its layout plays), and the most hidden at once.
    std::pair<std::vector<Point>, int> WatchFlips(const std::vector<Point>& squares) {
        std::vector<Point> seen;
        int most = 0;
        // Ends on the first ReverseEnd in the list or after ten seconds of stepped time. A report
        // left over from an earlier move would end the watch before its first frame.
        for (float time = 0; time < 10 && std::count(events.begin(), events.end(), E_NotificationId::ReverseEnd) == 0;
             time += FRAME) {
            frames(1);
            int hidden = 0;
            for (const Point& square : squares) {
                if (view(square)->getUnitSprite()->isVisible()) continue;
                ++hidden;
                // A square is noted once, in the frame it is first seen hidden. Squares hidden in
                // the same frame enter in the order of `squares`, so the sequence tells something
                // only when flips run one after another.
                if (std::find(seen.begin(), seen.end(), square) == seen.end()) seen.push_back(square);
            }
            most = std::max(most, hidden);
        }
        return {seen, most};
    }
};

TEST_F(BoardView, TheDrawnPiecesEqualTheModelAfterEveryMoveOfBothSides) {
    Start();
    ExpectPiecesEqualModel();
    board->setTouchEnabled(true);
    for (int ply = 0; ply < 4; ++ply) {
        reversi::battle::player::Object* mover = mode()->GetPracticePlayer();
        const Point legal = model()->GetMovableList().front();
        if (mover == man()) {
            Tap(legal);
            ASSERT_EQ(man()->GetSelectPoint(), legal) << "a tap on a legal square chooses it";
        } else {
            // The other side gets its square directly, because the view takes touches only on the
            // human's turn.
            mover->SetSelectPoint(legal);
        }
        // Without this the previous ply's ReverseEnd would satisfy RunUntil at once, and front()
        // would not be this ply's report.
        events.clear();
        PlayChosen(mover);
        ASSERT_TRUE(RunUntil(E_NotificationId::ReverseEnd)) << "ply " << ply;
        EXPECT_EQ(events.front(), E_NotificationId::PutEnd);
        ExpectPiecesEqualModel();
        // The test ends the turn itself: the used choice is cleared and the model passes the turn,
        // so the next round reads the other side as mover and its own legal squares.
        mover->InitSelectPoint();
        model()->TurnChange();
    }
}

TEST_F(BoardView, APlainMoveFlipsOneByOneInDirectionOrderAndReportsOnce) {
    Start();
    SetSevenFlipMove();
    const Point placed(4, 4);
    // Taken before the move, because afterwards the seven discs are First and the walk would find
    // no run.
    const std::vector<Point> expected = FlipsInDirectionOrder(placed);
    ASSERT_EQ(expected.size(), 7u);
    man()->SetSelectPoint(placed);
    PlayChosen(man());
    const auto& queue = board->getReverseQueue();
    // Starting the run takes the first of the seven flips off the queue, so six wait; the last one
    // carries order 7, which means the numbering starts at 1.
    ASSERT_EQ(queue.size(), 6u) << "the first flip has started";
    EXPECT_EQ(queue.back().order, 7);
    const auto [seen, most] = WatchFlips(expected);
    // Comparing the whole sequence also proves that no square was left out.
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(most, 1) << "one flip at a time";
    // Half a second more, so that a second report arriving late would be counted.
    frames(30);
    EXPECT_EQ(std::count(events.begin(), events.end(), E_NotificationId::ReverseEnd), 1);
    ExpectPiecesEqualModel();
}

TEST_F(BoardView, ASkillPlacementLandsFirstThenFlipsEverythingAtOnce) {
    Start();
    SetSevenFlipMove();
    const Point placed(4, 4);
    man()->SetSelectPoint(placed);
    // The invocation has to be known to the board before the put, since it changes both the
    // placement and the way the flips run.
    board->setSkillInvocation(man()->GetDeck()->TopStackUnitList(), placed);
    const std::vector<Point> flipped = FlipsInDirectionOrder(placed);
    // PutChosen is used instead of PlayChosen so that the event list can be checked between the
    // put and its landing.
    PutChosen(man());
    EXPECT_TRUE(events.empty()) << "the strong placement reports when it has landed";
    ASSERT_TRUE(RunUntil(E_NotificationId::PutEnd));
    board->setReverseCellAnimationInfo();
    board->runReverseCellAnimation();
    const auto [seen, most] = WatchFlips(flipped);
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(most, 7) << "all at once";
    // Guards front() and back(), and makes sure the landing and the flips' end are two separate
    // reports.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(), E_NotificationId::PutEnd);
    EXPECT_EQ(events.back(), E_NotificationId::ReverseEnd);
    EXPECT_FALSE(board->hasSkillInvocation()) << "the flips' end resets the invocation";
}

TEST_F(BoardView, AMoveThatFlipsNothingStillReportsItsEnd) {
    Start();
    // False says there was nothing to flip. The end is still reported within half a second,
    // because a caller waiting for ReverseEnd would otherwise never go on.
    EXPECT_FALSE(board->runReverseCellAnimation());
    EXPECT_TRUE(RunUntil(E_NotificationId::ReverseEnd, 0.5f));
}

struct Placement {
    Point square;
    engine::Vec2 position;
};

void ExpectPlacements(const std::vector<Placement>& cases, const std::function<engine::Vec2(const Point&)>& centreOf) {
    for (const Placement& c : cases) {
        EXPECT_FLOAT_EQ(centreOf(c.square).x, c.position.x) << std::string(c.square);
        EXPECT_FLOAT_EQ(centreOf(c.square).y, c.position.y) << std::string(c.square);
    }
}

TEST_F(BoardView, TheSquaresOfALargeMapSitOnItsTiles) {
    Start();
    // The two corners fix the grid: (598.25 - 41.75) / 7 = 79.5 across and (540 - 36) / 7 = 72
    // down, which is a square of 106 x 96 at scale 0.75. Row 1 is at the top, so y falls as the
    // row number grows.
    ExpectPlacements({{{1, 1}, {41.75f, 540}}, {{8, 8}, {598.25f, 36}}}, [this](const Point& p) { return centre(p); });
    // Inside the map container the content offset is left out, and the way back finds the square.
    const engine::Vec2 inside = board->convertBoardPointToScreenPoint(Point(1, 1), false);
    EXPECT_FLOAT_EQ(inside.x, 0);
    // Row 1 has seven rows below it, each 96 * 0.75 = 72 high, so it stands at 504; the content
    // offset of 36 makes that the 540 seen above.
    EXPECT_FLOAT_EQ(inside.y, 7 * 96 * 0.75f);
    EXPECT_EQ(board->convertScreenPointToBoardPoint(board->convertBoardPointToScreenPoint(Point(3, 6), true)),
              Point(3, 6));
}

TEST_F(BoardView, TheOuterRingOfASmallMapCannotBeTouched) {
    Start(true);
    // The small map uses squares 2 to 7 at full size: (585 - 55) / 5 = 106 and (528 - 48) / 5 =
    // 96.
    ExpectPlacements({{{2, 2}, {55, 528}}, {{7, 7}, {585, 48}}}, [this](const Point& p) { return centre(p); });
    board->setTouchEnabled(true);
    EXPECT_FALSE(board->notifycationTouchListener(centre(Point(1, 4)), 0)) << "the ring has no touch rectangle";
    EXPECT_TRUE(board->getPressedPoint().HasEmpty());
    const Point legal = model()->GetMovableList().front();
    EXPECT_TRUE(board->notifycationTouchListener(centre(legal), 0));
    // A release on the ring hits nothing: it cancels the press and chooses nothing.
    EXPECT_FALSE(board->notifycationTouchListener(centre(Point(1, 4)), 2));
    EXPECT_TRUE(man()->GetSelectPoint().HasEmpty());
    EXPECT_TRUE(board->getPressedPoint().HasEmpty());
}

TEST_F(BoardView, ATouchWithinHalfAScaledSquareOfALegalSquareHitsTheGuide) {
    Start();
    const std::vector<engine::Vec2> legal = board->getMovablePointsWorldPosition(&battle);
    ASSERT_EQ(legal.size(), model()->GetMovableList().size());
    // Half of a 106 x 96 square at scale 0.75, that is 39.75 x 36. The limit itself still hits,
    // and one point further to the side misses.
    const engine::Vec2 half(53 * 0.75f, 48 * 0.75f);
    EXPECT_TRUE(board->isInnerMovablePoint(legal.front() + half, &battle)) << "the corner counts";
    EXPECT_FALSE(board->isInnerMovablePoint(legal.front() + engine::Vec2(half.x + 1, 0), &battle));
    EXPECT_FALSE(board->isInnerMovablePoint(centre(Point(1, 1)), &battle));
}

TEST_F(BoardView, HandsUnitsOutCyclicallyOverTheSquaresOfASide) {
    Start();
    const auto units = man()->GetGroup()->GetUnitList();
    ASSERT_GE(units.size(), 2u);
    // Every square is given to one side, walls included, so the dealing has no gaps and depends on
    // the coordinates alone.
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) model()->SetState(Point(x, y), State::First);
    board->initCellUnit(State::First);
    // For the squares checked the slot is x + y - 2, so neighbours along a row or a column get
    // different units. With only two units slot 2 wraps round to slot 0.
    for (const auto& [square, slot] :
         std::vector<std::pair<Point, size_t>>{{{1, 1}, 0}, {{2, 1}, 1}, {{1, 2}, 1}, {{3, 1}, 2}, {{2, 2}, 2}})
        EXPECT_EQ(model()->GetBattleCell(square)->GetUnit(), units[slot % units.size()]) << std::string(square);
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
