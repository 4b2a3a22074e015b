/*
 * Checks on a database in memory that the first listing makes a player's five empty decks, and
 * that later listings return what was saved.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "server/store/DeckStore.h"
#include "server/store/PlayerStore.h"

namespace {

using server::store::PlayerDeck;

TEST(DeckStore, EveryPlayerHasFiveDecksOfItsOwn) {
    SQLite::Database database(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    server::store::createPlayerTables(database);
    server::store::createDeckTables(database);
    const auto one = server::store::createPlayer(database, "one", "t1", 100);
    const auto two = server::store::createPlayer(database, "two", "t2", 100);

    std::vector<PlayerDeck> decks = server::store::listDecks(database, one.id, 200);
    ASSERT_EQ(decks.size(), 5u);
    // Deck ids run from 1 to 5, so decks[1], changed below, is deck 2.
    for (std::uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(decks[i].deckId, i + 1);
        EXPECT_EQ(decks[i].unitIds, (std::array<std::int64_t, 3>{0, 0, 0}));
        EXPECT_EQ(decks[i].createdAt, 200);
    }
    decks[1].unitIds = {7, 0, 9};
    decks[1].updatedAt = 300;
    server::store::saveDeck(database, decks[1]);

    // The later time 400 must not touch decks that exist: deck 2 keeps the 300 it was saved with.
    const std::vector<PlayerDeck> again = server::store::listDecks(database, one.id, 400);
    ASSERT_EQ(again.size(), 5u) << "no deck is made twice";
    EXPECT_EQ(again[1].unitIds, (std::array<std::int64_t, 3>{7, 0, 9}));
    EXPECT_EQ(again[1].updatedAt, 300);
    // The second player also has a deck 2, which must stay empty after the first player's was
    // saved.
    EXPECT_EQ(server::store::listDecks(database, two.id, 400)[1].unitIds, (std::array<std::int64_t, 3>{0, 0, 0}));

    const server::Row row = server::store::deckRow(again[1]);
    ASSERT_EQ(row.size(), 8u) << "the columns of t_player_deck";
    // Column 2 holds the deck's id and column 5 its third unit, the 9 saved above.
    EXPECT_EQ(std::get<std::int64_t>(row[2]), 2);
    EXPECT_EQ(std::get<std::int64_t>(row[5]), 9);
}

} // namespace
