// The battle scene's touches and back key on the sample board: a tap chooses, a cancelled touch does not, and
// the back key opens the menu only while the menu button would take a touch.
#include "reversi/scene/battle/ReversiStage.h"

#include <vector>

#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/scene/battle/parts/Board.h"

namespace reversi::scene::battle::testing {
namespace {

class ReversiInput : public ReversiStage {};

TEST_F(ReversiInput, ATapOnALegalSquareChoosesItAndACancelledTouchChoosesNothing) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    frames(2);
    engine::Touch touch = TouchAtFirstLegalSquare();
    ASSERT_TRUE(reversi->onTouchBegan(touch));
    reversi->onTouchCancelled(touch);
    frames(10);
    EXPECT_EQ(reversi->getTaskId(), Task::TurnActive);
    EXPECT_TRUE(man()->GetSelectPoint().HasEmpty()) << "the cancel chose nothing";
    // A release later, begun nowhere, does not choose through the forgotten press either.
    reversi->onTouchEnded(touch);
    frames(10);
    EXPECT_EQ(reversi->getTaskId(), Task::TurnActive);

    ASSERT_TRUE(reversi->onTouchBegan(touch));
    reversi->onTouchEnded(touch);
    EXPECT_TRUE(RunUntil([&] { return reversi->getTaskId() != Task::TurnActive; }, 1)) << "the tap put";
}

TEST_F(ReversiInput, TheBackKeyOpensTheMenuOnlyWhileTheMenuButtonTakesTouches) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    frames(2);
    engine::Menu* menu = reversi->getPartsBattle()->getMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isTouchEnabled());
    menu->setTouchEnabled(false);
    reversi->keyBackClicked();
    EXPECT_EQ(reversi->getTaskId(), Task::TurnActive);
    menu->setTouchEnabled(true);
    reversi->keyBackClicked();
    EXPECT_EQ(reversi->getTaskId(), Task::MenuModal);
    EXPECT_NE(reversi->getChildByTag(kModalTagBase + static_cast<int32_t>(Task::MenuModal)), nullptr);
}

} // namespace
} // namespace reversi::scene::battle::testing
