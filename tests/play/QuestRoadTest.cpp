// A normal quest played by touches against the game's own local server, from the main menu's quest top
// through the area, the stage, the assistor and the deck into the battle, and back by every back step.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <ctime>
#include <string>
#include <typeinfo>
#include <vector>

#include "QuestPlay.h"
#include "ShellJourney.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/scene/SceneHelper.h"
#include "device/webview/DesktopWebView.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/scene/battle/parts/Cell.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/quest/Area.h"
#include "reversi/scene/frame/contents/quest/Stage.h"
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"
#include "reversi/scene/frame/contents/quest/modal/SelectDeck.h"
#include "reversi/scene/quest/StageFinish.h"
#include "reversi/scene/system/Splash.h"
#include "reversi/scene/title/Title.h"
#include "server/LocalServer.h"
#include "support/NodeTree.h"

namespace {

using reversi::scene::battle::Reversi;
using reversi::scene::frame::contents::quest::Area;
using reversi::scene::frame::contents::quest::Stage;
using reversi::scene::frame::contents::quest::modal::SelectAssistor;
using reversi::scene::frame::contents::quest::modal::SelectDeck;
using reversi::scene::quest::StageFinish;
using reversi::scene::title::Title;
using shell_journey::layerAs;
using testing_support::GameDriver;

// Every page of the menu's tutorials and of the quest top's first visits, seen.
constexpr unsigned ALL_TUTORIAL_PAGES = 0xffff;
constexpr int MENU_BUDGET = 3600;
constexpr std::int64_t STAGE_STAMINA = 3;
constexpr std::int64_t STAMINA_LEFT = 4;

class QuestRoad : public shell_journey::JourneyTest,
                  public shell_journey::QuestPlay,
                  public ::testing::WithParamInterface<float> {
protected:
    // A player past the tutorial, registered on the title, then in the main menu on its quest top.
    void reachQuestTop() {
        playerId = registerPastTheTutorial(GetParam(), ALL_TUTORIAL_PAGES);
        ASSERT_NE(playerId, 0);
        attach(driver(), "640x" + std::to_string(static_cast<int>(GetParam())));
        // The next start reads the player anew.
        engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene());
        ASSERT_TRUE(driver().waitForScene("Logo", BOOT_BUDGET));
        ASSERT_TRUE(driver().waitForScene("Title", BOOT_BUDGET));
        ASSERT_TRUE(shell_journey::waitForTheTitleLoop(driver()));
        ASSERT_TRUE(driver().tapAt({320, 480}));
        ASSERT_TRUE(driver().waitUntil(
            "the main menu", [&] { return layerAs<reversi::scene::frame::BaseFrame>(driver()) != nullptr; },
            MENU_BUDGET));
        ASSERT_TRUE(driver().waitForNode("button_play_solo", MENU_BUDGET));
        // The day's first visit opens the announcements; their close link closes them.
        device::webview::DesktopWebView& web = device::webview::DesktopWebView::instance();
        ASSERT_TRUE(driver().waitUntil("the announcements", [&] { return web.isShown(); }));
        ASSERT_TRUE(driver().waitForText("Close"));
        driver().advance(DIALOG_OPENING_SECONDS);
        shoot("announcements");
        web.tapLink("native://close");
        ASSERT_TRUE(driver().waitUntil("the announcements closed", [&] { return !web.isShown(); }));
        driver().advance(1.0);
        shoot("quest-top");
    }

    std::unique_ptr<SQLite::Database> database() { return shell_journey::serverDatabase(driver()); }
    std::int64_t stamina() {
        auto db = database();
        SQLite::Statement query(*db, "SELECT life_point FROM player WHERE id = ?");
        query.bind(1, playerId);
        return query.executeStep() ? query.getColumn(0).getInt64() : -1;
    }

