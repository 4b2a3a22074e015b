// Starting the game again on an install that has a player: where the start goes on by the player's progress,
// what the returning player's start asks of the server, and the opening comic's download when a package
// arrives spoilt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellJourney.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "reversi/UserDefault.h"
#include "reversi/cdn/CdnError.h"
#include "reversi/scene/cdn/layer/ContentsDownload.h"
#include "reversi/scene/system/Splash.h"
#include "reversi/scene/title/Opening.h"
#include "reversi/scene/title/Title.h"
#include "server/LocalServer.h"

namespace {

using reversi::scene::title::Opening;
using reversi::scene::title::Title;
using shell_journey::layerAs;
using Categories = std::vector<std::string>;
using testing_support::GameDriver;

// Every page of the menu tutorial and the announcements' first showing seen.
constexpr int MENU_TUTORIAL_SEEN = 32 | 64 | 128;

class ShellRelaunchTest : public shell_journey::JourneyTest {
protected:
    // The boot chain again on the same install, as the next start of the program runs it.
    void relaunch() { engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene()); }

    ::testing::AssertionResult toTheLoop() { return shell_journey::waitForTheTitleLoop(driver()); }
    // The stored content version of a situation (1 the tutorial, 0 the rest, -1 both).
    static int storedContentVersion(int situation) {
        return engine::UserDefault::getInstance().getIntegerForKey(
            std::string(reversi::UserDefault::KEY_CDN_VERSION) + std::to_string(situation), 0);
    }
    // The one "service/contents" since `mark`, as "cdn,situation_type".
    std::string contentsAskedSince(int mark) {
        std::string asked;
        for (const server::CarriedOutCall& call : callsSince(mark))
            if (call.category == "service/contents")
                asked += (asked.empty() ? "" : " ") + call.field("cdn") + "," + call.field("situation_type");
        return asked;
    }
};

TEST_F(ShellRelaunchTest, ARestartGoesOnAtTheTermsBeforeTheAgreementAndAtTheTitleAfterIt) {
    ASSERT_NE(registerToTheTitle(GameDriver::DESIGN_HEIGHT), 0);
    const struct {
        int tutorialScene;
        const char* next;
    } starts[] = {{0, "TermsOfService"}, {9, "Title"}, {1, "Title"}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.tutorialScene);
        setPlayerColumn("tutorial_scene", start.tutorialScene);
        const int mark = calls();
        relaunch();
        ASSERT_TRUE(driver().waitForScene("Logo", BOOT_BUDGET));
        ASSERT_TRUE(driver().waitForScene(start.next, BOOT_BUDGET));
        EXPECT_EQ(categoriesSince(mark), Categories{"service/start"});
    }
    // Still in the tutorial: the title leads to the comic and its download, not to the start-up.
    ASSERT_TRUE(toTheLoop());
    const int mark = calls();
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForScene("Opening"));
    ASSERT_TRUE(driver().waitUntil("the tutorial's packages", [&] {
        const Opening* opening = layerAs<Opening>(driver());
        return opening && opening->getTask() == Opening::E_TaskId::Ready;
    }));
    EXPECT_EQ(contentsAskedSince(mark), "0,1");
}

