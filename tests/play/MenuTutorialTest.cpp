// The forced menu tutorial of a named player, by touches only, against the game's own local server: the guided
// rare draw, the deck edit that puts the drawn unit in, the quest button that sends the deck, the beginner
// mission, then the day's login bonus and the announcements; afterwards the menu answers every tap. Also the
// tutorial draw failing once, and a returning player whose menu tutorial is over.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ShellJourney.h"
#include "device/webview/DesktopWebView.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/common/dialog/TutorialDialog.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/contents/lottery/Animation.h"
#include "reversi/scene/frame/contents/lottery/Top.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/modal/LoginBonus.h"
#include "reversi/scene/frame/contents/unit/Deck.h"
#include "reversi/scene/frame/contents/unit/List.h"
#include "reversi/scene/title/Title.h"
#include "server/LocalServer.h"
#include "support/NodeTree.h"

namespace {

using reversi::player::data::tutorial::TutorialExperience;
using reversi::scene::frame::BaseFrame;
using reversi::scene::frame::FrameFilter;
using reversi::scene::frame::contents::lottery::Animation;
using reversi::scene::frame::contents::lottery::Top;
using reversi::scene::frame::contents::unit::Deck;
using reversi::scene::frame::contents::unit::List;
using reversi::scene::title::Title;
using shell_journey::layerAs;
using testing_support::GameDriver;

constexpr int MENU_BUDGET = 3600;
// What a player who has just been named has seen of the menu's pages.
constexpr unsigned NO_PAGES = 0;
constexpr unsigned LOTTERY_PAGE = 32;

class MenuTutorial : public shell_journey::JourneyTest, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        TutorialExperience::Reset();
    }
    void TearDown() override {
        JourneyTest::TearDown();
        TutorialExperience::Reset();
    }

    // A named player whose pages seen are `disped`, launched again from the splash into the frame; the
    // day's login bonus is due.
    void launchNamedPlayer(unsigned disped) {
        playerId = registerPastTheTutorial(GetParam(), disped);
        ASSERT_NE(playerId, 0);
        recordTutorialPages();
        {
            auto db = database();
            // The player's first day of the campaign is still to be counted.
            SQLite::Statement firstDay(*db, "DELETE FROM login_bonus WHERE player_id = ?");
            firstDay.bind(1, playerId);
            firstDay.exec();
        }
        // A new process: nothing of the registration is remembered but the device's files.
        TutorialExperience::Reset();
        ASSERT_TRUE(shell_journey::relaunchToTheTitleLoop(driver()));
        firstCall = calls();
        ASSERT_TRUE(driver().tapAt({320, 480}));
        ASSERT_TRUE(settleFor("the frame", [&] { return (frame = layerAs<BaseFrame>(driver())) != nullptr; }));
    }

    // Every tutorial page asked for is noted as "id/page".
    void recordTutorialPages() {
        auto& links = reversi::scene::ScreenLinks::Get();
        auto real = links.tutorialPage;
        ASSERT_TRUE(real);
        links.tutorialPage = [this, real](int id, int page) {
            pages.push_back(std::to_string(id) + "/" + std::to_string(page));
            return real(id, page);
        };
    }

    std::unique_ptr<SQLite::Database> database() { return shell_journey::serverDatabase(driver()); }
    std::int64_t playerColumn(const char* column) {
        auto db = database();
        SQLite::Statement query(*db, std::string("SELECT ") + column + " FROM player WHERE id = ?");
        query.bind(1, playerId);
        return query.executeStep() ? query.getColumn(0).getInt64() : -1;
    }
    // The categories carried out since the title was left.
    std::vector<std::string> categoriesSinceTitle() { return categoriesSince(firstCall); }
    // The last call of `category` since the title, or none.
    std::optional<server::CarriedOutCall> lastCallOf(const std::string& category) {
        const std::vector<server::CarriedOutCall> seen = callsSince(firstCall);
        for (auto at = seen.rbegin(); at != seen.rend(); ++at)
            if (at->category == category) return *at;
        return std::nullopt;
    }

    // The frame's visible page of type `T`, or null.
    template <class T>
    T* page() const {
        if (!frame) return nullptr;
        for (const auto& child : frame->getChildren())
            if (auto* found = dynamic_cast<T*>(child.get()); found && found->isVisible()) return found;
        return nullptr;
    }
    template <class T>
    ::testing::AssertionResult waitForPage(const char* what) {
        return driver().settle([&] { return page<T>() != nullptr; }, std::chrono::seconds(60))
                   ? ::testing::AssertionSuccess()
                   : driver().failure(std::string("never came: ") + what);
    }
    ::testing::AssertionResult settleFor(const std::string& what, const std::function<bool()>& condition) {
        if (driver().settle(condition, std::chrono::seconds(60))) return ::testing::AssertionSuccess();
        return driver().failure("never came: " + what);
    }
    reversi::scene::common::dialog::TutorialDialog* shownTutorialPage() {
        reversi::scene::common::dialog::TutorialDialog* found = nullptr;
        for (engine::Node* node : testing_support::inDrawingOrder(driver().scene()))
            if (auto* dialog = dynamic_cast<reversi::scene::common::dialog::TutorialDialog*>(node);
                dialog && dialog->isRunning())
                found = dialog;
        return found;
    }

    // Waits for the tutorial page `id/page`, looks at it, and closes it with its OK.
    void readTutorialPage(const std::string& which) {
        ASSERT_TRUE(settleFor("the tutorial page " + which, [&] {
            return !pages.empty() && pages.back() == which && shownTutorialPage() != nullptr;
        }));
        driver().advance(DIALOG_OPENING_SECONDS);
        std::string shot = which;
        std::replace(shot.begin(), shot.end(), '/', '-');
        shoot("page-" + shot);
        auto* dialog = shownTutorialPage();
        engine::Node* ok = testing_support::findByName(dialog, "ok");
        ASSERT_TRUE(ok) << which;
        engine::RefPtr<engine::Node> keep(dialog);
        ASSERT_TRUE(driver().tap(ok)) << which;
        driver().advance(DIALOG_OPENING_SECONDS);
    }
    // Taps the highlighted copy `name` on the frame's cover, once it stands there.
    void tapOnCover(const std::string& name) {
        engine::Node* copy = nullptr;
        ASSERT_TRUE(settleFor("the copy of " + name + " on the cover", [&] {
            FrameFilter* filter = frame->getFrameFilter();
            copy = filter ? testing_support::findByName(filter, name) : nullptr;
            return copy && filter->getArrowAnimation() && copy->isRunning();
        }));
        driver().advance(0.3);
        shoot("cover-" + name);
        ASSERT_TRUE(driver().tap(copy)) << name;
    }
    // The cover's copy that is a unit's icon (it has no name), tapped.
    void tapUnitOnCover(const std::string& what) {
        engine::Node* copy = nullptr;
        ASSERT_TRUE(settleFor(what + " on the cover", [&] {
            FrameFilter* filter = frame->getFrameFilter();
            copy = filter ? filter->getAttachedWidget() : nullptr;
            return copy && filter->getArrowAnimation() && copy->getName() != "button_ok";
        }));
        driver().advance(0.3);
        shoot("cover-" + what);
        ASSERT_TRUE(driver().tap(copy)) << what;
    }

    // From the frame's first page through the guided draw to the lottery top's deck guide.
    void drawUnderTheGuide() {
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("32/1"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("gacha"));
        ASSERT_TRUE(waitForPage<Top>("the lottery top"));
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("32/2"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("button_rare_lottery"));
        ASSERT_TRUE(driver().waitForText("ガチャ確認"));
        driver().advance(DIALOG_OPENING_SECONDS);
        shoot("draw-confirm");
    }
    // The draw's machine, the birth and the unit card, each by a tap, back to the lottery top.
    void watchTheDraw() {
        ASSERT_TRUE(waitForPage<Animation>("the draw animation"));
        Animation* animation = page<Animation>();
        ASSERT_TRUE(driver().waitUntil(
            "the machine", [&] { return animation->getTask() == Animation::E_TaskId::WaitFirstTouch; }, MENU_BUDGET));
        driver().advance(0.3);
        ASSERT_TRUE(driver().tapAt({320, 480}));
        ASSERT_TRUE(driver().waitUntil(
            "the birth", [&] { return animation->getTask() == Animation::E_TaskId::AfterBirth; }, MENU_BUDGET));
        ASSERT_TRUE(driver().tapAt({320, 480}));
        driver().advance(1.0);
        shoot("unit-card");
        ASSERT_TRUE(driver().tapAt({320, 300}));
        ASSERT_TRUE(waitForPage<Top>("the lottery top again"));
    }
    // From the lottery's deck guide through the deck edit to the quests.
    void editTheDeckUnderTheGuide() {
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("32/3"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("deck"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("menu_panel_edit_deck"));
        ASSERT_TRUE(waitForPage<Deck>("the deck pages"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("button_bulk_select"));
        ASSERT_TRUE(waitForPage<List>("the deck's unit list"));
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("64/1"));
        ASSERT_NO_FATAL_FAILURE(tapUnitOnCover("leader"));
        ASSERT_NO_FATAL_FAILURE(tapUnitOnCover("new-unit"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("button_ok"));
        ASSERT_TRUE(waitForPage<Deck>("the deck pages again"));
        EXPECT_FALSE(TutorialExperience::IsFirstExperience(List::DECK_TUTORIAL));
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("64/2"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("quest"));
        ASSERT_TRUE(waitForPage<reversi::scene::frame::contents::quest::Quest>("the quests"));
    }
    // The beginner mission's pages, the day's login bonus and the announcements, each closed.
    void finishAtTheQuestTop() {
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("128/1"));
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("128/2"));
        ASSERT_NO_FATAL_FAILURE(takeTheLoginBonus());
        ASSERT_NO_FATAL_FAILURE(closeTheAnnouncements());
    }
    bool loginCardShown() {
        for (engine::Node* node : testing_support::inDrawingOrder(driver().scene()))
            if (dynamic_cast<reversi::scene::frame::contents::quest::modal::LoginBonus*>(node)) return true;
        return false;
    }
    void takeTheLoginBonus() {
        ASSERT_TRUE(driver().waitForText("ログイン1日目ボーナス", MENU_BUDGET));
        driver().advance(DIALOG_OPENING_SECONDS);
        shoot("login-bonus");
        // The reward's dialog closes by its close button, and the card with it.
        engine::Node* close = nullptr;
        for (engine::Node* node : testing_support::inDrawingOrder(driver().scene()))
            if (node->getName() == "button_close" && node->isRunning() && testing_support::isShown(*node)) close = node;
        ASSERT_TRUE(close);
        ASSERT_TRUE(driver().tap(close));
        ASSERT_TRUE(driver().waitUntil("the card closed", [&] { return !loginCardShown(); }));
    }
    void closeTheAnnouncements() {
        device::webview::DesktopWebView& web = device::webview::DesktopWebView::instance();
        ASSERT_TRUE(driver().waitUntil(
            "the announcements", [&] { return web.isShown(); }, MENU_BUDGET));
        ASSERT_TRUE(driver().waitForText("Close"));
        driver().advance(DIALOG_OPENING_SECONDS);
        shoot("announcements");
        web.tapLink("native://close");
        ASSERT_TRUE(driver().waitUntil("the announcements closed", [&] { return !web.isShown(); }));
        driver().advance(1.0);
    }
    // The menu is free: no cover, and the footer's lottery button opens the lottery.
    void footerAnswers() {
        EXPECT_EQ(frame->getFrameFilter(), nullptr) << "no cover is left";
        ASSERT_TRUE(driver().waitForNode("button_play_solo"));
        shoot("quest-top");
        ASSERT_TRUE(driver().tap("gacha"));
        ASSERT_TRUE(waitForPage<Top>("the lottery by the footer"));
    }

    void shoot(const std::string& what) {
        shell_journey::screenshot(driver(),
                                  "menu-tutorial-" + what + "-640x" + std::to_string(static_cast<int>(GetParam())));
    }

    std::int64_t playerId = 0;
    int firstCall = 0;
    std::vector<std::string> pages;
    BaseFrame* frame = nullptr;
};

