// The first launch of a new install, driven by touches against the real local server: splash, logo,
// registration, terms of use, title and the opening comic; and the return to the title on the next start.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellJourney.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "lib/extension/view/CustomScrollView.h"
#include "reversi/UserDefault.h"
#include "reversi/scene/system/Splash.h"
#include "reversi/scene/title/Opening.h"
#include "reversi/scene/title/Title.h"
#include "server/LocalServer.h"

namespace {

using reversi::scene::title::Opening;
using reversi::scene::title::Title;
using shell_journey::layerAs;
using testing_support::GameDriver;

constexpr int BOOT_BUDGET = 1200;

// Through splash, logo and registration to the terms, then agree: the title.
void launchToTitle(GameDriver& driver, const std::string& shots) {
    ASSERT_TRUE(driver.waitForScene("Splash", 1));
    shell_journey::screenshot(driver, shots + "-splash");
    ASSERT_TRUE(driver.waitForScene("Logo", BOOT_BUDGET));
    driver.advance(1.2);
    shell_journey::screenshot(driver, shots + "-logo");
    ASSERT_TRUE(driver.waitForScene("TermsOfService", BOOT_BUDGET));
    ASSERT_TRUE(driver.waitForNode("button_agree"));
    driver.advance(0.5);
    shell_journey::screenshot(driver, shots + "-terms");
    ASSERT_TRUE(driver.tap("button_agree"));
    ASSERT_TRUE(driver.waitForScene("Title"));
}

void waitForLoop(GameDriver& driver) {
    ASSERT_TRUE(driver.waitUntil("the title's loop", [&] {
        const Title* title = layerAs<Title>(driver);
        return title && title->getPhase() == Title::E_Phase::Loop;
    }));
}

TEST(FirstLaunchTest, ANewPlayerIsRegisteredAgreesAndReachesTheOpeningComic) {
    testing_support::LogCapture log;
    engine::log::resetMissingCount();
    GameDriver driver(GameDriver::E_Drawing::On);
    ASSERT_TRUE(driver.started());
    launchToTitle(driver, "first-640x960");
    engine::UserDefault& preferences = engine::UserDefault::getInstance();
    EXPECT_TRUE(preferences.getBoolForKey(reversi::UserDefault::KEY_PLAYER_INITIALIZE));
    EXPECT_NE(preferences.getStringForKey(reversi::UserDefault::KEY_UIID, "0"), "0");
    // "service/initialize", "service/start", "player/tutorial/update": one player, registered once.
    EXPECT_EQ(driver.localServer().control().callsCarriedOut(), 3);

    // The opening can be skipped to its loop; "logo_in" takes no touch.
    Title* title = layerAs<Title>(driver);
    ASSERT_TRUE(title);
    ASSERT_TRUE(driver.waitUntil("the opening", [&] { return title->getPhase() == Title::E_Phase::DefaultTimeline; }));
    ASSERT_TRUE(driver.tapAt({320, 480}));
    waitForLoop(driver);
    EXPECT_TRUE(driver.waitForText("i 100000001"));
    driver.advance(0.5);
    shell_journey::screenshot(driver, "first-640x960-title");

    ASSERT_TRUE(driver.tapAt({320, 480}));
    ASSERT_TRUE(driver.waitForScene("Opening"));
    Opening* opening = layerAs<Opening>(driver);
    ASSERT_TRUE(opening);
    // The tutorial's contents are in: the start button shows.
    ASSERT_TRUE(driver.waitUntil("the start button", [&] { return opening->getTask() == Opening::E_TaskId::Ready; }));
    driver.advance(0.5);
    shell_journey::screenshot(driver, "first-640x960-opening");

    // Leafing keeps the pictures of two pages on each side only.
    ASSERT_TRUE(opening->getPageView());
    opening->rotatePageView(10);
    std::vector<int> shown;
    for (const auto& child : opening->getPageView()->getContainer()->getChildren()) shown.push_back(child->getTag());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{8, 9, 10, 11, 12}));

    ASSERT_TRUE(driver.tap("btn_Mx"));
    // TODO(seam): the tutorial battle follows once the battle scene and the tutorial stage's records exist;
    // until then the stage start is asked for and its answer ends the journey here: the stage is not among
    // the sample quests (a refusal), or its local record is missing, or the battle would take over.
    EXPECT_TRUE(driver.waitUntil("the stage start's answer", [&] {
        return log.contains("refused quest/stage/start") ||
               log.contains("the tutorial battle of stage 100000 is ready") || driver.find("DialogOK") != nullptr;
    }));
    EXPECT_EQ(engine::log::missingCount(), 0) << ::testing::PrintToString(shell_journey::misses(log));
}

TEST(FirstLaunchTest, TheNextStartOnlyAnnouncesItselfAndOpensTheTitle) {
    testing_support::LogCapture log;
    engine::log::resetMissingCount();
    GameDriver driver(GameDriver::E_Drawing::On);
    ASSERT_TRUE(driver.started());
    launchToTitle(driver, "second-640x960");
    const int callsBefore = driver.localServer().control().callsCarriedOut();
    // A restart runs the boot chain again on the same install.
    engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene());
    ASSERT_TRUE(driver.waitForScene("Logo", BOOT_BUDGET));
    ASSERT_TRUE(driver.waitForScene("Title", BOOT_BUDGET));
    EXPECT_EQ(driver.localServer().control().callsCarriedOut(), callsBefore + 1) << "\"service/start\" only";
    waitForLoop(driver);
    EXPECT_EQ(engine::log::missingCount(), 0) << ::testing::PrintToString(shell_journey::misses(log));
}

TEST(FirstLaunchTest, ATallerScreenShowsEveryFirstScreen) {
    GameDriver driver(GameDriver::E_Drawing::On, {640, 1138});
    ASSERT_TRUE(driver.started());
    launchToTitle(driver, "first-640x1138");
    waitForLoop(driver);
    driver.advance(0.5);
    shell_journey::screenshot(driver, "first-640x1138-title");
    ASSERT_TRUE(driver.tapAt({320, 480}));
    ASSERT_TRUE(driver.waitForScene("Opening"));
    ASSERT_TRUE(driver.waitForNode("btn_Mx"));
    driver.advance(1.0);
    shell_journey::screenshot(driver, "first-640x1138-opening");
}

} // namespace