    // The player's gold on the server.
    std::int64_t gold() {
        auto db = database();
        SQLite::Statement query(*db, "SELECT gold FROM player WHERE id = ?");
        query.bind(1, playerId);
        return query.executeStep() ? query.getColumn(0).getInt64() : -1;
    }
    // The server's books as if the player had `life` stamina `seconds` ago and had waited since (the battle
    // took real time, in which the stamina came back already).
    void setStaminaAgo(std::int64_t life, std::int64_t seconds) {
        auto db = database();
        SQLite::Statement spend(*db, "UPDATE player SET life_point = ? WHERE id = ?");
        spend.bind(1, life);
        spend.bind(2, playerId);
        spend.exec();
        SQLite::Statement clock(*db, "INSERT OR REPLACE INTO life_point_clock (player_id, since) VALUES (?, ?)");
        clock.bind(1, playerId);
        clock.bind(2, static_cast<std::int64_t>(std::time(nullptr)) - seconds);
        clock.exec();
    }
    static bool shown(engine::Node* root, const char* name) {
        engine::Node* node = testing_support::findByName(root, name);
        return node && node->isVisible();
    }
    // The title of a new start of the game: the boot runs again and the save sets are read from disk.
    void restartToTheTitle() {
        engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene());
        ASSERT_TRUE(driver().waitForScene("Logo", BOOT_BUDGET));
        reversi::battle::save::ControllerSingleton::Destroy();
        ASSERT_TRUE(driver().waitForScene("Title", BOOT_BUDGET));
        ASSERT_TRUE(shell_journey::waitForTheTitleLoop(driver()));
    }

    std::int64_t playerId = 0;
};

