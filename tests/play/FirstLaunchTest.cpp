// The first launch of a new install, driven by touches against the real local server: splash, logo,
// registration, terms of use, title and the opening comic; and the return to the title on the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "ShellJourney.h"
#include "TutorialPlay.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "engine/widgets/Text.h"
#include "lib/extension/view/CustomScrollView.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "reversi/UserDefault.h"
#include "reversi/battle/save/AbstractManage.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "engine/files/FileFault.h"
#include "reversi/battle/save/Result.h"
#include "reversi/scene/system/Splash.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/title/Opening.h"
#include "reversi/scene/title/Title.h"
#include "server/LocalServer.h"

namespace {

bool unsentResultSaved();

using reversi::scene::battle::Reversi;
using reversi::scene::title::Opening;
using reversi::scene::title::Title;
using shell_journey::layerAs;
using shell_journey::scriptImages;
using shell_journey::TutorialPlay;
using testing_support::GameDriver;

class FirstLaunchTest : public shell_journey::JourneyTest {
protected:
    void launchToTitle(const std::string& shots) { shell_journey::launchToTheTitle(driver(), shots); }
    void enterTheTutorialBattle(Reversi*& battle, std::vector<std::string>& shown,
                                const std::function<void()>& beforeTheStart = {}) {
        shell_journey::enterTheTutorialBattle(driver(), battle, shown, beforeTheStart);
    }

    void waitForLoop() { ASSERT_TRUE(shell_journey::waitForTheTitleLoop(driver())); }
};

TEST_F(FirstLaunchTest, ANewPlayerIsRegisteredAgreesAndReachesTheOpeningComic) {
    ASSERT_TRUE(start().started());
    launchToTitle("first-640x960");
    engine::UserDefault& preferences = engine::UserDefault::getInstance();
    EXPECT_TRUE(preferences.getBoolForKey(reversi::UserDefault::KEY_PLAYER_INITIALIZE));
    EXPECT_NE(preferences.getStringForKey(reversi::UserDefault::KEY_UIID, "0"), "0");
    // "service/initialize", "service/start", "player/tutorial/update": one player, registered once.
    EXPECT_EQ(calls(), 3);

    // The opening can be skipped to its loop.
    Title* title = layerAs<Title>(driver());
    ASSERT_TRUE(title);
    ASSERT_TRUE(
        driver().waitUntil("the opening", [&] { return title->getPhase() == Title::E_Phase::DefaultTimeline; }));
    ASSERT_TRUE(driver().tapAt({320, 480}));
    waitForLoop();
    EXPECT_TRUE(driver().waitForText("i 100000001"));
    EXPECT_TRUE(driver().waitForText("v 1.0.0"));
    driver().advance(0.5);
    shell_journey::screenshot(driver(), "first-640x960-title");

    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForScene("Opening"));
    Opening* opening = layerAs<Opening>(driver());
    ASSERT_TRUE(opening);
    // The tutorial's contents are in: the start button shows.
    ASSERT_TRUE(driver().waitUntil("the start button", [&] { return opening->getTask() == Opening::E_TaskId::Ready; }));
    // Every tutorial package arrived, counted as it came.
    const int total = reversi::cdn::ContentsDownloadSingleton::getInstance()->getTotalCount();
    EXPECT_GT(total, 0) << "the sample tutorial packages";
    auto* counter = dynamic_cast<engine::ui::Text*>(driver().find(Opening::COUNTER_NAME));
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->getStringValue(), std::to_string(total) + " / " + std::to_string(total));
    EXPECT_FALSE(counter->isVisible()) << "the counter gives way to the start button";
    driver().advance(0.5);
    shell_journey::screenshot(driver(), "first-640x960-opening");

    // Leafing keeps the pictures of two pages on each side only.
    ASSERT_TRUE(opening->getPageView());
    opening->rotatePageView(10);
    std::vector<int> shown;
    for (const auto& child : opening->getPageView()->getContainer()->getChildren()) shown.push_back(child->getTag());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{8, 9, 10, 11, 12}));

    const int before = calls();
    ASSERT_TRUE(driver().tap("btn_Mx"));
    // The stage start's answer hands the battle over: the fade towards the tutorial battle begins.
    engine::Scene* incoming = nullptr;
    ASSERT_TRUE(driver().waitUntil("the fade into the battle", [&] {
        const auto* fade = dynamic_cast<const engine::TransitionScene*>(driver().scene());
        incoming = fade ? fade->getInScene() : nullptr;
        return incoming != nullptr && incoming->getName() == "Reversi";
    }));
    EXPECT_GE(calls(), before + 1) << "the stage start of the tutorial stage (the background download may follow)";
    ASSERT_FALSE(incoming->getChildren().empty());
    auto* battle = dynamic_cast<reversi::scene::battle::Reversi*>(incoming->getChildren().front().get());
    ASSERT_TRUE(battle);
    EXPECT_TRUE(battle->isTutorial());
    EXPECT_NE(battle->getTutorialObserver(), nullptr) << "the tutorial battle is observed";
}

