/*
 * Starts the StartingDelegate through a GameDriver and checks that its scene appears, that its
 * message is shown and that the design resolution is 640 by 960.
 */
#include <gtest/gtest.h>

#include "app/StartingDelegate.h"
#include "engine/scene/Director.h"
#include "support/GameDriver.h"

namespace app {
namespace {

TEST(StartingSceneTest, TheProgramSaysTheGameIsStarting) {
    testing_support::GameDriver driver(std::make_unique<StartingDelegate>());
    ASSERT_TRUE(driver.started());
    EXPECT_TRUE(driver.waitForScene(StartingDelegate::SCENE_NAME, 1));
    EXPECT_TRUE(driver.waitForText("The game is starting", 1));
    EXPECT_EQ(engine::Director::instance().getDesignResolutionSize(), (engine::Size{640, 960}));
}

} // namespace
} // namespace app
