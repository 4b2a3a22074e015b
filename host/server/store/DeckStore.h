#pragma once
// The players' five decks of three unit slots each (slot 1 the leader, 0 an empty slot), made empty on
// first use.
#include <SQLiteCpp/Database.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <vector>

#include "server/Answer.h"

namespace server::store {

struct PlayerDeck {
    static constexpr std::uint32_t FIRST_DECK_ID = 1;
    static constexpr std::uint32_t LAST_DECK_ID = 5;
    static constexpr std::size_t SLOTS = 3;

    std::int64_t id = 0;
    std::int64_t playerId = 0;
    std::uint32_t deckId = 0;
    std::array<std::int64_t, SLOTS> unitIds{};
    std::time_t createdAt = 0;
    std::time_t updatedAt = 0;
};

void createDeckTables(SQLite::Database& database);

// The player's decks 1 to 5 in order, made empty when missing.
std::vector<PlayerDeck> listDecks(SQLite::Database& database, std::int64_t playerId, std::time_t now);
// Writes the deck's slots back.
void saveDeck(SQLite::Database& database, const PlayerDeck& deck);

// The deck as a row of "t_player_deck".
Row deckRow(const PlayerDeck& deck);

} // namespace server::store
