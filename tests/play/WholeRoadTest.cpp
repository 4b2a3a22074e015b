// A new player's whole road, by touches only, against the game's own local server and from a fresh data
// folder: the first launch, the tutorial battle and the naming, the menu tutorial with its guided draw and
// deck, a quest won with the units the player has by then, jewels bought in the shop, a draw of the
// player's own paid with them, the drawn unit fused into the deck's leader, and a battle left by closing
// the program and resumed by its next start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LotteryPlay.h"
#include "MenuTutorialPlay.h"
#include "QuestPlay.h"
#include "ShellJourney.h"
#include "TutorialPlay.h"
#include "UnitPlay.h"
#include "device/store/DesktopStore.h"
#include "device/webview/DesktopWebView.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "server/LocalServer.h"
#include "support/NodeTree.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

using reversi::player::data::deck::DeckSingleton;
using reversi::player::data::tutorial::TutorialExperience;
using shell_journey::layerAs;
using shell_journey::TutorialPlay;

constexpr const char* SHOTS = "whole-road-640x960";
constexpr int TUTORIAL_COMPLETE = 10;
// The shop's product bought on the way, and the jewels it brings.
constexpr const char* JEWEL_PRODUCT = "ジュエル 8個";
constexpr std::int64_t PRODUCT_JEWELS = 8;

class WholeRoad : public shell_journey::JourneyTest,
                  public shell_journey::MenuTutorialPlay,
                  public shell_journey::QuestPlay {
protected:
    // The steps play on the running game; a new start of the program brings a new one.
    void follow(testing_support::GameDriver& game) {
        MenuTutorialPlay::attach(game, SHOTS);
        QuestPlay::attach(game, SHOTS);
        lottery.attach(game, SHOTS);
        device::webview::DesktopWebView::instance().setAllowedBase(game.localServer().address() + "/");
    }
    // The first value the server's store answers `sql` with, or -1.
    std::int64_t serverValue(const std::string& sql) {
        auto db = shell_journey::serverDatabase(driver());
        SQLite::Statement query(*db, sql);
        return query.executeStep() ? query.getColumn(0).getInt64() : -1;
    }
    std::int64_t playerColumn(const char* column) {
        return serverValue(std::string("SELECT ") + column + " FROM player LIMIT 1");
    }
    std::int64_t unitExp(std::int64_t id) {
        return serverValue("SELECT exp FROM player_unit WHERE id = " + std::to_string(id));
    }
    reversi::battle::board::Board* board() {
        Reversi* battle = layerAs<Reversi>(driver());
        reversi::battle::mode::Normal* mode =
            battle && battle->getManage() ? battle->getManage()->GetRunningNormalMode() : nullptr;
        return mode ? mode->GetBoard() : nullptr;
    }

    shell_journey::LotteryPlay lottery;
};