TEST_P(QuestRoad, FromTheQuestTopToTheBattleAndBackByEveryBackStep) {
    reachQuestTop();
    const std::int64_t before = stamina();
    // The top, the areas and back, by button and by the back key.
    for (bool byKey : {false, true}) {
        ASSERT_TRUE(driver().tap("button_play_solo"));
        ASSERT_TRUE(waitForList<Area>("label_area_list"));
        if (!byKey) {
            driver().advance(SLIDE_SECONDS);
            shoot("areas");
            ASSERT_TRUE(tapBack<Area>());
        } else {
            driver().advance(SLIDE_SECONDS);
            driver().pressBack();
        }
        ASSERT_TRUE(driver().waitForNode("button_play_solo")) << (byKey ? "back key" : "button");
        driver().advance(SLIDE_SECONDS);
    }
    // An area's stages and back.
    ASSERT_TRUE(driver().tap("button_play_solo"));
    for (bool byKey : {false, true}) {
        ASSERT_TRUE(tapItem<Area>("label_area_list", 0, {100, 85}));
        ASSERT_TRUE(waitForList<Stage>("label_area_list"));
        if (!byKey) {
            driver().advance(SLIDE_SECONDS);
            shoot("stages");
            ASSERT_TRUE(tapBack<Stage>());
        } else {
            driver().advance(SLIDE_SECONDS);
            driver().pressBack();
        }
        ASSERT_TRUE(waitForList<Area>("label_area_list")) << (byKey ? "back key" : "button");
    }
    ASSERT_TRUE(tapItem<Area>("label_area_list", 0, {100, 85}));
    // A stage's assistors and back to the stages.
    for (bool byKey : {false, true}) {
        ASSERT_TRUE(tapItem<Stage>("label_area_list", 0, {100, 85}));
        ASSERT_TRUE(waitForList<SelectAssistor>("label_name"));
        if (!byKey) {
            driver().advance(SLIDE_SECONDS);
            shoot("assistors");
            ASSERT_TRUE(tapBack<SelectAssistor>("button_back_base"));
        } else {
            driver().advance(SLIDE_SECONDS);
            driver().pressBack();
        }
        ASSERT_TRUE(driver().waitUntil("the stages again", [&] { return !screen<SelectAssistor>(); }));
    }
    // An assistor, the decks and back to the assistors.
    ASSERT_TRUE(tapItem<Stage>("label_area_list", 0, {100, 85}));
    for (bool byKey : {false, true}) {
        ASSERT_TRUE(tapItem<SelectAssistor>("label_name", 0, {400, 100}));
        ASSERT_TRUE(driver().waitForNode("image_decide_button"));
        driver().advance(SLIDE_SECONDS);
        if (!byKey) {
            shoot("decks");
            ASSERT_TRUE(tapBack<SelectDeck>());
        } else {
            driver().pressBack();
        }
        ASSERT_TRUE(waitForList<SelectAssistor>("label_name")) << (byKey ? "back key" : "button");
    }
    EXPECT_EQ(stamina(), before) << "nothing is spent before the start";
    ASSERT_TRUE(tapItem<SelectAssistor>("label_name", 0, {400, 100}));
    ASSERT_TRUE(driver().waitForNode("image_decide_button"));
    driver().advance(SLIDE_SECONDS);
    ASSERT_TRUE(driver().tap("image_decide_button"));
    ASSERT_TRUE(driver().waitForScene("Reversi", MENU_BUDGET));
    EXPECT_EQ(stamina(), before - STAGE_STAMINA);
    playToTheResult();

    // The result, touched through, and the friend request of the assistors.
    ASSERT_TRUE(waitForTask(StageFinish::E_Task_Id::Money));
    driver().advance(1.0);
    shoot("result");
    touchThroughTheRewards();
    driver().advance(0.5);
    shoot("result-ok");
    ASSERT_TRUE(driver().tap("btn_ok"));
    ASSERT_TRUE(driver().waitForScene("FriendRequest"));
    driver().advance(0.5);
    shoot("friend-request");
    engine::Node* card = driver().find("image_friend_3_1");
    ASSERT_TRUE(card && card->isVisible()) << "the chosen assistor and the other two computer-run players";
    ASSERT_TRUE(driver().tap(testing_support::findByName(card, "button_friend_request")));
    EXPECT_TRUE(driver().waitForText("申請済み"));
    ASSERT_TRUE(driver().waitUntil("the answer", [&] { return !driver().find("label_connecting"); }));
    ASSERT_TRUE(driver().tap("button_quest_top"));

    // Back on the quest top: the stamina came back meanwhile, the stage shows cleared and the next one new.
    ASSERT_TRUE(driver().waitForNode("button_play_solo", MENU_BUDGET));
    setStaminaAgo(STAMINA_LEFT, 2 * 180 + 40);
    driver().advance(SLIDE_SECONDS);
    ASSERT_TRUE(driver().tap("button_play_solo"));
    ASSERT_TRUE(tapItem<Area>("label_area_list", 0, {100, 85}));
    ASSERT_TRUE(
        driver().waitUntil("two stages", [&] { return items(screen<Stage>(), "label_area_list").size() == 2; }));
    driver().advance(SLIDE_SECONDS);
    shoot("stages-after");
    const std::vector<engine::ui::Widget*> listed = items(screen<Stage>(), "label_area_list");
    EXPECT_TRUE(shown(listed[0], "tab_new")) << "the next stage";
    EXPECT_FALSE(shown(listed[0], "tab_clear"));
    EXPECT_TRUE(shown(listed[1], "tab_clear")) << "the stage won";
    EXPECT_FALSE(shown(listed[1], "tab_new"));
    EXPECT_EQ(stamina(), STAMINA_LEFT + 2) << "a point every three minutes";
    const lib::orm::VPlayerMain* told = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->getLifePoint(), STAMINA_LEFT + 2) << "the area list's answer tells the game";
    EXPECT_GT(told->getLifePointRemainRecoverSecond(), 0u);
    EXPECT_LE(told->getLifePointRemainRecoverSecond(), 180u - 40u);
}

// Flows that look alike at every height run at the design height only.
class QuestRoadFlow : public QuestRoad {};

TEST_P(QuestRoadFlow, AResultWhoseAnswerIsLostOrForgedIsOfferedByTheNextTitleAndRewardedOnce) {
    reachQuestTop();
    startNewestStage();
    const std::int64_t before = gold();
    // The server grants the result but its answer never arrives, as when the game is killed meanwhile.
    driver().localServer().control().dropNextAnswer();
    playToTheResult();
    ASSERT_TRUE(driver().waitForText("通信エラー"));
    const std::int64_t granted = gold();
    EXPECT_GT(granted, before);

    // The next start offers the result; this time its answer's signature is broken.
    restartToTheTitle();
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForText(
        "中断データがあります。再開しますか？\nいいえを選択した場合は中断データが\n破棄されますのでご注意ください。"));
    driver().localServer().control().corruptNextAnswer();
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitForScene("StageFinish"));
    ASSERT_TRUE(driver().waitUntil(
        "the refusal's dialog", [&] { return !driver().find("label_connecting") && driver().find("ok") != nullptr; }));
    EXPECT_EQ(finish()->getTask(), StageFinish::E_Task_Id::Initial);

    // And the start after that: the same answer as the first, nothing granted twice.
    restartToTheTitle();
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(waitForTask(StageFinish::E_Task_Id::Money));
    EXPECT_EQ(gold(), granted);
    EXPECT_EQ(finish()->getReply().vPlayerResult.getGold(), granted - before);
}

