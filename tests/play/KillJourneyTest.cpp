// The game's process killed for real, in a battle and again after a win whose result the server has not yet
// answered: each time a new process on the same install, with its own local server on the same records,
// offers the interrupted play on the title. "はい" resumes the battle as it stood, with no request, or shows
// the result the server granted, rewarded once; the start after that offers nothing.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

#include "ShellJourney.h"
#include "device/webview/DesktopWebView.h"
#include "engine/widgets/ListView.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/scene/battle/parts/Cell.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/quest/Area.h"
#include "reversi/scene/frame/contents/quest/Stage.h"
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"
#include "reversi/scene/quest/StageFinish.h"
#include "server/LocalServer.h"
#include "support/ChildTest.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace {

using reversi::scene::battle::Reversi;
using reversi::scene::quest::StageFinish;
using shell_journey::layerAs;
using testing_support::ChildTest;
using testing_support::GameDriver;

constexpr int TUTORIAL_COMPLETE = 10;
constexpr unsigned ALL_TUTORIAL_PAGES = 0xffff;
constexpr int MENU_BUDGET = 3600;
constexpr int BATTLE_BUDGET = 60 * 60 * 8;
constexpr int IDLE_FRAMES = 90;
constexpr double SLIDE_SECONDS = 0.6;
// A whole child journey under the address checker on a busy machine (a won battle takes a quarter of an
// hour), with room to spare; the next start's is short, and both fit in the journeys' limit.
constexpr auto JOURNEY_LIMIT = std::chrono::minutes(28);
constexpr auto NEXT_START_LIMIT = std::chrono::minutes(8);
// Longer than any child waits for: the answer of the result is held until the kill.
constexpr auto HELD_ANSWER = std::chrono::minutes(30);
constexpr const char* RESUME_BATTLE = "中断データから始める";
constexpr const char* RESUME_QUESTION =
    "中断データがあります。再開しますか？\nいいえを選択した場合は中断データが\n破棄されますのでご注意ください。";

class KillJourney : public shell_journey::JourneyTest {
protected:
    void SetUp() override {
        if (!ChildTest::isChild()) GTEST_SKIP() << "run by KilledGame as a process of its own";
        JourneyTest::SetUp();
    }

    // A new player past every tutorial, on the quest top of the main menu.
    void reachQuestTop() {
        playerId_ = registerToTheTitle(GameDriver::DESIGN_HEIGHT);
        ASSERT_NE(playerId_, 0);
        device::webview::DesktopWebView& web = device::webview::DesktopWebView::instance();
        web.setAllowedBase(driver().localServer().address() + "/");
        setPlayerColumn("tutorial_scene", TUTORIAL_COMPLETE);
        setPlayerColumn("tutorial_disped", ALL_TUTORIAL_PAGES);
        ASSERT_TRUE(shell_journey::relaunchToTheTitleLoop(driver()));
        ASSERT_TRUE(driver().tapAt({320, 480}));
        ASSERT_TRUE(driver().waitForNode("button_play_solo", MENU_BUDGET));
        ASSERT_TRUE(driver().waitUntil("the announcements", [&] { return web.isShown(); }));
        web.tapLink("native://close");
        ASSERT_TRUE(driver().waitUntil("the announcements closed", [&] { return !web.isShown(); }));
        driver().advance(1.0);
    }
    // The first item of the list of the page `T`, once the list has come to rest.
    template <class T>
    ::testing::AssertionResult tapFirstOf(const char* label, engine::Vec2 inside) {
        engine::ui::Widget* first = nullptr;
        const ::testing::AssertionResult listed = driver().waitUntil(typeid(T).name(), [&] {
            T* page = nullptr;
            for (engine::Node* node : testing_support::inDrawingOrder(driver().scene()))
                if (!page && node->getParent()) page = dynamic_cast<T*>(node);
            engine::ui::ListView* list = page ? page->getListView() : nullptr;
            first = nullptr;
            if (list)
                for (const auto& item : list->getItems())
                    if (!first && testing_support::findByName(item.get(), label)) first = item.get();
            return first != nullptr;
        });
        if (!listed) return listed;
        driver().advance(SLIDE_SECONDS);
        return driver().tapAt(first->convertToWorldSpace(inside));
    }
    // The newest stage of the first area, with the first assistor and the deck shown.
    void startTheNewestStage() {
        using namespace reversi::scene::frame::contents::quest;
        ASSERT_TRUE(driver().tap("button_play_solo"));
        ASSERT_TRUE(tapFirstOf<Area>("label_area_list", {100, 85}));
        ASSERT_TRUE(tapFirstOf<Stage>("label_area_list", {100, 85}));
        ASSERT_TRUE(tapFirstOf<modal::SelectAssistor>("label_name", {400, 100}));
        ASSERT_TRUE(driver().waitForNode("image_decide_button"));
        driver().advance(SLIDE_SECONDS);
        ASSERT_TRUE(driver().tap("image_decide_button"));
        ASSERT_TRUE(driver().waitForScene("Reversi", MENU_BUDGET));
    }

