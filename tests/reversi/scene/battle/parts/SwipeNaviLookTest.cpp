// The tutorial's swipe hint over a board-coloured screen at both design heights, saved to be looked at: the
// finger must stand out at full strength while it swipes.
#include <gtest/gtest.h>

#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/battle/parts/SwipeNavi.h"
#include "support/LogCapture.h"

namespace reversi::scene::battle::parts::testing {
namespace {

constexpr float BOARD_HEIGHT = 576;
const engine::Color4B BOARD_GREEN{38, 120, 64, 255};

class Stage : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(BOARD_GREEN, look::WIDTH, BOARD_HEIGHT));
        navi = std::make_unique<SwipeNavi>(scene);
        navi->attachSwipeNavi();
        engine::Director::instance().runWithScene(scene);
        return true;
    }
    std::unique_ptr<SwipeNavi> navi;
};

class SwipeNaviLookTest : public look::ScreenLook {};

TEST_P(SwipeNaviLookTest, TheFingerSwipesUpAtFullStrength) {
    prepare(std::string(SwipeNavi::DIRECTORY) + SwipeNavi::FILE);
    if (IsSkipped()) return;
    testing_support::LogCapture log;
    auto game = std::make_unique<Stage>();
    Stage* stage = game.get();
    // Most of a second in: the finger is halfway up, the trail and the arrow lit.
    shootGame(std::move(game), "tutorial", "swipe-guide", 40);
    if (IsSkipped()) return;
    engine::Node* navi = stage->navi->getNavi();
    ASSERT_TRUE(navi);
    engine::Node* hand = navi->getChildByName("hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->getOpacity(), 255);
    EXPECT_GT(hand->getPositionY(), 240) << "it moves up";
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("missing"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Heights, SwipeNaviLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::parts::testing
