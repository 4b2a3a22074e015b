// Draws the battle scene of the sample stage on an off-screen surface at both design heights, to be looked at:
// the human's first turn with the whole screen built, and the beat mode's title over it. Pictures go to
// MQ_SCREENSHOT_DIR when set, else to a folder that goes with the test.
#include "reversi/scene/battle/ReversiStage.h"

#include "engine/core/RefPtr.h"
#include "support/NodeTree.h"

namespace reversi::scene::battle::testing {
namespace {

class ReversiLook : public ReversiStage, public ::testing::WithParamInterface<float> {
protected:
    static constexpr int SETTLE_FRAMES = 24;
};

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

// A box of the battle layout.
engine::Rect layoutBox(const engine::ValueMap& layout, const char* key) {
    const engine::ValueMap& entry = layout.at(key).asValueMap();
    return {{entry.at("x").asFloat(), entry.at("y").asFloat()},
            {entry.at("width").asFloat(), entry.at("height").asFloat()}};
}

// The floor's clearing bonus bounces up over the technic gauge and settles there, below the hit points.
TEST_P(ReversiLook, TheFloorClearBonusSettlesOnTheTechnicGauge) {
    OpenLook(GetParam());
    if (IsSkipped() || HasFatalFailure()) return;
    StartLook();
    ASSERT_TRUE(RunUntilHumanTurn());
    reversi->runFloorClearBonusAnimation();
    engine::Node* bonus = nullptr;
    for (const auto& child : reversi->getChildren())
        if (child->getLocalZOrder() == zorder::kFloorClearBonus) bonus = child.get();
    ASSERT_NE(bonus, nullptr);
    engine::RefPtr<engine::Node> kept(bonus);
    // The rise and the bounce take a fifth of a second, then the banner holds for most of a second.
    Steps(SETTLE_FRAMES);
    const engine::Rect box = testing_support::worldBox(*bonus);
    EXPECT_TRUE(box.intersects(layoutBox(reversi->getLayout(), "tp_gauge_frame")));
    EXPECT_FALSE(box.intersects(layoutBox(reversi->getLayout(), "gauge_frame_man")))
        << "from " << box.minY() << " to " << box.maxY();
    look::shoot(*application, writable(), "battle", "floor-clear", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Heights, ReversiLook, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::testing