TEST_F(WholeRoad, FromTheFirstLaunchThroughTheTutorialsAQuestAPurchaseADrawAFusionAndAQuitBattleResumedByTheNextStart) {
    ASSERT_TRUE(start().started());
    follow(driver());
    recordTutorialPages();

    // The first launch and the tutorial battle, then the name the game offers.
    Reversi* battle = nullptr;
    std::vector<std::string> shown;
    ASSERT_NO_FATAL_FAILURE(shell_journey::enterTheTutorialBattle(driver(), battle, shown));
    TutorialPlay tutorial(driver(), SHOTS);
    ASSERT_NO_FATAL_FAILURE(tutorial.toTheEnd(battle, TutorialPlay::FIRST));
    EXPECT_EQ(shown, shell_journey::scriptImages());
    ASSERT_NO_FATAL_FAILURE(tutorial.throughTheResult());
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitForText("名前入力"));
    driver().advance(DIALOG_OPENING_SECONDS);
    ASSERT_TRUE(driver().tap("ok"));
    ASSERT_TRUE(settleFor("the frame", [&] { return (frame = layerAs<BaseFrame>(driver())) != nullptr; }));
    EXPECT_EQ(playerColumn("tutorial_scene"), TUTORIAL_COMPLETE);

    // The menu tutorial: the guided draw, the deck that takes the drawn unit and the quest button.
    const std::int64_t jewels = playerColumn("free_jewel");
    ASSERT_NO_FATAL_FAILURE(drawUnderTheGuide());
    ASSERT_TRUE(driver().tap("ok"));
    ASSERT_NO_FATAL_FAILURE(watchTheDraw());
    EXPECT_LT(playerColumn("free_jewel"), jewels) << "the guided draw is a rare draw";
    EXPECT_NE(TutorialExperience::GetFirstGainedUnitId(), 0u);
    ASSERT_NO_FATAL_FAILURE(editTheDeckUnderTheGuide());
    // The mission's pages, then the first day's login bonus and the announcements.
    ASSERT_NO_FATAL_FAILURE(finishAtTheQuestTop());
    EXPECT_EQ(pages, (std::vector<std::string>{"32/1", "32/2", "32/3", "64/1", "64/2", "128/1", "128/2"}));
    EXPECT_EQ(frame->getFrameFilter(), nullptr) << "no cover is left";

    // The first stage, won with the starters and the drawn unit.
    ASSERT_TRUE(driver().waitForNode("button_play_solo", shell_journey::MENU_FRAMES));
    driver().advance(SLIDE_SECONDS);
    const std::int64_t gold = playerColumn("gold");
    const std::int64_t jewelsLeft = playerColumn("free_jewel + paid_jewel");
    ASSERT_NO_FATAL_FAILURE(startNewestStage());
    ASSERT_NO_FATAL_FAILURE(playToTheResult());
    ASSERT_TRUE(waitForTask(StageFinish::E_Task_Id::Money));
    ASSERT_NO_FATAL_FAILURE(touchThroughTheRewards());
    EXPECT_GT(playerColumn("gold"), gold) << "the stage was won and rewarded";
    EXPECT_EQ(playerColumn("free_jewel + paid_jewel"), jewelsLeft) << "won without a continue";
    driver().advance(0.5);
    ASSERT_TRUE(driver().tap("btn_ok"));
    ASSERT_TRUE(driver().waitForScene("FriendRequest"));
    driver().advance(0.5);
    ASSERT_TRUE(driver().tap("button_quest_top"));
    ASSERT_TRUE(driver().waitForNode("button_play_solo", shell_journey::MENU_FRAMES));
    driver().advance(SLIDE_SECONDS);

    // Jewels bought in the shop below the draws: the store's purchase is granted once and finished.
    const std::int64_t unbought = playerColumn("free_jewel + paid_jewel");
    ASSERT_TRUE(lottery.openTheShopPanel());
    ASSERT_NO_FATAL_FAILURE(lottery.buyJewels(JEWEL_PRODUCT));
    EXPECT_EQ(playerColumn("free_jewel + paid_jewel"), unbought + PRODUCT_JEWELS);
    EXPECT_TRUE(device::store::DesktopStore::unfinished().empty());

    // A rare draw of the player's own, paid with them: one more unit, in no deck.
    const std::int64_t units = serverValue("SELECT COUNT(*) FROM player_unit");
    ASSERT_NO_FATAL_FAILURE(lottery.drawARareUnit());
    const std::int64_t jewelsAfterTheDraw = playerColumn("free_jewel + paid_jewel");
    EXPECT_LT(jewelsAfterTheDraw, unbought + PRODUCT_JEWELS);
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM player_unit"), units + 1);
    const std::int64_t drawn = serverValue("SELECT MAX(id) FROM player_unit");

    // The drawn unit fused into the first deck's leader: the material is gone, the leader has grown.
    const std::int64_t leader = DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(1, 1);
    ASSERT_NE(leader, 0);
    const std::int64_t exp = unitExp(leader);
    ASSERT_NO_FATAL_FAILURE(
        shell_journey::fuseUnits(driver(), leader, drawn, [&](const std::string& what) { QuestPlay::shoot(what); }));
    EXPECT_EQ(unitExp(drawn), -1) << "the material is used up";
    EXPECT_GT(unitExp(leader), exp);
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM player_unit"), units);
    ASSERT_TRUE(driver().tap("quest"));
    ASSERT_TRUE(driver().waitForNode("button_play_solo", shell_journey::MENU_FRAMES));
    driver().advance(SLIDE_SECONDS);

    // The next stage, left in the player's second turn by closing the program.
    ASSERT_NO_FATAL_FAILURE(startNewestStage());
    ASSERT_TRUE(toThePlayersTurn("the player's first turn"));
    const auto square = board()->GetMovableList().front();
    auto* cell = layerAs<Reversi>(driver())->getPartsBoard()->getCellNode(board()->GetIndexFromPoint(square));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(driver().tapAt(cell->getPosition()));
    ASSERT_TRUE(driver().waitUntil("the put", [&] { return !playersTurn(); }));
    ASSERT_TRUE(toThePlayersTurn("the player's second turn"));
    const unsigned turns = board()->GetTurnCount();
    const unsigned discs = board()->GetPutPointCount();
    QuestPlay::shoot("quit-battle");

    follow(restart());
    ASSERT_TRUE(driver().waitForScene("Logo", BOOT_BUDGET));
    ASSERT_TRUE(shell_journey::waitForTheTitleLoop(driver()));
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForText("中断データから始める"));
    driver().advance(DIALOG_OPENING_SECONDS);
    QuestPlay::shoot("resume-offer");
    const int mark = calls();
    ASSERT_TRUE(driver().tap("ok"));
    ASSERT_TRUE(driver().waitForScene("Reversi", shell_journey::MENU_FRAMES));
    ASSERT_TRUE(toThePlayersTurn("the player's turn after the restart"));
    EXPECT_EQ(board()->GetTurnCount(), turns) << "the battle goes on where it was left";
    EXPECT_EQ(board()->GetPutPointCount(), discs);
    EXPECT_EQ(calls(), mark) << "the battle resumes from its save alone";
    EXPECT_EQ(playerColumn("free_jewel + paid_jewel"), jewelsAfterTheDraw) << "the purchase is granted only once";
    QuestPlay::shoot("resumed-battle");
}

} // namespace