    reversi::battle::mode::Normal* runningMode() {
        Reversi* battle = layerAs<Reversi>(driver());
        return battle && battle->getManage() ? battle->getManage()->GetRunningNormalMode() : nullptr;
    }
    // The player's turn has begun and waits for a square: its start has begun saving the battle.
    bool playersTurn() {
        Reversi* battle = layerAs<Reversi>(driver());
        reversi::battle::mode::Normal* mode = runningMode();
        return mode && battle->getTaskId() == Reversi::E_TaskId::TurnActive &&
               mode->GetPracticePlayer() == battle->getManage()->GetPlayerManage()->GetManPlayer();
    }
    // A touch on what waits for one: a dialog's OK, or else the screen.
    void touchOn() {
        engine::Node* ok = driver().find("ok");
        if (!(ok && ok->isVisible() && driver().tap(ok))) driver().tapAt({320, 480});
    }
    // Steps on, touching whatever waits, until `done`; on the player's turns `move` may put a disc.
    ::testing::AssertionResult playUntil(const char* what, const std::function<bool()>& done, bool move) {
        int idle = 0;
        return driver().waitUntil(
            what,
            [&] {
                if (done()) return true;
                reversi::battle::mode::Normal* mode = runningMode();
                if (move && playersTurn() && !mode->GetBoard()->GetMovableList().empty()) {
                    const auto square = mode->GetBoard()->GetMovableList().front();
                    const int index = mode->GetBoard()->GetIndexFromPoint(square);
                    if (auto* cell = layerAs<Reversi>(driver())->getPartsBoard()->getCellNode(index))
                        driver().tapAt(cell->getPosition());
                    idle = 0;
                } else if (++idle % IDLE_FRAMES == 0) {
                    touchOn();
                }
                return false;
            },
            BATTLE_BUDGET);
    }
    // The battle as the save holds it: every square, whose move it is, the floor and every side's life.
    std::string describeTheBattle() {
        reversi::battle::mode::Normal* mode = runningMode();
        if (!mode) return "no battle";
        const reversi::battle::board::Board* board = mode->GetBoard();
        std::ostringstream text;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) text << board->GetBattleCell({x, y})->state << ",";
        const reversi::battle::player::Manage* sides = layerAs<Reversi>(driver())->getManage()->GetPlayerManage();
        text << " move " << board->GetMoveIndex() << " turn " << board->GetCurrentState() << " floor "
             << mode->GetFloor() << " life " << sides->GetManPlayer()->GetHp(false);
        for (std::uint32_t i = 0; i < sides->GetComGroup()->GetCount(); ++i)
            text << "/" << sides->GetComGroup()->GetPlayer(i)->GetHp(false);
        // Which unit of each side acts next, and after it, by deck slot.
        text << " stacks " << stackSlots(*sides->GetManPlayer());
        for (std::uint32_t i = 0; i < sides->GetComGroup()->GetCount(); ++i)
            text << "/" << stackSlots(*sides->GetComGroup()->GetPlayer(i));
        return text.str();
    }
    static std::string stackSlots(const reversi::battle::player::Object& player) {
        std::string slots;
        for (const int32_t slot : player.GetDeck()->GetStackSlotList()) slots += std::to_string(slot) + ",";
        return slots;
    }
    std::int64_t gold() {
        const std::unique_ptr<SQLite::Database> database = shell_journey::serverDatabase(driver());
        SQLite::Statement query(*database, "SELECT gold FROM player WHERE id = ?");
        query.bind(1, playerId_);
        return query.executeStep() ? query.getColumn(0).getInt64() : -1;
    }
    // The next start of this install up to its title, and the touch that goes on from it.
    void startAndTouchTheTitle() {
        ASSERT_TRUE(start().started());
        ASSERT_TRUE(shell_journey::waitForTheTitleLoop(driver()));
        const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
        ASSERT_NE(main, nullptr);
        playerId_ = main->getTPlayerMainId();
        ASSERT_TRUE(driver().tapAt({320, 480}));
    }
    // The start after the resumed one: one touch on the title leads to the main menu, with nothing offered.
    void nothingIsOfferedNextTime() {
        ASSERT_TRUE(shell_journey::relaunchToTheTitleLoop(driver()));
        ASSERT_TRUE(driver().tapAt({320, 480}));
        ASSERT_TRUE(driver().waitUntil(
            "the main menu", [&] { return layerAs<reversi::scene::frame::BaseFrame>(driver()) != nullptr; },
            MENU_BUDGET));
        ChildTest::tell("offered again: no");
    }

    std::int64_t playerId_ = 0;
};

TEST_F(KillJourney, DISABLED_PlaysIntoABattleToTheKill) {
    reachQuestTop();
    startTheNewestStage();
    // Two of the player's moves, then the start of the third turn: the kill comes between two frames.
    int turns = 0;
    bool inTurn = false;
    ASSERT_TRUE(playUntil(
        "the player's third turn",
        [&] {
            const bool now = playersTurn();
            if (now && !inTurn) ++turns;
            inTurn = now;
            return now && turns > 2;
        },
        true));
    // The turn's start hands its save to a worker: the kill is meant for a turn whose save is whole on disk.
    reversi::battle::save::AbstractManage* saves =
        reversi::battle::save::ControllerSingleton::GetInstance()->GetCurrent();
    ASSERT_TRUE(saves && saves->WaitForWrites());
    ChildTest::tell("battle " + describeTheBattle());
    ChildTest::tell("ready");
    for (;;) ::pause();
}

