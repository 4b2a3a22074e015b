// Draws the battle scene of the sample stage on an off-screen surface at both design heights, to be looked at:
// the human's first turn with the whole screen built. Pictures go to MQ_SCREENSHOT_DIR when set, else to a
// folder that goes with the test.
#include "reversi/scene/battle/ReversiStage.h"

#include <memory>

#include "engine/core/Application.h"
#include "reversi/scene/OffscreenLook.h"

namespace reversi::scene::battle::testing {
namespace {

class EmptyScene : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene.get());
        return true;
    }
    engine::RefPtr<engine::Scene> scene;
};

class ReversiLook : public ReversiStage, public ::testing::WithParamInterface<float> {
protected:
    void TearDown() override {
        reversi = nullptr;
        application.reset();
        look::resetEngine();
        ReversiStage::TearDown();
    }
    void Launch() {
        const float height = GetParam();
        look::prepareDesign(height);
        auto& window = native::PreferenceSingleton::GetInstance()->window;
        window.screenType = height > 1100 ? 5 : 1;
        engine::FileUtils::getInstance().setSearchPaths({writable(), std::string(MQ_ASSETS_DIR) + "/"});
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(height);
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        auto delegate = std::make_unique<EmptyScene>();
        EmptyScene* game = delegate.get();
        application = std::make_unique<engine::Application>(std::move(delegate), engine::E_RunMode::Offscreen,
                                                            std::move(display));
        ASSERT_TRUE(application->launch());
        application->step();
        StartIn(game->scene.get(), BattleStart());
    }

    std::unique_ptr<engine::Application> application;
};

TEST_P(ReversiLook, TheHumansFirstTurn) {
    Launch();
    ASSERT_TRUE(RunUntilHumanTurn());
    for (int i = 0; i < 40; ++i) application->step();
    look::shoot(*application, writable(), "battle", "first-turn", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Heights, ReversiLook, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::testing
