#pragma once
// The players' units and decks. A new player gets the starting units of the sample data at level 1 and its
// five decks of them.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <ctime>
#include <vector>

namespace server::store {

// A unit as the master row gives it at level 1.
struct UnitStats {
    std::uint32_t masterId = 0;
    std::uint32_t rarity = 0;
    std::uint32_t element = 0;
    std::uint32_t cost = 0;
    std::uint32_t race = 0;
    std::uint32_t levelFactor = 0;
    std::uint32_t hp = 0;
    std::uint32_t attack = 0;
    std::uint32_t defense = 0;
    std::uint32_t recovery = 0;
    std::uint32_t skillId = 0;
    std::uint32_t leaderSkillId = 0;
    std::uint32_t abilityIds[4] = {};
};

struct PlayerUnit {
    std::int64_t id = 0;
    std::int64_t playerId = 0;
    UnitStats stats;
    std::time_t createdAt = 0;
};

struct PlayerDeck {
    std::int64_t id = 0;
    std::uint32_t deckId = 0;
    // Player unit ids of the three slots, 0 for an empty slot.
    std::uint32_t unitIds[3] = {};
};

// The starting units and the decks made of them, by place (1-based) in `units`.
struct StartingUnits {
    std::vector<UnitStats> units;
    std::vector<std::vector<int>> decks;
};

void createUnitTables(SQLite::Database& database);
// Gives `playerId` one unit of each starter and the starting decks.
void giveStartingUnits(SQLite::Database& database, std::int64_t playerId, const StartingUnits& start, std::time_t now);
std::vector<PlayerUnit> listUnits(SQLite::Database& database, std::int64_t playerId);
std::vector<PlayerDeck> listDecks(SQLite::Database& database, std::int64_t playerId);

} // namespace server::store