TEST_F(ShellRelaunchTest, AReturningPlayerAnnouncesItselfOnlyAndStartsUpWithTheStoredContentVersion) {
    ASSERT_NE(registerToTheTitle(GameDriver::DESIGN_HEIGHT), 0);
    setPlayerColumn("tutorial_scene", TUTORIAL_COMPLETE);
    setPlayerColumn("tutorial_disped", MENU_TUTORIAL_SEEN);

    int mark = calls();
    relaunch();
    ASSERT_TRUE(driver().waitForScene("Logo", BOOT_BUDGET));
    ASSERT_TRUE(toTheLoop());
    EXPECT_EQ(categoriesSince(mark), Categories{"service/start"});
    mark = calls();
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForScene("StartUp"));
    // Nothing stored yet for the whole set: every package is due, and the progress dialog counts them.
    ASSERT_TRUE(driver().waitForText("リソース更新中･･･", BOOT_BUDGET));
    ASSERT_TRUE(driver().waitForScene("BaseFrame", BOOT_BUDGET));
    EXPECT_EQ(categoriesSince(mark), Categories{"service/contents"}) << "the frame opens on what the start brought";
    EXPECT_EQ(contentsAskedSince(mark), "0,-1");
    EXPECT_EQ(storedContentVersion(-1), 1);

    // The next start asks with the version it stored and, with nothing due, shows no progress.
    mark = calls();
    relaunch();
    ASSERT_TRUE(driver().waitForScene("Logo", BOOT_BUDGET));
    ASSERT_TRUE(toTheLoop());
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForScene("StartUp"));
    bool gaugeShown = false;
    ASSERT_TRUE(driver().waitUntil("the frame", [&] {
        gaugeShown = gaugeShown || driver().find(reversi::scene::cdn::layer::ContentsDownload::GAUGE_NAME);
        const engine::Scene* running = driver().scene();
        return running && !running->isTransition() && running->getName() == "BaseFrame";
    }));
    EXPECT_FALSE(gaugeShown);
    EXPECT_EQ(contentsAskedSince(mark), "1,-1");
}

TEST_F(ShellRelaunchTest, ASpoiltTutorialPackageLeadsBackToTheTitleStoresNoVersionAndTheNextTrySucceeds) {
    ASSERT_NE(registerToTheTitle(GameDriver::DESIGN_HEIGHT), 0);
    ASSERT_TRUE(toTheLoop());
    driver().localServer().control().corruptNextContentFile();
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForScene("Opening"));
    ASSERT_TRUE(driver().waitForText(reversi::cdn::CdnError::DIALOG_TITLE, BOOT_BUDGET));
    EXPECT_EQ(storedContentVersion(1), 0);
    Opening* opening = layerAs<Opening>(driver());
    ASSERT_TRUE(opening);
    EXPECT_NE(opening->getTask(), Opening::E_TaskId::Ready) << "no start button over a broken download";
    driver().advance(DIALOG_OPENING_SECONDS);
    shell_journey::screenshot(driver(), "tutorial-download-error");
    ASSERT_TRUE(driver().tap("ok"));
    ASSERT_TRUE(driver().waitForScene("Title", BOOT_BUDGET));
    EXPECT_EQ(storedContentVersion(1), 0);

    ASSERT_TRUE(toTheLoop());
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForScene("Opening"));
    ASSERT_TRUE(driver().waitUntil("the start button", [&] {
        opening = layerAs<Opening>(driver());
        return opening && opening->getTask() == Opening::E_TaskId::Ready;
    }));
    EXPECT_EQ(storedContentVersion(1), 1);
}

TEST_F(ShellRelaunchTest, AFailedRetryOfTheTutorialStartLeavesTheStartButtonFreeToTapAgain) {
    ASSERT_NE(registerToTheTitle(GameDriver::DESIGN_HEIGHT), 0);
    ASSERT_TRUE(toTheLoop());
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitUntil("the start button", [&] {
        const Opening* opening = layerAs<Opening>(driver());
        return opening && opening->getTask() == Opening::E_TaskId::Ready;
    }));
    driver().advance(0.5);
    // The stage start's answer is lost; the retry's answer cannot be trusted.
    driver().localServer().control().dropNextAnswer();
    ASSERT_TRUE(driver().tap("btn_Mx"));
    ASSERT_TRUE(driver().waitForText("リトライ", BOOT_BUDGET));
    driver().localServer().control().corruptNextAnswer();
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(
        driver().waitUntil("the refusal", [&] { return driver().find("ok") && !driver().find("label_connecting"); }));
    ASSERT_TRUE(tapInDialog("ok"));
    driver().advance(0.5);
    // The retry's wait cover went with its answer: nothing lies over the button.
    ASSERT_TRUE(driver().waitForScene("Opening", 1));
    ASSERT_TRUE(driver().tap("btn_Mx"));
    EXPECT_TRUE(driver().waitForScene("Reversi", BOOT_BUDGET));
}

} // namespace