TEST_F(FirstLaunchTest, TheTutorialBattleIsPlayedByTouchesThroughTheResultAndTheNamingIntoTheFrame) {
    ASSERT_TRUE(start().started());
    Reversi* battle = nullptr;
    std::vector<std::string> shown;
    ASSERT_NO_FATAL_FAILURE(enterTheTutorialBattle(battle, shown));
    TutorialPlay play(driver(), "first-640x960");
    ASSERT_NO_FATAL_FAILURE(play.toTheEnd(battle, TutorialPlay::FIRST));
    EXPECT_EQ(shown, scriptImages());
    EXPECT_TRUE(play.refusedWhileConstrained) << "a put was tried and refused while the skill guide stood";
    EXPECT_FALSE(unsentResultSaved()) << "the tutorial battle writes no result set";

    // The result: the rewards are tapped through, then OK, the closing page and the naming.
    ASSERT_NO_FATAL_FAILURE(play.throughTheResult());
    shell_journey::screenshot(driver(), "first-640x960-tutorial-clear");
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitForText("名前入力"));
    driver().advance(DIALOG_OPENING_SECONDS);
    shell_journey::screenshot(driver(), "first-640x960-naming");
    const int before = calls();
    ASSERT_TRUE(driver().tap("ok"));
    ASSERT_TRUE(driver().waitUntil(
        "the frame", [&] { return layerAs<reversi::scene::frame::BaseFrame>(driver()); }, BOOT_BUDGET * 2));
    EXPECT_GE(calls(), before + 1) << "\"player/main/rename\"";
    auto* self = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    ASSERT_TRUE(self);
    EXPECT_EQ(self->getTutorialScene(), 10);
    EXPECT_FALSE(self->getNickName().empty());
}

// A player who uses each skill as soon as it is ready, before any guide asks: the buff of an earlier use may
// still stand when the skill guide readies the leading unit's skill again, and the battle still goes through.
TEST_F(FirstLaunchTest, SkillsUsedBeforeTheGuideAsksLeaveTheScriptWholeAndTheBattleOpen) {
    ASSERT_TRUE(start().started());
    Reversi* battle = nullptr;
    std::vector<std::string> shown;
    ASSERT_NO_FATAL_FAILURE(enterTheTutorialBattle(battle, shown));
    TutorialPlay play(driver(), "eager-640x960");
    play.eagerSkill = true;
    ASSERT_NO_FATAL_FAILURE(play.toTheEnd(battle, TutorialPlay::FIRST));
    EXPECT_GT(play.eagerSkills, 0) << "skills were used before the guide";
    EXPECT_EQ(shown, scriptImages());
}

// Back to the title while the rest of the contents still comes in behind the tutorial battle: the pass goes on
// without the screen that started it, nothing breaks, and it counts as done only once its last file is in.
TEST_F(FirstLaunchTest, ReturningToTheTitleDuringTheBackgroundDownloadNeitherCrashesNorMarksItDoneEarly) {
    using reversi::cdn::ContentsDownloadSingleton;
    ASSERT_TRUE(start().started());
    const auto passDone = [] { return engine::UserDefault::getInstance().getIntegerForKey("cdn_version_0", 0) != 0; };
    // A slow line: each package takes seconds, longer than the way back to the title.
    constexpr auto SLOW_LINE = std::chrono::milliseconds(8000);
    Reversi* battle = nullptr;
    std::vector<std::string> shown;
    ASSERT_NO_FATAL_FAILURE(
        enterTheTutorialBattle(battle, shown, [&] { driver().localServer().control().setContentDelay(SLOW_LINE); }));
    ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    ASSERT_TRUE(driver().settle([&] { return client->getRunningCount() > 0; }))
        << "the background pass runs: state " << client->getState() << ", " << client->getTotalCount() << " files";

    // The restart of an error dialog: the boot runs again up to the title.
    engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene());
    ASSERT_TRUE(driver().settle([&] { return layerAs<Title>(driver()) != nullptr; }));
    waitForLoop();
    EXPECT_EQ(client->getState(), ContentsDownloadSingleton::Downloading);
    EXPECT_LT(client->getSucceededCount(), client->getTotalCount());
    EXPECT_FALSE(passDone());

    driver().localServer().control().setContentDelay({});
    ASSERT_TRUE(driver().settle([&] { return client->getState() != ContentsDownloadSingleton::Downloading; },
                                std::chrono::seconds(60)));
    EXPECT_EQ(client->getState(), ContentsDownloadSingleton::Finished);
    EXPECT_EQ(client->getSucceededCount(), client->getTotalCount());
    EXPECT_TRUE(passDone()) << "every file of the pass is in";
    EXPECT_NE(layerAs<Title>(driver()), nullptr) << "the title stays, with no dialog of the pass over it";
}