// A win while the server is down: the next start offers the result, the server rewards it once, and the
// start after that offers nothing. A raised save version on the server makes the saved result worthless.
class ServerDownFlow : public QuestRoadFlow {
protected:
    static constexpr const char* RESUME_QUESTION =
        "中断データがあります。再開しますか？\nいいえを選択した場合は中断データが\n破棄されますのでご注意ください。";

    // From the quest top: the newest stage, won while the server is down.
    void winWithTheServerDown() {
        startNewestStage();
        driver().localServer().control().setDown(true);
        playToTheResult();
        ASSERT_TRUE(driver().waitForText("通信エラー"));
        driver().localServer().control().setDown(false);
    }
    // One touch on the title leads to the main menu: an offer would hold the title until answered.
    void nothingIsOffered() {
        ASSERT_TRUE(driver().tapAt({320, 480}));
        ASSERT_TRUE(driver().waitUntil(
            "the main menu", [&] { return layerAs<reversi::scene::frame::BaseFrame>(driver()) != nullptr; },
            MENU_BUDGET));
        EXPECT_EQ(layerAs<Title>(driver()), nullptr);
    }
};

TEST_P(ServerDownFlow, AWinWithTheServerDownIsOfferedByTheNextStartRewardedOnceAndThenGone) {
    reachQuestTop();
    const std::int64_t before = gold();
    winWithTheServerDown();
    EXPECT_EQ(gold(), before) << "nothing reached the server";

    restartToTheTitle();
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForText(RESUME_QUESTION));
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(waitForTask(StageFinish::E_Task_Id::Money));
    const std::int64_t granted = gold();
    EXPECT_GT(granted, before);
    EXPECT_EQ(finish()->getReply().vPlayerResult.getGold(), granted - before);

    restartToTheTitle();
    nothingIsOffered();
    EXPECT_EQ(gold(), granted);
}

TEST_P(ServerDownFlow, ARaisedSaveVersionRemovesTheOfferForGood) {
    reachQuestTop();
    const std::int64_t before = gold();
    winWithTheServerDown();
    driver().localServer().control().setBattleSaveVersion(2);
    restartToTheTitle();
    nothingIsOffered();
    // Back at the old version the result does not come back: it was removed, not hidden.
    driver().localServer().control().setBattleSaveVersion(1);
    restartToTheTitle();
    nothingIsOffered();
    EXPECT_EQ(gold(), before);
}

TEST_P(QuestRoadFlow, YesOnTheNextTitleResumesTheInterruptedBattleWithoutARequest) {
    reachQuestTop();
    startNewestStage();
    // The player's first turn: its start has saved the battle. Dialogs before it are touched on.
    ASSERT_TRUE(toThePlayersTurn("the player's turn"));

    restartToTheTitle();
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForText("中断データから始める"));
    const int mark = calls();
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitForScene("Reversi", MENU_BUDGET));
    ASSERT_TRUE(toThePlayersTurn("the player's turn again"));
    EXPECT_EQ(calls(), mark) << "the battle resumes from its save alone";
}

INSTANTIATE_TEST_SUITE_P(Heights, QuestRoad, ::testing::Values(960.0f, 1138.0f));
INSTANTIATE_TEST_SUITE_P(DesignHeight, QuestRoadFlow, ::testing::Values(GameDriver::DESIGN_HEIGHT));
INSTANTIATE_TEST_SUITE_P(DesignHeight, ServerDownFlow, ::testing::Values(GameDriver::DESIGN_HEIGHT));

} // namespace
