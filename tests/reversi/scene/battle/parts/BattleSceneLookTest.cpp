// The battle scene itself on the sample stage, drawn on an off-screen surface at both design heights once the
// player may move, so that the dock, gauges, status display and condition icons are seen in their places
// among the other views. Saved in MQ_SCREENSHOT_DIR when set, else in a temporary folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/battle/ReversiStage.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "support/TempFolder.h"

namespace reversi::scene::battle::testing {
namespace {

// A start-up with nothing of its own: the fixture runs the scene.
class Idle : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

class BattleSceneLook : public ReversiStage, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        ReversiStage::SetUp();
        const float height = GetParam();
        native::PreferenceSingleton::GetInstance()->window.designHeight = height;
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(height);
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        application = std::make_unique<engine::Application>(std::make_unique<Idle>(), engine::E_RunMode::Offscreen,
                                                            std::move(display));
        ASSERT_TRUE(application->launch());
    }
    void TearDown() override {
        Kill();
        application.reset();
        ReversiStage::TearDown();
    }

    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
};

TEST_P(BattleSceneLook, ThePlayersSideAtTheFirstMove) {
    SendSavingPlayer(true);
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    frames(90);
    ASSERT_NE(reversi->getPartsDock(), nullptr);
    EXPECT_NE(reversi->getPartsDock()->getCurrentPickedUnit(), nullptr);
    for (int i = 0; i < 3; ++i) application->step();
    look::shoot(*application, temp.path(), "battle-scene", "first-move", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Heights, BattleSceneLook, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::testing
