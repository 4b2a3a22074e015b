/*
 * Sends touches to the board view and checks when they choose a square for the human player, when
 * they only show the flip guide and when they do nothing. The fixture starts a battle, enables
 * touches and keeps the first legal square. The tests then play sequences of touch phases on
 * square centres and read the player's selected point, the view's pressed point and the guides on
 * the cells. A choice needs a press and a release on a legal square, with the press still running
 * and no guide shown.
 */
#include "reversi/scene/battle/parts/Board.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reversi/battle/gimmick/Gimmick.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/scene/battle/parts/BoardStage.h"
#include "reversi/scene/battle/parts/Cell.h"

namespace reversi::scene::battle::parts::testing {
namespace {

// The phase numbers the touch listener takes. The enum is unscoped so that its values pass as
// plain int.
enum Phase : int { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

class BoardTouch : public BoardStage {
protected:
    void SetUp() override {
        BoardStage::SetUp();
        // GTEST_SKIP leaves only the function it stands in, so without this check the battle would
        // be started although the base has found no assets.
        if (IsSkipped()) return;
        Start();
        board->setTouchEnabled(true);
        legal = model()->GetMovableList().front();
    }
    bool Touch(const Point& point, int phase) { return board->notifycationTouchListener(centre(point), phase); }
    // Lays a warp on the square, as the gimmick placement does.
    void Warp(const Point& square) {
        namespace gimmick = reversi::battle::gimmick;
        auto master = std::make_unique<gimmick::data::master::Gimmick>();
        master->setMGimmickMainId(900);
        master->setGimmickType(gimmick::GimmickWarp);
        // The singleton takes over the record, so it is fetched again by its id; the gimmick
        // source is built on that kept pointer.
        gimmick::data::master::ControllerSingleton::GetInstance()->AddManually(std::move(master));
        auto* kept = gimmick::data::master::ControllerSingleton::GetInstance()->Get(900);
        auto source = std::make_unique<gimmick::data::GimmickSource>(kept, nullptr, State::First);
        model()->GetBattleCell(square)->SetGimmickByLayer(std::move(source), gimmick::E_Gimmick_Layer::Upper);
    }
    // The squares that a move on `legal` would flip according to the mode, against which the
    // guides of the view are compared.
    std::vector<Point> FlipGuide() const { return mode()->GetGuidePointList(legal, Normal::GuideFlip); }

    using State = console::board::cell::Cell;
    using Normal = reversi::battle::mode::Normal;
    Point legal;
};

TEST_F(BoardTouch, ATapChoosesTheLegalSquareAndALongPressOnlyExplainsIt) {
    ASSERT_TRUE(Touch(legal, Began));
    ASSERT_TRUE(Touch(legal, Ended));
    EXPECT_EQ(man()->GetSelectPoint(), legal);
    EXPECT_TRUE(board->getPressedPoint().HasEmpty()) << "the release ends the press";

    man()->InitSelectPoint();
    Touch(legal, Began);
    // 15 frames are 0.25 s and the five after them make 0.33 s; the guide has to appear between
    // the two.
    frames(15);
    EXPECT_FALSE(board->isGuideShown()) << "a quarter of a second is still a tap";
    frames(5);
    ASSERT_TRUE(board->isGuideShown());
    const std::vector<Point> guided = FlipGuide();
    ASSERT_FALSE(guided.empty());
    for (const Point& square : guided) EXPECT_NE(view(square)->getGuide(), nullptr) << std::string(square);
    Touch(legal, Ended);
    EXPECT_TRUE(man()->GetSelectPoint().HasEmpty()) << "a release after the guide chooses nothing";
    for (const Point& square : guided) EXPECT_EQ(view(square)->getGuide(), nullptr) << "the guides go with the press";
}

TEST_F(BoardTouch, NothingButTheReleaseOfARunningPressOnALegalSquareChooses) {
    const Point illegal = Point(1, 1);
    // Each case is a run of touches that must leave neither a choice nor a press behind. An empty
    // Point stands for a touch off the board.
    const std::vector<std::pair<const char*, std::vector<std::pair<Point, int>>>> cases = {
        {"a cancelled touch", {{legal, Began}, {legal, Cancelled}}},
        {"a release after a cancel", {{legal, Began}, {legal, Cancelled}, {legal, Ended}}},
        {"a release on an illegal square", {{illegal, Began}, {illegal, Ended}}},
        {"a release with no press", {{legal, Ended}}},
        {"a release after one off the board", {{legal, Began}, {Point(), Ended}, {legal, Ended}}},
    };
    for (const auto& [what, touches] : cases) {
        // Clears the choice so that one case can't affect the result of the next.
        man()->InitSelectPoint();
        for (const auto& [square, phase] : touches) {
            if (square.HasEmpty())
                board->notifycationTouchListener({-50, -50}, phase);
            else
                Touch(square, phase);
        }
        EXPECT_TRUE(man()->GetSelectPoint().HasEmpty()) << what;
        EXPECT_TRUE(board->getPressedPoint().HasEmpty()) << what;
    }
}

TEST_F(BoardTouch, TouchesAreIgnoredWhileDisabledOrOnTheEnemysTurn) {
    board->setTouchEnabled(false);
    Touch(legal, Began);
    Touch(legal, Ended);
    EXPECT_TRUE(man()->GetSelectPoint().HasEmpty());
    board->setTouchEnabled(true);
    // Touches are enabled again here, so it is the turn alone that keeps the press from starting.
    model()->TurnChange();
    Touch(legal, Began);
    EXPECT_TRUE(board->getPressedPoint().HasEmpty()) << "the computer moves: the board is not the human's";
}

TEST_F(BoardTouch, AWarpSquareIsNotChosenWhileASkillIsReserved) {
    const std::vector<Point> moves = model()->GetMovableList();
    ASSERT_GE(moves.size(), 2u);
    Warp(moves[0]);
    // The warp is laid first, because the setup marks the warp squares among the legal ones when
    // it is attached.
    board->attachSkillInvocationSetupUnit(man()->GetDeck()->TopStackUnitList());
    EXPECT_NE(view(moves[0])->getGuide(), nullptr) << "the no-entry sign";
    Touch(moves[0], Began);
    Touch(moves[0], Ended);
    EXPECT_TRUE(man()->GetSelectPoint().HasEmpty());
    // The refused tap has left the setup running, so a plain legal square can still be chosen and
    // ends it.
    Touch(moves[1], Began);
    Touch(moves[1], Ended);
    EXPECT_EQ(man()->GetSelectPoint(), moves[1]);
    EXPECT_EQ(view(moves[0])->getGuide(), nullptr) << "choosing ends the setup";
}

TEST_F(BoardTouch, ATouchOnTheEdgeBetweenTwoSquaresReachesBoth) {
    const engine::Vec2 a = centre(Point(3, 3));
    const engine::Vec2 b = centre(Point(4, 3));
    // The centres are 79.5 apart at 200.75 and 280.25, so the edge lies at 240.5, 39.75 from each,
    // and the limit counts for both squares. The one with the higher index hears the press last,
    // and its point is kept.
    const engine::Vec2 edge((a.x + b.x) / 2, a.y);
    EXPECT_TRUE(board->notifycationTouchListener(edge, Began));
    EXPECT_EQ(board->getPressedPoint(), Point(4, 3)) << "both heard the press, in index order";
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
