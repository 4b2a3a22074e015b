/*
 * Keeps one row for each player and deck number, and turns rows into PlayerDeck values and into
 * answer rows. Rows are made on demand by listDecks, while saveDeck only updates, so a deck to be
 * saved should come from listDecks and carry its row id.
 */
#include "server/store/DeckStore.h"
#include "server/store/Columns.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

namespace server::store {

namespace {

// readDeck reads these by position, so the order here and its indices must change together.
constexpr const char* COLUMNS = "id, player_id, deck_id, unit_id_1, unit_id_2, unit_id_3, created_at, updated_at";

PlayerDeck readDeck(SQLite::Statement& query) {
    PlayerDeck deck;
    deck.id = query.getColumn(0).getInt64();
    deck.playerId = query.getColumn(1).getInt64();
    deck.deckId = u32At(query, 2);
    // Slots 0 to 2 are columns 3 to 5.
    for (std::size_t slot = 0; slot < PlayerDeck::SLOTS; ++slot)
        deck.unitIds[slot] = query.getColumn(static_cast<int>(3 + slot)).getInt64();
    deck.createdAt = static_cast<std::time_t>(query.getColumn(6).getInt64());
    deck.updatedAt = static_cast<std::time_t>(query.getColumn(7).getInt64());
    return deck;
}

// Leaves existing decks untouched: the table's UNIQUE (player_id, deck_id) makes OR IGNORE skip
// them, so running this before each listing adds only what is missing.
void makeMissingDecks(SQLite::Database& database, std::int64_t playerId, std::time_t now) {
    SQLite::Statement insert(database, "INSERT OR IGNORE INTO player_deck (player_id, deck_id, unit_id_1, unit_id_2, "
                                       "unit_id_3, created_at, updated_at) VALUES (?, ?, 0, 0, 0, ?, ?)");
    for (std::uint32_t deckId = PlayerDeck::FIRST_DECK_ID; deckId <= PlayerDeck::LAST_DECK_ID; ++deckId) {
        SQLite::bind(insert, playerId, static_cast<std::int64_t>(deckId), static_cast<std::int64_t>(now),
                     static_cast<std::int64_t>(now));
        insert.exec();
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        insert.reset();
    }
}

} // namespace

void createDeckTables(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS player_deck (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                  "player_id INTEGER NOT NULL REFERENCES player(id), deck_id INTEGER NOT NULL, "
                  "unit_id_1 INTEGER NOT NULL, unit_id_2 INTEGER NOT NULL, unit_id_3 INTEGER NOT NULL, "
                  "created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, UNIQUE (player_id, deck_id))");
}

std::vector<PlayerDeck> listDecks(SQLite::Database& database, std::int64_t playerId, std::time_t now) {
    makeMissingDecks(database, playerId, now);
    SQLite::Statement query(database, std::string("SELECT ") + COLUMNS +
                                          " FROM player_deck WHERE player_id = ? ORDER BY deck_id");
    query.bind(1, playerId);
    std::vector<PlayerDeck> decks;
    while (query.executeStep()) decks.push_back(readDeck(query));
    return decks;
}

void saveDeck(SQLite::Database& database, const PlayerDeck& deck) {
    // Matching the player as well as the id means a deck id of another player changes no row; that
    // case is not reported.
    SQLite::Statement update(database, "UPDATE player_deck SET unit_id_1 = ?, unit_id_2 = ?, unit_id_3 = ?, "
                                       "updated_at = ? WHERE id = ? AND player_id = ?");
    // The slots take parameters 1 to 3, so the fixed numbers from 4 on depend on SLOTS being 3.
    for (std::size_t slot = 0; slot < PlayerDeck::SLOTS; ++slot)
        update.bind(static_cast<int>(1 + slot), deck.unitIds[slot]);
    update.bind(4, static_cast<std::int64_t>(deck.updatedAt));
    update.bind(5, deck.id);
    update.bind(6, deck.playerId);
    update.exec();
}

// The values are positional. The player id goes out in full width, the row id and unit ids as
// 32-bit values.
Row deckRow(const PlayerDeck& deck) {
    return {u32(static_cast<std::uint32_t>(deck.id)),
            deck.playerId,
            u32(deck.deckId),
            u32(static_cast<std::uint32_t>(deck.unitIds[0])),
            u32(static_cast<std::uint32_t>(deck.unitIds[1])),
            u32(static_cast<std::uint32_t>(deck.unitIds[2])),
            japanTime(deck.createdAt),
            japanTime(deck.updatedAt)};
}

} // namespace server::store