bool inOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted) {
    auto at = seen.begin();
    for (const std::string& one : wanted) {
        at = std::find(at, seen.end(), one);
        if (at == seen.end()) return false;
        ++at;
    }
    return true;
}

unsigned tutorialDispedIn(const server::CarriedOutCall& call) {
    return static_cast<unsigned>(std::stoul(call.field("tutorial_disped", "0")));
}

TEST_P(MenuTutorial, ANamedPlayerIsLedThroughDrawDeckAndMissionToTheLoginBonusAndTheNews) {
    ASSERT_NO_FATAL_FAILURE(launchNamedPlayer(NO_PAGES));
    const std::int64_t jewels = playerColumn("free_jewel");
    // The unfinished tutorial comes first; the day's bonus waits for its end.
    ASSERT_TRUE(settleFor("the first page", [&] { return !pages.empty(); }));
    EXPECT_FALSE(loginCardShown());
    ASSERT_NO_FATAL_FAILURE(drawUnderTheGuide());
    ASSERT_TRUE(driver().tap("ok"));
    ASSERT_NO_FATAL_FAILURE(watchTheDraw());
    const std::optional<server::CarriedOutCall> draw = lastCallOf("lottery/commit");
    ASSERT_TRUE(draw);
    EXPECT_NE(tutorialDispedIn(*draw) & LOTTERY_PAGE, 0u) << "the draw tells the server its page was shown";
    EXPECT_LT(playerColumn("free_jewel"), jewels) << "one rare draw";
    const unsigned gained = TutorialExperience::GetFirstGainedUnitId();
    ASSERT_NE(gained, 0u);

    ASSERT_NO_FATAL_FAILURE(editTheDeckUnderTheGuide());
    EXPECT_EQ(reversi::player::data::deck::DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(
                  reversi::player::data::deck::DeckSingleton::GetLastSelectedDeckId(), 1),
              gained)
        << "the drawn unit leads the deck";
    ASSERT_NO_FATAL_FAILURE(finishAtTheQuestTop());
    ASSERT_NO_FATAL_FAILURE(footerAnswers());

    EXPECT_TRUE(
        inOrder(categoriesSinceTitle(), {"lottery/list", "lottery/commit", "unit/deck/commit", "mission/start"}))
        << ::testing::PrintToString(categoriesSinceTitle());
    const std::optional<server::CarriedOutCall> deck = lastCallOf("unit/deck/commit");
    ASSERT_TRUE(deck);
    EXPECT_TRUE(std::any_of(deck->fields.begin(), deck->fields.end(), [&](const auto& field) {
        return field.first.starts_with("deck_list[") && field.second == std::to_string(gained);
    })) << ::testing::PrintToString(deck->fields);
    EXPECT_EQ(playerColumn("tutorial_disped") & TutorialExperience::MENU_TUTORIAL_BITS,
              TutorialExperience::MENU_TUTORIAL_BITS)
        << "the server heard of every page";
    EXPECT_EQ(pages, (std::vector<std::string>{"32/1", "32/2", "32/3", "64/1", "64/2", "128/1", "128/2"}));
}

