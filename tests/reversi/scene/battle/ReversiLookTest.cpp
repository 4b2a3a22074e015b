// Draws the battle scene of the sample stage on an off-screen surface at both design heights, to be looked at:
// the human's first turn with the whole screen built, and the beat mode's title over it. Pictures go to
// MQ_SCREENSHOT_DIR when set, else to a folder that goes with the test.
#include "reversi/scene/battle/ReversiStage.h"

namespace reversi::scene::battle::testing {
namespace {

class ReversiLook : public ReversiStage, public ::testing::WithParamInterface<float> {};

TEST_P(ReversiLook, TheHumansFirstTurn) {
    OpenLook(GetParam());
    if (IsSkipped() || HasFatalFailure()) return;
    StartLook();
    ASSERT_TRUE(RunUntilHumanTurn());
    Steps(40);
    look::shoot(*application, writable(), "battle", "first-turn", GetParam());
}

TEST_P(ReversiLook, TheBeatTitleOverTheBattle) {
    OpenLook(GetParam());
    if (IsSkipped() || HasFatalFailure()) return;
    CopyBeatContents();
    StartLook();
    OpenBeatMode();
    if (HasFatalFailure()) return;
    Steps(30);
    look::shoot(*application, writable(), "battle", "beat-title", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Heights, ReversiLook, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::testing
