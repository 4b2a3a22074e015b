// Draws a multiplayer battle at both design heights, to be looked at: the other player's turn with its
// banner and this player's forecast badge, and the dialog of a player who left.
#include "reversi/scene/battle/ReversiMultiStage.h"

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "reversi/scene/OffscreenLook.h"

namespace reversi::scene::battle::testing {
namespace {

constexpr int64_t SELF = 77;
constexpr int64_t OTHER = 88;

class EmptyScene : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene.get());
        return true;
    }
    engine::RefPtr<engine::Scene> scene;
};

class ReversiMultiLook : public ReversiMultiStage, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        ReversiMultiStage::SetUp();
        SendMultiUnits();
        SendSavingPlayer(true);
    }
    void TearDown() override {
        reversi = nullptr;
        application.reset();
        look::resetEngine();
        ReversiMultiStage::TearDown();
    }
    void Launch() {
        const float height = GetParam();
        look::prepareDesign(height);
        native::PreferenceSingleton::GetInstance()->window.screenType = height > 1100 ? 5 : 1;
        engine::FileUtils::getInstance().setSearchPaths({writable(), std::string(MQ_ASSETS_DIR) + "/"});
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(height);
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        auto delegate = std::make_unique<EmptyScene>();
        EmptyScene* game = delegate.get();
        application = std::make_unique<engine::Application>(std::move(delegate), engine::E_RunMode::Offscreen,
                                                            std::move(display));
        ASSERT_TRUE(application->launch());
        application->step();
        StartIn(game->scene.get(), MultiStart(true, SELF, OTHER));
    }
    void Shoot(const std::string& what) { look::shoot(*application, writable(), "multi-battle", what, GetParam()); }

    std::unique_ptr<engine::Application> application;
};

TEST_P(ReversiMultiLook, TheOtherPlayersTurnWithItsBannerAndAForecastThenADeparture) {
    Launch();
    ASSERT_TRUE(RunUntilTurnOf(SELF));
    man()->SetSelectPoint(FirstMove());
    ASSERT_TRUE(RunUntilTurnOf(OTHER));
    const console::board::cell::Point forecast = FirstMove();
    Feed(R"({"status":1,"method":7002,"target_t_player_main_id":77,"select_x":)" + std::to_string(forecast.x) +
         ",\"select_y\":" + std::to_string(forecast.y) +
         ",\"send_turn\":" + std::to_string(mode()->GetBoard()->GetTurnCount()) + "}");
    for (int i = 0; i < 20; ++i) application->step();
    Shoot("other-turn");
    Feed(R"({"status":1,"method":10001,"t_player_main_id":88})");
    for (int i = 0; i < 40; ++i) application->step();
    Shoot("guest-left");
}

INSTANTIATE_TEST_SUITE_P(Heights, ReversiMultiLook, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::testing