// Whichever legal squares a player picks, the script comes whole and in order.
TEST_F(FirstLaunchTest, OnATallerScreenTheScriptComesInOrderWhenTheLastLegalSquaresArePicked) {
    ASSERT_TRUE(start({640, 1138}).started());
    Reversi* battle = nullptr;
    std::vector<std::string> shown;
    ASSERT_NO_FATAL_FAILURE(enterTheTutorialBattle(battle, shown));
    TutorialPlay play(driver(), "first-640x1138");
    ASSERT_NO_FATAL_FAILURE(play.toTheEnd(battle, TutorialPlay::LAST));
    EXPECT_EQ(shown, scriptImages());
    ASSERT_NO_FATAL_FAILURE(play.throughTheResult());
    shell_journey::screenshot(driver(), "first-640x1138-tutorial-clear");
}

TEST_F(FirstLaunchTest, TheNextStartOnlyAnnouncesItselfAndOpensTheTitle) {
    ASSERT_TRUE(start().started());
    launchToTitle("second-640x960");
    const int before = calls();
    // A restart runs the boot chain again on the same install.
    engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene());
    ASSERT_TRUE(driver().waitForScene("Logo", BOOT_BUDGET));
    ASSERT_TRUE(driver().waitForScene("Title", BOOT_BUDGET));
    EXPECT_EQ(calls(), before + 1) << "\"service/start\" only";
    waitForLoop();
}

// A finished battle whose result the server has not accepted, as the battle scene leaves it.
void saveUnsentResult() {
    reversi::battle::save::ControllerSingleton* saves = reversi::battle::save::ControllerSingleton::GetInstance();
    ASSERT_TRUE(saves->Load(1, reversi::battle::save::ControllerSingleton::E_Type::Result));
    ASSERT_TRUE(saves->GetCurrent()->Save(reversi::battle::save::Result::StageFinishData,
                                          std::string("\x95\x01\x02\x03\xa0\xc2", 6)));
    ASSERT_TRUE(saves->GetCurrent()->SaveGeneralInformation());
}

// An interrupted battle: every listed slot written, as a turn start leaves it.
void saveInterruptedBattle() {
    reversi::battle::save::ControllerSingleton* saves = reversi::battle::save::ControllerSingleton::GetInstance();
    ASSERT_TRUE(saves->Load(1, reversi::battle::save::ControllerSingleton::E_Type::Battle));
    reversi::battle::save::AbstractManage* set = saves->GetCurrent();
    for (const auto& [slot, file] : set->GetGeneralInformation().fileList)
        ASSERT_TRUE(set->Save(slot, std::string("\x90", 1))) << slot;
    ASSERT_TRUE(set->SaveGeneralInformation());
}

bool interruptedBattleSaved() {
    reversi::battle::save::ControllerSingleton* saves = reversi::battle::save::ControllerSingleton::GetInstance();
    saves->Load(1, reversi::battle::save::ControllerSingleton::E_Type::Battle);
    return saves->GetCurrent() && saves->GetCurrent()->HasInterruptionFileExist();
}

bool unsentResultSaved() {
    reversi::battle::save::ControllerSingleton* saves = reversi::battle::save::ControllerSingleton::GetInstance();
    saves->Load(1, reversi::battle::save::ControllerSingleton::E_Type::Result);
    return saves->GetCurrent() && saves->GetCurrent()->HasInterruptionFileExist();
}

// A maintenance announced by the last answer, as the title finds it in the cache.
void cacheMaintenanceNotice() {
    lib::orm::GameDataManager* manager = lib::orm::GameDataManager::GetInstance();
    ASSERT_TRUE(manager->GetMServiceSetting());
    auto notice = std::make_unique<lib::orm::MServiceSetting>(*manager->GetMServiceSetting());
    notice->setMaintenanceStatus(1);
    lib::orm::GameDataManager::Rows rows;
    rows.push_back(std::move(notice));
    manager->SetTempOrmData("m_service_setting", std::move(rows));
}

