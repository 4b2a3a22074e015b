// The deck commit and the favourite flip as the server carries them out.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "server/ServerHarness.h"
#include "server/store/Database.h"
#include "server/store/DeckStore.h"
#include "server/store/UnitStore.h"

namespace {

using server_test::Identity;
using server_test::ServerHarness;
using Params = std::vector<std::pair<std::string, std::string>>;

// Columns of the answer rows.
constexpr std::size_t DECK_ID = 2;
// The slots of a deck follow each other from this column on, so the third slot is in column 5.
constexpr std::size_t FIRST_SLOT = 3;
constexpr std::size_t UNIT_FAVORITE = 21;

// Sets up a player with three units and a second player with one, whose id serves as a unit the
// first player does not own.
class DeckCalls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start());
        who = harness.newPlayer();
        database = server::store::openDatabase(harness.dataDir);
        server::store::UnitMaster master;
        master.id = 12;
        master.levelMax = 50;
        for (int i = 0; i < 3; ++i)
            units.push_back(server::store::createUnit(*database, playerIdOf(who), master, 0).id);
        const Identity other = harness.newPlayer();
        strangerUnit = server::store::createUnit(*database, playerIdOf(other), master, 0).id;
    }
    std::int64_t playerIdOf(const Identity& player) const {
        SQLite::Statement query(*database, "SELECT id FROM player WHERE identifier = ?");
        query.bind(1, player.uiid);
        EXPECT_TRUE(query.executeStep());
        return query.getColumn(0).getInt64();
    }
    std::string id(std::size_t i) const { return std::to_string(units.at(i)); }
    // Deck and slot count from 0 here but from 1 in the form: slot(answer, 1, 2) reads row 1,
    // column 5, which is what "deck_list[2][3]" set.
    std::int64_t slot(const server_test::Tables& answer, std::size_t deck, std::size_t slotIndex) const {
        return answer.number("t_player_deck", FIRST_SLOT + slotIndex, deck);
    }

    ServerHarness harness;
    Identity who;
    // Comes after harness so that it is destroyed first, before the harness deletes the database
    // folder.
    std::unique_ptr<SQLite::Database> database;
    std::vector<std::int64_t> units;
    std::int64_t strangerUnit = 0;
};

TEST_F(DeckCalls, ACommitChangesOnlyTheSlotsSentAndTheWholeFavouriteList) {
    auto first = harness.call(who, "unit/deck/commit",
                              {{"deck_list[2][1]", id(0)},
                               {"deck_list[2][3]", id(1)},
                               {"favorite_t_player_unit_id_list[0]", id(2)},
                               {"want_t_player_unit", "1"}});
    ASSERT_TRUE(first);
    ASSERT_EQ(first->errorCode(), 0);
    // All five decks come back, although the commit named only deck 2.
    ASSERT_EQ(first->rows.at("t_player_deck").size(), 5u);
    EXPECT_EQ(first->number("t_player_deck", DECK_ID, 1), 2);
    EXPECT_EQ(slot(*first, 1, 0), units[0]);
    // Slot 2 of the deck was not sent and keeps its 0, which stands for an empty slot.
    EXPECT_EQ(slot(*first, 1, 1), 0);
    EXPECT_EQ(slot(*first, 1, 2), units[1]);
    ASSERT_EQ(first->rows.at("v_player_unit").size(), 3u);
    // The units are listed in the order SetUp made them, so row 2 is id(2), the one sent as
    // favourite.
    EXPECT_EQ(first->number("v_player_unit", UNIT_FAVORITE, 2), 1);

    // A later commit swaps two slots, sends no favourite: the list is now empty.
    auto second = harness.call(who, "unit/deck/commit",
                               {{"deck_list[2][1]", id(1)}, {"deck_list[2][3]", id(0)}, {"want_t_player_unit", "1"}});
    ASSERT_TRUE(second);
    ASSERT_EQ(second->errorCode(), 0);
    // Both units were already in this deck, so the check for a unit used twice has to judge the
    // finished deck. Testing each new slot against the old ones would refuse a swap.
    EXPECT_EQ(slot(*second, 1, 0), units[1]);
    EXPECT_EQ(slot(*second, 1, 2), units[0]);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(second->number("v_player_unit", UNIT_FAVORITE, i), 0) << i;
}

TEST_F(DeckCalls, BadCommitsAreRefusedAndChangeNothing) {
    const std::string before = harness.snapshot();
    // In order: a deck beyond the five, a slot beyond the three, slot 0, a missing slot index,
    // text after the index, a negative unit, another player's unit, one unit in two slots, another
    // player's unit as favourite, and a list index that is no number.
    const Params bad[] = {
        {{"deck_list[6][1]", id(0)}},
        {{"deck_list[1][4]", id(0)}},
        {{"deck_list[1][0]", id(0)}},
        {{"deck_list[1]", id(0)}},
        {{"deck_list[1][1]x", id(0)}},
        {{"deck_list[1][1]", "-3"}},
        {{"deck_list[1][1]", std::to_string(strangerUnit)}},
        {{"deck_list[1][1]", id(0)}, {"deck_list[1][2]", id(0)}},
        {{"favorite_t_player_unit_id_list[0]", std::to_string(strangerUnit)}},
        {{"favorite_t_player_unit_id_list[x]", id(0)}},
    };
    for (const Params& params : bad) {
        const auto answer = harness.call(who, "unit/deck/commit", params);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode(), 9007) << params[0].first << "=" << params[0].second;
    }
    // Compared once after all the cases, so a difference here means that at least one of them
    // wrote something, without telling which.
    EXPECT_EQ(harness.snapshot(), before);
}

TEST_F(DeckCalls, TheFavouriteFlipsOneUnit) {
    // Both rounds send the same parameters and expect 1, then 0. They differ only in the
    // "thankyou" that form adds, which keeps the second from being taken for a resend of the
    // first.
    for (std::int64_t expected : {1, 0}) {
        const auto answer = harness.call(who, "unit/deck/favorite", {{"favorite_t_player_unit_id_list", id(1)}});
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode(), 0);
        EXPECT_EQ(answer->number("v_player_unit", UNIT_FAVORITE, 1), expected);
        // The unit in row 0 was not named and must keep its 0 through both flips.
        EXPECT_EQ(answer->number("v_player_unit", UNIT_FAVORITE, 0), 0);
    }
    const auto stranger =
        harness.call(who, "unit/deck/favorite", {{"favorite_t_player_unit_id_list", std::to_string(strangerUnit)}});
    ASSERT_TRUE(stranger);
    EXPECT_EQ(stranger->errorCode(), 9007);
}

} // namespace