TEST_F(KillJourney, DISABLED_ResumesTheBattle) {
    startAndTouchTheTitle();
    ASSERT_TRUE(driver().waitForText(RESUME_BATTLE, MENU_BUDGET));
    const int mark = calls();
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitForScene("Reversi", MENU_BUDGET));
    ASSERT_TRUE(playUntil(
        "the player's turn", [&] { return playersTurn(); }, false));
    ChildTest::tell("battle " + describeTheBattle());
    ChildTest::tell("requests " + std::to_string(calls() - mark));
}

TEST_F(KillJourney, DISABLED_WinsToTheKillBeforeTheResultIsAnswered) {
    reachQuestTop();
    ChildTest::tell("gold before " + std::to_string(gold()));
    startTheNewestStage();
    // A won battle sends nothing before its result: the result's answer is the one held.
    driver().localServer().control().delayNextAnswer(HELD_ANSWER);
    ASSERT_TRUE(playUntil(
        "the result", [&] { return layerAs<StageFinish>(driver()) != nullptr; }, true));
    ASSERT_TRUE(driver().waitUntil("the result carried out by the server", [&] {
        const auto carried = driver().localServer().control().carriedOut();
        return !carried.empty() && carried.back().category == StageFinish::CATEGORY;
    }));
    const StageFinish* finish = layerAs<StageFinish>(driver());
    ASSERT_TRUE(finish && finish->getTask() == StageFinish::E_Task_Id::Initial) << "its answer has not come";
    ChildTest::tell("gold granted " + std::to_string(gold()));
    ChildTest::tell("ready");
    for (;;) ::pause();
}

TEST_F(KillJourney, DISABLED_ResumesTheResult) {
    startAndTouchTheTitle();
    ASSERT_TRUE(driver().waitForText(RESUME_QUESTION, MENU_BUDGET));
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitForScene("StageFinish", MENU_BUDGET));
    ASSERT_TRUE(driver().waitUntil("the rewards", [&] {
        const StageFinish* finish = layerAs<StageFinish>(driver());
        return finish && finish->getTask() == StageFinish::E_Task_Id::Money;
    }));
    ChildTest::tell("reward " + std::to_string(layerAs<StageFinish>(driver())->getReply().vPlayerResult.getGold()));
    ChildTest::tell("gold " + std::to_string(gold()));
    nothingIsOfferedNextTime();
    ChildTest::tell("gold at last " + std::to_string(gold()));
}

// The parent: it only starts the game's processes, kills them and reads what they saw.
class KilledGame : public ::testing::Test {
protected:
    testing_support::TempFolder install;
};

TEST_F(KilledGame, ABattleKilledMidwayIsOfferedByTheNextProcessAndResumesAsItStoodWithoutARequest) {
    std::string atKill;
    {
        ChildTest playing("KillJourney.DISABLED_PlaysIntoABattleToTheKill", install.path());
        ASSERT_TRUE(playing.waitForReport("ready", JOURNEY_LIMIT)) << "the battle never reached the player's turn";
        atKill = playing.reported("battle ");
        ASSERT_TRUE(playing.kill());
        ASSERT_NE(atKill.find(" move "), std::string::npos) << "the battle was described: " << atKill;
    }
    ChildTest resuming("KillJourney.DISABLED_ResumesTheBattle", install.path());
    EXPECT_EQ(resuming.finish(NEXT_START_LIMIT), 0);
    EXPECT_EQ(resuming.reported("battle "), atKill);
    EXPECT_EQ(resuming.reported("requests "), "0");
}

TEST_F(KilledGame, AWinKilledBeforeItsResultIsAnsweredIsOfferedByTheNextProcessAndRewardedOnce) {
    std::int64_t before = 0;
    std::int64_t granted = 0;
    {
        ChildTest winning("KillJourney.DISABLED_WinsToTheKillBeforeTheResultIsAnswered", install.path());
        ASSERT_TRUE(winning.waitForReport("ready", JOURNEY_LIMIT)) << "the win never reached its result";
        before = std::stoll(winning.reported("gold before "));
        granted = std::stoll(winning.reported("gold granted "));
        ASSERT_TRUE(winning.kill());
    }
    EXPECT_GT(granted, before) << "the server granted the result before its answer went";
    ChildTest resuming("KillJourney.DISABLED_ResumesTheResult", install.path());
    EXPECT_EQ(resuming.finish(NEXT_START_LIMIT), 0);
    EXPECT_EQ(resuming.reported("reward "), std::to_string(granted - before)) << "the grant made, shown";
    EXPECT_EQ(resuming.reported("gold "), std::to_string(granted)) << "and not made again";
    EXPECT_EQ(resuming.reported("offered again: "), "no");
    EXPECT_EQ(resuming.reported("gold at last "), std::to_string(granted));
}

} // namespace