TEST_F(FirstLaunchTest, AfterAMaintenanceCheckTheUnsentResultIsStillOfferedAndDecliningDiscardsIt) {
    ASSERT_TRUE(start().started());
    launchToTitle("resume");
    waitForLoop();
    saveUnsentResult();
    cacheMaintenanceNotice();
    const int before = calls();
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForText(
        "中断データがあります。再開しますか？\nいいえを選択した場合は中断データが\n破棄されますのでご注意ください。"));
    EXPECT_EQ(calls(), before + 1) << "the maintenance was checked again with \"service/start\"";
    EXPECT_TRUE(unsentResultSaved()) << "nothing is discarded before the player answers";
    driver().advance(DIALOG_OPENING_SECONDS);
    shell_journey::screenshot(driver(), "resume-offer");
    ASSERT_TRUE(driver().tap("cancel"));
    ASSERT_TRUE(driver().waitForScene("Opening"));
    EXPECT_FALSE(unsentResultSaved());
}

TEST_F(FirstLaunchTest, WithBothSetsSavedTheBattleIsOfferedAndDecliningDiscardsBoth) {
    ASSERT_TRUE(start().started());
    launchToTitle("resume-both");
    waitForLoop();
    saveUnsentResult();
    saveInterruptedBattle();
    ASSERT_TRUE(interruptedBattleSaved());
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForText(
        "中断データがあります。再開しますか？\nいいえを選択した場合は中断データが\n破棄されますのでご注意ください。"));
    EXPECT_EQ(layerAs<Title>(driver())->getResumable(), Title::E_Resumable::Battle);
    ASSERT_TRUE(tapInDialog("cancel"));
    ASSERT_TRUE(driver().waitForScene("Opening"));
    EXPECT_FALSE(interruptedBattleSaved());
    EXPECT_FALSE(unsentResultSaved());
}

// The next turn's save failed at its second file: the first is new, the rest and the list are the old turn's.
TEST_F(FirstLaunchTest, ASetCutShortByAFailedSaveIsNotOfferedAndTheTitleGoesOn) {
    ASSERT_TRUE(start().started());
    launchToTitle("resume-cut");
    waitForLoop();
    saveInterruptedBattle();
    reversi::battle::save::AbstractManage* set =
        reversi::battle::save::ControllerSingleton::GetInstance()->GetCurrent();
    constexpr int SECOND_FILE_OPENS = 4;
    engine::filefault::arm(SECOND_FILE_OPENS, engine::filefault::E_Fault::Fail);
    bool saved = true;
    for (const auto& [slot, file] : set->GetGeneralInformation().fileList)
        saved = set->Save(slot, std::string("\x91", 1)) && saved;
    saved = set->SaveGeneralInformation() && saved;
    engine::filefault::disarm();
    ASSERT_FALSE(saved);
    EXPECT_FALSE(interruptedBattleSaved());

    // An offer would hold the title until answered: one touch goes on to the opening comic.
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForScene("Opening"));
}

TEST_F(FirstLaunchTest, ATallerScreenShowsEveryFirstScreen) {
    ASSERT_TRUE(start({640, 1138}).started());
    launchToTitle("first-640x1138");
    waitForLoop();
    driver().advance(0.5);
    shell_journey::screenshot(driver(), "first-640x1138-title");
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForScene("Opening"));
    ASSERT_TRUE(driver().waitForNode("btn_Mx"));
    driver().advance(1.0);
    shell_journey::screenshot(driver(), "first-640x1138-opening");
}

TEST_F(FirstLaunchTest, ATallerScreenShowsTheDeviceChange) {
    ASSERT_TRUE(start({640, 1138}).started());
    ASSERT_TRUE(driver().waitForScene("TermsOfService", BOOT_BUDGET));
    ASSERT_TRUE(driver().waitForNode("button_model_change"));
    driver().advance(DIALOG_OPENING_SECONDS);
    ASSERT_TRUE(driver().tap("button_model_change"));
    ASSERT_TRUE(driver().waitForScene("ChangeDevice"));
    ASSERT_TRUE(driver().waitForNode("edit_user_id"));
    driver().advance(DIALOG_OPENING_SECONDS);
    shell_journey::screenshot(driver(), "device-change-640x1138");
    // The boxes moved up with the dialog they sit in.
    ASSERT_TRUE(driver().tap("edit_user_id"));
    ASSERT_TRUE(driver().type("123"));
}

} // namespace
