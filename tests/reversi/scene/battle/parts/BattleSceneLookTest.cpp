// The battle scene itself on the sample stage, drawn on an off-screen surface at both design heights once the
// player may move, so that the dock, gauges, status display and condition icons are seen in their places
// among the other views. Saved in MQ_SCREENSHOT_DIR when set, else in a temporary folder.
#include <gtest/gtest.h>

#include "reversi/scene/battle/ReversiStage.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "support/TempFolder.h"

namespace reversi::scene::battle::testing {
namespace {

class BattleSceneLook : public ReversiStage, public ::testing::WithParamInterface<float> {
protected:
    testing_support::TempFolder temp;
};

TEST_P(BattleSceneLook, ThePlayersSideAtTheFirstMove) {
    OpenLook(GetParam());
    if (IsSkipped() || HasFatalFailure()) return;
    SendSavingPlayer(true);
    StartLook();
    ASSERT_TRUE(RunUntilHumanTurn());
    frames(90);
    ASSERT_NE(reversi->getPartsDock(), nullptr);
    EXPECT_NE(reversi->getPartsDock()->getCurrentPickedUnit(), nullptr);
    Steps(3);
    look::shoot(*application, temp.path(), "battle-scene", "first-move", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Heights, BattleSceneLook, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::testing
