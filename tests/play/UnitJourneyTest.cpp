// The unit screens played by touches against the game's own local server: a deck edited, backed out of,
// edited again, reordered and left, then read back by a new start; and the unit box expansion offered from
// the lottery top with no jewel, one jewel and a box at its largest.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "LotteryPlay.h"
#include "ShellJourney.h"
#include "UnitPlay.h"
#include "device/webview/DesktopWebView.h"
#include "engine/scene/Director.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/shop/Confirm.h"
#include "reversi/scene/frame/contents/unit/Deck.h"
#include "reversi/scene/frame/contents/unit/List.h"
#include "reversi/scene/frame/contents/unit/modal/DeckUnitDisposition.h"
#include "reversi/scene/frame/contents/unit/modal/ExpansionDialogs.h"
#include "reversi/scene/system/Splash.h"
#include "reversi/scene/title/Title.h"
#include "server/LocalServer.h"
#include "server/content/ContentFolder.h"
#include "server/store/DeckStore.h"
#include "server/store/UnitStore.h"
#include "support/NodeTree.h"

namespace {

using reversi::player::data::deck::DeckSingleton;
using reversi::scene::frame::BaseFrame;
using reversi::scene::frame::contents::unit::Deck;
using reversi::scene::frame::contents::unit::List;
using reversi::scene::frame::contents::unit::modal::DeckUnitDisposition;
using reversi::scene::title::Title;
using shell_journey::layerAs;
using testing_support::GameDriver;
using Slots = std::array<std::int64_t, 3>;

constexpr std::int64_t ALL_TUTORIAL_PAGES = 0xffff;
constexpr int MENU_BUDGET = 3600;
// Pages fade and slide for a fraction of a second; this waits for them to rest.
constexpr double REST_SECONDS = 0.6;
// A sample unit of the packaged content, given to the player beside the starters.
constexpr unsigned SPARE_MASTER = 101;
// The largest box of the sample content's constants.
constexpr std::int64_t MAX_CAPACITY = 300;

class UnitJourneyTest : public shell_journey::JourneyTest {
protected:
    // A player past the tutorial with `spares` more units, in the main menu after a new start.
    void reachTheMenu(int spares) {
        playerId = registerPastTheTutorial(GameDriver::DESIGN_HEIGHT, ALL_TUTORIAL_PAGES);
        ASSERT_NE(playerId, 0);
        for (int n = 0; n < spares; ++n) spareUnits.push_back(giveUnit());
        ASSERT_NO_FATAL_FAILURE(restartIntoTheMenu());
    }
    // A new start of the game, through the title into the menu: every cache is filled from the server anew.
    void restartIntoTheMenu() {
        engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene());
        ASSERT_TRUE(driver().waitForScene("Logo", BOOT_BUDGET));
        // As a new process: nothing of the last run's decks and units stays on the device but its files.
        DeckSingleton::Destroy();
        reversi::player::data::unit::UnitSingleton::Destroy();
        ASSERT_TRUE(driver().waitForScene("Title", BOOT_BUDGET));
        ASSERT_TRUE(shell_journey::waitForTheTitleLoop(driver()));
        ASSERT_TRUE(driver().tapAt({320, 480}));
        ASSERT_TRUE(driver().waitUntil(
            "the main menu", [&] { return layerAs<BaseFrame>(driver()) != nullptr; }, MENU_BUDGET));
        ASSERT_TRUE(driver().waitForNode("button_play_solo", MENU_BUDGET));
        // The day's first visit opens the announcements; their close link closes them.
        device::webview::DesktopWebView& web = device::webview::DesktopWebView::instance();
        if (driver().holdsWithin([&] { return web.isShown(); })) {
            ASSERT_TRUE(driver().waitForText("Close"));
            web.tapLink("native://close");
            ASSERT_TRUE(driver().waitUntil("the announcements closed", [&] { return !web.isShown(); }));
        }
        driver().advance(1.0);
    }

