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

#include "MenuTutorialPlay.h"
#include "device/webview/DesktopWebView.h"
#include "ShellJourney.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/lottery/Top.h"
#include "reversi/scene/frame/contents/unit/List.h"
#include "reversi/scene/title/Title.h"
#include "server/LocalServer.h"
#include "support/NodeTree.h"

namespace {

using reversi::player::data::tutorial::TutorialExperience;
using reversi::scene::frame::BaseFrame;
using reversi::scene::frame::contents::lottery::Top;
using reversi::scene::frame::contents::unit::List;
using reversi::scene::title::Title;
using shell_journey::layerAs;
using testing_support::GameDriver;

// What a player who has just been named has seen of the menu's pages.
constexpr unsigned NO_PAGES = 0;
constexpr unsigned LOTTERY_PAGE = 32;

class MenuTutorial : public shell_journey::JourneyTest,
                     public shell_journey::MenuTutorialPlay,
                     public ::testing::WithParamInterface<float> {
protected:
    // A named player whose pages seen are `disped`, launched again from the splash into the frame; the
    // day's login bonus is due.
    void launchNamedPlayer(unsigned disped) {
        playerId = registerPastTheTutorial(GetParam(), disped);
        ASSERT_NE(playerId, 0);
        attach(driver(), "640x" + std::to_string(static_cast<int>(GetParam())));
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

    std::int64_t playerId = 0;
    int firstCall = 0;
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
