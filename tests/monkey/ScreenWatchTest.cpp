// The watch tells a screen that cannot be left from one that only takes the right touch.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <ostream>

#include "MonkeyPlayer.h"
#include "MonkeyRun.h"
#include "ScreenWatch.h"
#include "engine/core/Application.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TouchGroup.h"
#include "support/GameDriver.h"

namespace {

using monkey::MonkeyAction;
using E_Kind = MonkeyAction::E_Kind;

// A screen whose full-screen layer takes every touch and does nothing with it, and which ignores the back key.
engine::Scene* dead() {
    engine::Scene* scene = engine::Scene::create();
    engine::Node* cover = engine::Node::create();
    scene->addChild(cover);
    engine::TouchListener* swallower = engine::TouchListener::create();
    // Swallowing works only together with the claim in onBegan: returning true takes the touch,
    // and the flag then keeps it from other listeners.
    swallower->setSwallowTouches(true);
    swallower->onBegan = [](engine::Touch&) { return true; };
    engine::Director::instance().getTouchDispatcher().addListener(swallower, 0, cover);
    return scene;
}

// A screen left only by one small button in a corner.
engine::Scene* oneWayOut() {
    engine::Scene* scene = engine::Scene::create();
    engine::ui::TouchGroup* group = engine::ui::TouchGroup::create();
    engine::ui::Layout* button = engine::ui::Layout::create();
    button->setContentSize({40, 40});
    button->setPosition({10, 10});
    button->setTouchEnabled(true);
    button->addTouchEventListener([](engine::Ref*, engine::ui::E_TouchEventType type) {
        // Only Ended replaces the scene, so a press alone changes nothing; whoever tries this
        // button has to release on it too.
        if (type == engine::ui::E_TouchEventType::Ended)
            engine::Director::instance().replaceScene(engine::Scene::create());
    });
    group->addWidget(button);
    scene->addChild(group);
    return scene;
}

// Launches the game straight into one scene. The maker is kept as a function pointer and called
// only at launch, since dead() registers a listener with the director while it builds.
class OneScene : public engine::ApplicationDelegate {
public:
    explicit OneScene(engine::Scene* (*make)()) : make_(make) {}
    bool applicationDidFinishLaunching() override {
        engine::Director::instance().runWithScene(make_());
        return true;
    }

private:
    engine::Scene* (*make_)();
};

// `leaves` is what tryToLeave must return. `name` ends up in the log's file name and in the test's
// name, so it has to be unique and made of letters and digits.
struct WatchCase {
    const char* name;
    engine::Scene* (*make)();
    bool leaves;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WatchCase; without it a failure would print the struct's raw bytes.
void PrintTo(const WatchCase& screen, std::ostream* out) { *out << screen.name; }

class ScreenWatchTest : public ::testing::TestWithParam<WatchCase> {};

TEST_P(ScreenWatchTest, AScreenStandingStillIsTriedAndOnlyADeadOneCannotBeLeft) {
    testing_support::GameDriver driver(std::make_unique<OneScene>(GetParam().make));
    ASSERT_TRUE(driver.started());
    monkey::MonkeyPlayer player(driver, 1, fmt::format("{}/watch-{}.log", monkey::artifactFolder(), GetParam().name));
    // These scenes ask nothing of a network, so the last round need not spend its default 30 real
    // seconds waiting.
    monkey::ScreenWatch watch(std::chrono::seconds(0));
    bool still = watch.standsStill(player, driver.scene());
    // Touches in the middle change nothing on either screen.
    while (!still && player.gameSeconds() < 2 * monkey::ScreenWatch::STILL_SECONDS) {
        player.perform(MonkeyAction{.kind = E_Kind::Tap, .from = {320, 480}});
        // The frames move on the game time that both the watch and the loop count. At 180 game
        // seconds, twice STILL_SECONDS, the loop gives up and the assertion below fails instead of
        // the test hanging.
        player.perform(MonkeyAction{.kind = E_Kind::Wait, .frames = 60});
        still = watch.standsStill(player, driver.scene());
    }
    ASSERT_TRUE(still);
    // Catches a watch that calls a screen still too early, before 90 game seconds.
    EXPECT_GE(player.gameSeconds(), monkey::ScreenWatch::STILL_SECONDS);
    EXPECT_EQ(watch.tryToLeave(player, driver), GetParam().leaves) << player.recentLog();
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenWatchTest,
                         ::testing::Values(WatchCase{"dead", dead, false}, WatchCase{"oneWayOut", oneWayOut, true}),
                         [](const auto& screen) { return std::string(screen.param.name); });

} // namespace
