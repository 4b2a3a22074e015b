#include "server/store/UnitStore.h"

#include <SQLiteCpp/Statement.h>

#include <string>

namespace server::store {

namespace {

constexpr int SLOTS = 3;
constexpr int ABILITIES = 4;
constexpr const char* UNIT_COLUMNS =
    "id, player_id, m_unit_main_id, rarity, element, cost, race, level_factor, hp, attack, defense, recovery, "
    "skill_id, leaderskill_id, ability_1, ability_2, ability_3, ability_4, created_at";

std::uint32_t u32At(SQLite::Statement& row, int column) {
    return static_cast<std::uint32_t>(row.getColumn(column).getInt64());
}

std::int64_t insertUnit(SQLite::Database& database, std::int64_t playerId, const UnitStats& unit, std::time_t now) {
    SQLite::Statement insert(database, std::string("INSERT INTO player_unit (") +
                                           std::string(UNIT_COLUMNS).substr(std::string("id, ").size()) +
                                           ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int index = 1;
    insert.bind(index++, playerId);
    for (std::uint32_t value : {unit.masterId, unit.rarity, unit.element, unit.cost, unit.race, unit.levelFactor,
                                unit.hp, unit.attack, unit.defense, unit.recovery, unit.skillId, unit.leaderSkillId})
        insert.bind(index++, static_cast<std::int64_t>(value));
    for (std::uint32_t ability : unit.abilityIds) insert.bind(index++, static_cast<std::int64_t>(ability));
    insert.bind(index++, static_cast<std::int64_t>(now));
    insert.exec();
    return database.getLastInsertRowid();
}

} // namespace

void createUnitTables(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS player_unit ("
                  "id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, "
                  "m_unit_main_id INTEGER NOT NULL, rarity INTEGER NOT NULL, element INTEGER NOT NULL, "
                  "cost INTEGER NOT NULL, race INTEGER NOT NULL, level_factor INTEGER NOT NULL, "
                  "hp INTEGER NOT NULL, attack INTEGER NOT NULL, defense INTEGER NOT NULL, "
                  "recovery INTEGER NOT NULL, skill_id INTEGER NOT NULL, leaderskill_id INTEGER NOT NULL, "
                  "ability_1 INTEGER NOT NULL, ability_2 INTEGER NOT NULL, ability_3 INTEGER NOT NULL, "
                  "ability_4 INTEGER NOT NULL, created_at INTEGER NOT NULL)");
    database.exec("CREATE TABLE IF NOT EXISTS player_deck ("
                  "id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, deck_id INTEGER NOT NULL, "
                  "unit_1 INTEGER NOT NULL, unit_2 INTEGER NOT NULL, unit_3 INTEGER NOT NULL, "
                  "UNIQUE (player_id, deck_id))");
}

void giveStartingUnits(SQLite::Database& database, std::int64_t playerId, const StartingUnits& start, std::time_t now) {
    std::vector<std::int64_t> given;
    for (const UnitStats& unit : start.units) given.push_back(insertUnit(database, playerId, unit, now));
    std::uint32_t deckId = 1;
    for (const std::vector<int>& deck : start.decks) {
        SQLite::Statement insert(
            database, "INSERT INTO player_deck (player_id, deck_id, unit_1, unit_2, unit_3) VALUES (?, ?, ?, ?, ?)");
        insert.bind(1, playerId);
        insert.bind(2, static_cast<std::int64_t>(deckId++));
        for (int slot = 0; slot < SLOTS; ++slot) {
            const bool filled =
                slot < static_cast<int>(deck.size()) && deck[slot] >= 1 && deck[slot] <= static_cast<int>(given.size());
            insert.bind(3 + slot, filled ? given[static_cast<std::size_t>(deck[slot] - 1)] : std::int64_t{0});
        }
        insert.exec();
    }
}

std::vector<PlayerUnit> listUnits(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement query(database, std::string("SELECT ") + UNIT_COLUMNS +
                                          " FROM player_unit WHERE player_id = ? ORDER BY id");
    query.bind(1, playerId);
    std::vector<PlayerUnit> units;
    while (query.executeStep()) {
        PlayerUnit unit;
        int column = 0;
        unit.id = query.getColumn(column++).getInt64();
        unit.playerId = query.getColumn(column++).getInt64();
        UnitStats& stats = unit.stats;
        for (std::uint32_t* field :
             {&stats.masterId, &stats.rarity, &stats.element, &stats.cost, &stats.race, &stats.levelFactor, &stats.hp,
              &stats.attack, &stats.defense, &stats.recovery, &stats.skillId, &stats.leaderSkillId})
            *field = u32At(query, column++);
        for (int ability = 0; ability < ABILITIES; ++ability) stats.abilityIds[ability] = u32At(query, column++);
        unit.createdAt = static_cast<std::time_t>(query.getColumn(column++).getInt64());
        units.push_back(unit);
    }
    return units;
}

std::vector<PlayerDeck> listDecks(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement query(
        database, "SELECT id, deck_id, unit_1, unit_2, unit_3 FROM player_deck WHERE player_id = ? ORDER BY deck_id");
    query.bind(1, playerId);
    std::vector<PlayerDeck> decks;
    while (query.executeStep()) {
        PlayerDeck deck;
        deck.id = query.getColumn(0).getInt64();
        deck.deckId = u32At(query, 1);
        for (int slot = 0; slot < SLOTS; ++slot) deck.unitIds[slot] = u32At(query, 2 + slot);
        decks.push_back(deck);
    }
    return decks;
}

} // namespace server::store