// A tutorial draw the server could not make: after its error the way back to the title, and the next
// launch guides the draw again; the player gets through draw, deck and quest button without a lock.
TEST_P(MenuTutorial, AFailedTutorialDrawIsGuidedAgainAndTheTutorialStillEnds) {
    ASSERT_NO_FATAL_FAILURE(launchNamedPlayer(NO_PAGES));
    const std::int64_t jewels = playerColumn("free_jewel");
    ASSERT_NO_FATAL_FAILURE(drawUnderTheGuide());
    driver().localServer().control().failNextCall();
    ASSERT_TRUE(driver().tap("ok"));
    ASSERT_TRUE(settleFor("the error", [&] {
        Top* top = page<Top>();
        return top && top->getPendingRequest() == Top::E_Request::Draw &&
               testing_support::findByText(driver().scene(), "OK") != nullptr;
    }));
    EXPECT_TRUE(TutorialExperience::IsFirstExperience(LOTTERY_PAGE)) << "a draw not made leaves its page unseen";
    driver().advance(DIALOG_OPENING_SECONDS);
    shoot("draw-failed");
    ASSERT_TRUE(driver().tap("ok"));
    ASSERT_TRUE(driver().waitForText(BaseFrame::LOAD_ERROR_TEXT));
    driver().advance(DIALOG_OPENING_SECONDS);
    ASSERT_TRUE(driver().tap("ok"));
    ASSERT_TRUE(settleFor("the title", [&] {
        const Title* title = layerAs<Title>(driver());
        return title && title->getPhase() == Title::E_Phase::Loop;
    }));
    EXPECT_EQ(playerColumn("free_jewel"), jewels) << "nothing charged";
    EXPECT_EQ(playerColumn("tutorial_disped") & LOTTERY_PAGE, 0) << "nor the page recorded";

    pages.clear();
    ASSERT_TRUE(driver().tapAt({320, 480}));
    frame = nullptr;
    ASSERT_TRUE(settleFor("the frame", [&] { return (frame = layerAs<BaseFrame>(driver())) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(drawUnderTheGuide());
    ASSERT_TRUE(driver().tap("ok"));
    ASSERT_NO_FATAL_FAILURE(watchTheDraw());
    ASSERT_NO_FATAL_FAILURE(editTheDeckUnderTheGuide());
    ASSERT_NO_FATAL_FAILURE(finishAtTheQuestTop());
    ASSERT_NO_FATAL_FAILURE(footerAnswers());
    EXPECT_LT(playerColumn("free_jewel"), jewels) << "the second try drew";
    EXPECT_EQ(pages, (std::vector<std::string>{"32/1", "32/2", "32/3", "64/1", "64/2", "128/1", "128/2"}));
}

// A returning player whose menu tutorial is over: the day's login bonus, then the announcements by themselves.
TEST_P(MenuTutorial, AReturningPlayerPastTheTutorialGetsTheLoginBonusThenTheNews) {
    ASSERT_NO_FATAL_FAILURE(launchNamedPlayer(TutorialExperience::MENU_TUTORIAL_BITS));
    ASSERT_NO_FATAL_FAILURE(takeTheLoginBonus());
    ASSERT_NO_FATAL_FAILURE(closeTheAnnouncements());
    ASSERT_NO_FATAL_FAILURE(footerAnswers());
    EXPECT_TRUE(pages.empty()) << ::testing::PrintToString(pages);
    const std::vector<std::string> seen = categoriesSinceTitle();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "service/login"), 0) << "the start brought the day's bonus";
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuTutorial, ::testing::Values(GameDriver::DESIGN_HEIGHT, 1138.0f),
                         [](const ::testing::TestParamInfo<float>& height) {
                             return "640x" + std::to_string(static_cast<int>(height.param));
                         });

} // namespace