    std::unique_ptr<SQLite::Database> database() {
        auto db = std::make_unique<SQLite::Database>(driver().dataFolder() + "local-server/server.sqlite3",
                                                     SQLite::OPEN_READWRITE);
        db->setBusyTimeout(5000);
        return db;
    }
    std::int64_t giveUnit() {
        auto db = database();
        const server::content::ContentFolder content(MQ_ASSETS_DIR);
        return server::store::createUnit(*db, playerId, *server::store::readUnitMaster(content, SPARE_MASTER), 0).id;
    }
    // Deck `number` (1..5) as the server keeps it.
    Slots serverDeck(int number) {
        auto db = database();
        const std::vector<server::store::PlayerDeck> decks = server::store::listDecks(*db, playerId, 0);
        Slots slots{};
        std::copy_n(decks.at(static_cast<std::size_t>(number - 1)).unitIds.begin(), 3, slots.begin());
        return slots;
    }
    // Another device of the player changes one slot on the server.
    void changeOnTheServer(int number, int slot, std::int64_t unitId) {
        auto db = database();
        std::vector<server::store::PlayerDeck> decks = server::store::listDecks(*db, playerId, 0);
        decks.at(static_cast<std::size_t>(number - 1)).unitIds[static_cast<std::size_t>(slot - 1)] = unitId;
        server::store::saveDeck(*db, decks.at(static_cast<std::size_t>(number - 1)));
    }
    static Slots cachedDeck(unsigned number) {
        Slots slots{};
        for (int slot = 1; slot <= 3; ++slot)
            slots[static_cast<std::size_t>(slot - 1)] =
                DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(number, slot);
        return slots;
    }
    void setJewels(std::int64_t jewels) {
        setPlayer("free_jewel", jewels);
        setPlayer("paid_jewel", 0);
    }
    void setPlayer(const char* column, std::int64_t value) {
        auto db = database();
        SQLite::Statement update(*db, std::string("UPDATE player SET ") + column + " = ? WHERE id = ?");
        update.bind(1, value);
        update.bind(2, playerId);
        update.exec();
    }
    // A column of the player's row, or an expression of its columns.
    std::int64_t player(const std::string& column) {
        auto db = database();
        SQLite::Statement query(*db, "SELECT " + column + " FROM player WHERE id = ?");
        query.bind(1, playerId);
        return query.executeStep() ? query.getColumn(0).getInt64() : -1;
    }

    template <class T>
    T* shown() {
        return shell_journey::shownPage<T>(driver());
    }
    template <class T>
    T* waitFor(const char* what) {
        return shell_journey::waitForPageAtRest<T>(driver(), what);
    }
    Deck* openTheDecks() {
        if (!driver().tap("deck")) return nullptr;
        driver().advance(REST_SECONDS);
        if (!driver().tap("menu_panel_edit_deck")) return nullptr;
        return waitFor<Deck>("the deck pages");
    }
    ::testing::AssertionResult tapSlot(Deck* deck, int slot) {
        engine::Node* box =
            testing_support::findByName(deck->getDeckPage(deck->getShownDeckId()), "deck_unit_" + std::to_string(slot));
        return driver().tap(testing_support::findByName(box, "image_deckslot_" + std::to_string(slot)));
    }
    ::testing::AssertionResult tapUnit(List* list, std::int64_t id) {
        return shell_journey::tapListedUnit(driver(), list, id);
    }
    // The topmost dialog's button, once the dialog has opened.
    ::testing::AssertionResult answer(const char* name) { return shell_journey::tapTopmost(driver(), name); }

    std::int64_t playerId = 0;
    std::vector<std::int64_t> spareUnits;
};

TEST_F(UnitJourneyTest, ADeckBackedOutOfComesBackAndAKeptEditSendsOnlyItsSlotsAndOutlivesARestart) {
    ASSERT_NO_FATAL_FAILURE(reachTheMenu(2));
    Deck* deck = openTheDecks();
    ASSERT_NE(deck, nullptr) << testing_support::describeTree(driver().scene());
    ASSERT_EQ(deck->getShownDeckId(), 1u);
    const Slots old = serverDeck(1);
    ASSERT_EQ(cachedDeck(1), old);
    ASSERT_NE(old[0], 0);
    const std::int64_t spare = spareUnits[0];

    // An edit backed out of with "はい": the old deck returns and nothing is sent.
    ASSERT_TRUE(tapSlot(deck, 1));
    List* list = waitFor<List>("the deck's unit list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->mode(), reversi::scene::Action::UNIT_DECK_BULK_SELECT);
    ASSERT_TRUE(tapUnit(list, old[0]));
    ASSERT_TRUE(tapUnit(list, spare));
    EXPECT_EQ(cachedDeck(1), (Slots{spare, old[1], old[2]}));
    const int quiet = calls();
    driver().pressBack();
    ASSERT_TRUE(driver().waitForText("デッキキャンセル"));
    ASSERT_TRUE(answer("ok"));
    deck = waitFor<Deck>("the deck pages again");
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(cachedDeck(1), old);
    EXPECT_EQ(calls(), quiet);

    // Edited and confirmed: the spare leads the deck.
    ASSERT_TRUE(tapSlot(deck, 1));
    list = waitFor<List>("the deck's unit list");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(tapUnit(list, old[0]));
    ASSERT_TRUE(tapUnit(list, spare));
    ASSERT_TRUE(driver().tap(testing_support::findByName(list->getLayout(), "button_ok")));
    deck = waitFor<Deck>("the deck pages after the edit");
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(cachedDeck(1), (Slots{spare, old[1], old[2]}));

    // Slots 1 and 2 swapped by a drag in the reorder overlay.
    ASSERT_TRUE(driver().tap(testing_support::findByName(deck->getLayout(), "button_change_disposal")));
    driver().advance(REST_SECONDS);
    DeckUnitDisposition* overlay = shown<DeckUnitDisposition>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(driver().dragBetween(overlay->getSlotPicture(1)->getWorldPosition(),
                                     overlay->getSlotPicture(2)->getWorldPosition()));
    driver().advance(REST_SECONDS);
    EXPECT_EQ(cachedDeck(1), (Slots{old[1], spare, old[2]}));
    ASSERT_TRUE(answer("button_change_disposal"));
    EXPECT_EQ(shown<DeckUnitDisposition>(), nullptr);
    EXPECT_EQ(calls(), quiet) << "the edits stay on the device until the pages are left";

    // Meanwhile slot 3, which the player left alone, changes on the server: a commit of only the changed
    // slots keeps it.
    const std::int64_t elsewhere = spareUnits[1];
    changeOnTheServer(1, 3, elsewhere);
    driver().pressBack();
    ASSERT_TRUE(driver().settle([&] { return serverDeck(1)[1] == spare; })) << "leaving by back sends the edit";
    EXPECT_EQ(serverDeck(1), (Slots{old[1], spare, elsewhere}));
    EXPECT_TRUE(driver().settle([&] { return cachedDeck(1) == serverDeck(1); }))
        << "the reply brings the server's decks";

    ASSERT_NO_FATAL_FAILURE(restartIntoTheMenu());
    deck = openTheDecks();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->getShownDeckId(), 1u);
    EXPECT_EQ(cachedDeck(1), (Slots{old[1], spare, elsewhere}));
    shell_journey::screenshot(driver(), "unit-decks-after-restart");
}

