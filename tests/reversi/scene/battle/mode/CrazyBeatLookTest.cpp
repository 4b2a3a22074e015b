// Draws the beat mode on an off-screen surface at both design heights, to be looked at: in MQ_SCREENSHOT_DIR
// when set, else in a folder that goes with the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/battle/mode/BeatFixture.h"
#include "support/TempFolder.h"

namespace reversi::scene::battle::mode::testing {
namespace {

// The beat scene replaces whatever runs; nothing to set up at launch.
class Nothing : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

// The design height comes from the test parameter and reaches the layout, the surface and the
// picture's name alike. The inherited helpers, such as seconds(), step through the virtual
// frames(), so that they draw here without being changed.
class CrazyBeatLookTest : public BeatFixture, public ::testing::WithParamInterface<float> {
protected:
    float designHeight() const override { return GetParam(); }
    void SetUp() override {
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/battle/general_piece/sprite.plist"))
            GTEST_SKIP() << "no assets built";
        BeatFixture::SetUp();
        // A machine without off-screen GL gives no surface; the test is then skipped, not failed.
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(GetParam());
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        application = std::make_unique<engine::Application>(std::make_unique<Nothing>(), engine::E_RunMode::Offscreen,
                                                            std::move(display));
        ASSERT_TRUE(application->launch());
    }
    // The nodes go first, then the application with its surface, and the battle and the engine
    // last. This also runs after a skipped SetUp, when the application and the entrance are still
    // null.
    void TearDown() override {
        entrance = nullptr;
        releaseNodes();
        application.reset();
        BeatFixture::TearDown();
    }
    // Frames drawn and presented, once the surface is there.
    void frames(int count) override {
        // Until the application exists there is nothing to draw on, so the plain director loop
        // steps the frames.
        if (!application) return BeatFixture::frames(count);
        for (int i = 0; i < count; ++i) application->step();
    }
    void shoot(const std::string& what) { look::shoot(*application, temp.path(), "crazy-beat", what, GetParam()); }

    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
    engine::RefPtr<modal::CrazyBeatEntrance> entrance;
};

TEST_P(CrazyBeatLookTest, TheBoardsTheChainsTheTotalAndTheAttack) {
    EnemyHitPoints(1000000);
    Enter();
    seconds(0.5f);
    shoot("title");
    seconds(1.5f);
    shoot("board");
    for (int move = 0; move < 3; ++move) {
        // Waits up to 120 frames, about two seconds, for a board that takes a move. The limit
        // keeps a stuck scene from hanging the test; the picture then shows where it stopped.
        for (int i = 0; i < 120 && beat->getTask() != Task::TurnActive; ++i) frames(1);
        TapMovable();
        frames(40);
    }
    shoot("chain");
    // At most 660 frames, eleven seconds, which is more than the ten seconds of play.
    for (int i = 0; i < 60 * 11 && !beat->isTimedOut(); ++i) frames(1);
    seconds(1.0f);
    shoot("total");
    for (int i = 0; i < 60 * 4 && beat->getTask() != Task::Attack; ++i) frames(1);
    seconds(0.3f);
    shoot("attack");
}

TEST_P(CrazyBeatLookTest, TheEntranceButtonAndItsGuide) {
    EnemyHitPoints(1000000);
    Enter();
    entrance = modal::CrazyBeatEntrance::create();
    // The beat scene leaves the host so that the entrance is drawn without it; the fixture's
    // reference still holds the object.
    beat->removeFromParent();
    host->addChild(entrance.get());
    frames(2);
    engine::Touch touch;
    const engine::Rect& rect = entrance->getTouchRect();
    touch.location = {rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
    // Only the beginning of the touch is sent, so the picture is taken with the finger still down
    // on the button.
    entrance->onTouchBegan(touch);
    seconds(0.3f);
    shoot("entrance");
}

// Each test runs once per height, and the height goes into the picture's name with the rest.
INSTANTIATE_TEST_SUITE_P(BothHeights, CrazyBeatLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::mode::testing