TEST_F(UnitJourneyTest, TheBoxExpansionLeadsToTheShopWithoutJewelsShowsTheServersNumbersAndAtTheMaximumSendsNothing) {
    namespace expansion = reversi::scene::frame::contents::unit::modal;
    ASSERT_NO_FATAL_FAILURE(reachTheMenu(0));
    // The shop's buttons lie below the draws: the page is pushed up to them.
    shell_journey::LotteryPlay lottery;
    const auto openTheLottery = [&] {
        lottery.attach(driver(), "unit-box");
        return lottery.openTheShopPanel();
    };
    const auto offerTheExpansion = [&] {
        if (::testing::AssertionResult tapped = driver().tap("button_unit_expantion"); !tapped) return tapped;
        if (!driver().waitForText(expansion::EXPANSION_TITLE)) return ::testing::AssertionFailure();
        return answer("ok");
    };

    // No jewel: the offer to buy some, whose "はい" asks the age as the shop does.
    setJewels(0);
    ASSERT_NO_FATAL_FAILURE(restartIntoTheMenu());
    ASSERT_TRUE(openTheLottery());
    int before = calls();
    ASSERT_TRUE(offerTheExpansion());
    ASSERT_TRUE(answer("ok"));
    EXPECT_NE(shown<reversi::scene::frame::contents::shop::Confirm>(), nullptr)
        << testing_support::describeTree(driver().scene());
    EXPECT_EQ(calls(), before);

    // One jewel: the confirmation, then the server's own numbers.
    const std::int64_t capacity = 40;
    setJewels(1);
    setPlayer("unit_capacity", capacity);
    ASSERT_NO_FATAL_FAILURE(restartIntoTheMenu());
    ASSERT_TRUE(openTheLottery());
    ASSERT_TRUE(offerTheExpansion());
    ASSERT_TRUE(
        driver().waitUntil("the confirmation", [&] { return shown<expansion::ExpansionConfirmDialog>() != nullptr; }));
    ASSERT_TRUE(answer("ok"));
    ASSERT_TRUE(driver().settle([&] { return player("free_jewel + paid_jewel") == 0; }));
    ASSERT_TRUE(
        driver().waitUntil("the result", [&] { return shown<expansion::ExpansionCompleteDialog>() != nullptr; }));
    const std::int64_t after = player("unit_capacity");
    EXPECT_GT(after, capacity);
    EXPECT_NE(testing_support::findByText(driver().scene(), "ユニット最大枠を拡張しました。\r\n\r\nユニット所持枠\t" +
                                                                std::to_string(capacity) + " ⇒ " +
                                                                std::to_string(after)),
              nullptr)
        << testing_support::describeTree(driver().scene());
    ASSERT_TRUE(answer("ok"));

    // At the largest box: the notice, and nothing is sent.
    setJewels(5);
    setPlayer("unit_capacity", MAX_CAPACITY);
    ASSERT_NO_FATAL_FAILURE(restartIntoTheMenu());
    ASSERT_TRUE(openTheLottery());
    before = calls();
    ASSERT_TRUE(offerTheExpansion());
    EXPECT_TRUE(driver().waitForText("ユニット所持枠が最大!!"));
    EXPECT_EQ(calls(), before);
    EXPECT_EQ(player("free_jewel + paid_jewel"), 5);
}

} // namespace
