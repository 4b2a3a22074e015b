/*
 * Stores players' units as rows of player_unit and turns rows into PlayerUnit values and back. One
 * column list serves the INSERT and both SELECTs, and readUnit and bindColumns walk it in the same
 * order, so a stored value comes back into the field it left. The UPDATE spells its columns out
 * and has to keep that order as well. The functions hold no state and open no transaction, so a
 * caller that changes units and purse together must group the calls itself. On a new database
 * createUnitTables has to run before the other unit functions.
 */
#include "server/store/UnitStore.h"
#include "server/store/Columns.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

namespace server::store {

namespace {

constexpr std::uint32_t FIRST_LEVEL = 1;
constexpr std::int32_t FIRST_SKILL_LEVEL = 1;
// Every column but the id, in the order of reading and binding.
constexpr const char* ID_COLUMN = "id, ";
// These 28 names match readUnit and bindColumns by position, not by name. A column added here
// needs a step at the same place in both functions, a definition in the table, an entry in the
// UPDATE and one more placeholder in the INSERT.
constexpr const char* DATA_COLUMNS =
    "player_id, m_unit_main_id, rarity, element, cost, race, exp, level, level_factor, hp, plus_hp, attack, "
    "plus_attack, defense, plus_defense, recovery, plus_recovery, m_unit_skill_id, skill_level, "
    "m_unit_leaderskill_id, is_favorite, is_new, ability_1, ability_2, ability_3, ability_4, created_at, updated_at";

// Expects a row selected as ID_COLUMN followed by DATA_COLUMNS, with the statement standing on a
// result. Result columns count from 0 and one counter runs through them, so the order of the
// statements is the mapping: id is 0, playerId 1, masterId to race 2 to 6, exp 7.
PlayerUnit readUnit(SQLite::Statement& row) {
    PlayerUnit unit;
    int column = 0;
    unit.id = row.getColumn(column++).getInt64();
    unit.playerId = row.getColumn(column++).getInt64();
    for (std::uint32_t* field : {&unit.masterId, &unit.rarity, &unit.element, &unit.cost, &unit.race})
        *field = u32At(row, column++);
    unit.exp = row.getColumn(column++).getInt64();
    // Columns 8 to 18. The list holds pointers so that the loop writes into the unit itself; a
    // list of values would fill copies.
    for (std::uint32_t* field : {&unit.level, &unit.levelFactor, &unit.hp, &unit.plusHp, &unit.attack, &unit.plusAttack,
                                 &unit.defense, &unit.plusDefense, &unit.recovery, &unit.plusRecovery, &unit.skillId})
        *field = u32At(row, column++);
    unit.skillLevel = row.getColumn(column++).getInt();
    unit.leaderSkillId = u32At(row, column++);
    unit.favorite = row.getColumn(column++).getInt() != 0;
    unit.isNew = row.getColumn(column++).getInt() != 0;
    // The four abilities are columns 23 to 26, which leaves 27 and 28 for the two times.
    for (std::uint32_t& ability : unit.abilityIds) ability = u32At(row, column++);
    unit.createdAt = row.getColumn(column++).getInt64();
    unit.updatedAt = row.getColumn(column++).getInt64();
    return unit;
}

// Binds every column after the id, in DATA_COLUMNS order, from `index` on.
int bindColumns(SQLite::Statement& statement, const PlayerUnit& unit, int index) {
    // Parameters count from 1 in SQLite, unlike the columns read above. Started at 1, the 28
    // values fill 1 to 28 and the result is 29, the place of the next parameter.
    statement.bind(index++, unit.playerId);
    for (std::uint32_t value : {unit.masterId, unit.rarity, unit.element, unit.cost, unit.race})
        statement.bind(index++, value);
    statement.bind(index++, unit.exp);
    for (std::uint32_t value : {unit.level, unit.levelFactor, unit.hp, unit.plusHp, unit.attack, unit.plusAttack,
                                unit.defense, unit.plusDefense, unit.recovery, unit.plusRecovery, unit.skillId})
        statement.bind(index++, value);
    statement.bind(index++, unit.skillLevel);
    statement.bind(index++, unit.leaderSkillId);
    statement.bind(index++, unit.favorite ? 1 : 0);
    statement.bind(index++, unit.isNew ? 1 : 0);
    for (std::uint32_t ability : unit.abilityIds) statement.bind(index++, ability);
    // The cast picks the 64-bit overload whatever integer type the platform uses for time_t.
    statement.bind(index++, static_cast<std::int64_t>(unit.createdAt));
    statement.bind(index++, static_cast<std::int64_t>(unit.updatedAt));
    return index;
}

} // namespace

void createUnitTables(SQLite::Database& database) {
    // Can run at each start, but a table that already exists is left as it is, so a new column
    // here does not reach an old database. AUTOINCREMENT keeps the id of a deleted unit from being
    // given out again. SQLite applies the cascade from player only on connections where foreign
    // keys are enabled.
    database.exec("CREATE TABLE IF NOT EXISTS player_unit ("
                  "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                  "player_id INTEGER NOT NULL REFERENCES player(id) ON DELETE CASCADE, "
                  "m_unit_main_id INTEGER NOT NULL, rarity INTEGER NOT NULL, element INTEGER NOT NULL, "
                  "cost INTEGER NOT NULL, race INTEGER NOT NULL, exp INTEGER NOT NULL, level INTEGER NOT NULL, "
                  "level_factor INTEGER NOT NULL, hp INTEGER NOT NULL, plus_hp INTEGER NOT NULL, "
                  "attack INTEGER NOT NULL, plus_attack INTEGER NOT NULL, defense INTEGER NOT NULL, "
                  "plus_defense INTEGER NOT NULL, recovery INTEGER NOT NULL, plus_recovery INTEGER NOT NULL, "
                  "m_unit_skill_id INTEGER NOT NULL, skill_level INTEGER NOT NULL, "
                  "m_unit_leaderskill_id INTEGER NOT NULL, is_favorite INTEGER NOT NULL, is_new INTEGER NOT NULL, "
                  "ability_1 INTEGER NOT NULL, ability_2 INTEGER NOT NULL, ability_3 INTEGER NOT NULL, "
                  "ability_4 INTEGER NOT NULL, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL)");
    // Serves listUnits, which would otherwise scan the units of all players.
    database.exec("CREATE INDEX IF NOT EXISTS player_unit_by_player ON player_unit(player_id)");
}

// Builds the unit in memory, inserts it and returns the same value with its new id, without
// reading the row back. Fields not set here keep the struct's defaults and are stored so: exp and
// the plus values 0, favorite false.
PlayerUnit createUnit(SQLite::Database& database, std::int64_t playerId, const UnitMaster& master, std::time_t now) {
    PlayerUnit unit;
    unit.playerId = playerId;
    unit.masterId = master.id;
    unit.rarity = master.rarity;
    unit.element = master.element;
    unit.cost = master.cost;
    unit.race = master.race;
    unit.level = FIRST_LEVEL;
    unit.levelFactor = master.levelFactor;
    unit.hp = master.hp;
    unit.attack = master.attack;
    unit.defense = master.defense;
    unit.recovery = master.recovery;
    unit.skillId = master.skillId;
    // A skill id of 0 means no skill, and the level is then 0 rather than 1.
    unit.skillLevel = master.skillId != 0 ? FIRST_SKILL_LEVEL : 0;
    unit.leaderSkillId = master.leaderSkillId;
    unit.isNew = true;
    // A master supplies two abilities; the other two slots start at 0.
    unit.abilityIds = {master.abilityId1, master.abilityId2, 0, 0};
    unit.createdAt = now;
    unit.updatedAt = now;
    SQLite::Statement insert(database, std::string("INSERT INTO player_unit (") + DATA_COLUMNS +
                                           ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                           "?, ?, ?, ?, ?, ?, ?, ?)");
    bindColumns(insert, unit, 1);
    insert.exec();
    // The connection remembers just its latest insert, so no other insert may come between exec
    // and this line.
    unit.id = database.getLastInsertRowid();
    return unit;
}

std::vector<PlayerUnit> listUnits(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement query(database, std::string("SELECT ") + ID_COLUMN + DATA_COLUMNS +
                                          " FROM player_unit WHERE player_id = ? ORDER BY id");
    query.bind(1, playerId);
    std::vector<PlayerUnit> units;
    while (query.executeStep()) units.push_back(readUnit(query));
    return units;
}

// Both ids are in the condition, so a unit owned by someone else gives the same empty result as an
// id that does not exist.
std::optional<PlayerUnit> findUnit(SQLite::Database& database, std::int64_t playerId, std::int64_t unitId) {
    SQLite::Statement query(database, std::string("SELECT ") + ID_COLUMN + DATA_COLUMNS +
                                          " FROM player_unit WHERE id = ? AND player_id = ?");
    SQLite::bind(query, unitId, playerId);
    // Without a step that yields a row there is nothing to read, so the empty case must leave
    // before readUnit.
    if (!query.executeStep()) return std::nullopt;
    return readUnit(query);
}

// Finds the row by id alone and also writes player_id, so a changed playerId moves the unit to
// another player. updated_at is stored as the unit carries it; the caller sets the new time. An id
// without a row changes nothing and raises no error.
void saveUnit(SQLite::Database& database, const PlayerUnit& unit) {
    SQLite::Statement update(database,
                             "UPDATE player_unit SET player_id = ?, m_unit_main_id = ?, rarity = ?, element = ?, "
                             "cost = ?, race = ?, exp = ?, level = ?, level_factor = ?, hp = ?, plus_hp = ?, "
                             "attack = ?, plus_attack = ?, defense = ?, plus_defense = ?, recovery = ?, "
                             "plus_recovery = ?, m_unit_skill_id = ?, skill_level = ?, m_unit_leaderskill_id = ?, "
                             "is_favorite = ?, is_new = ?, ability_1 = ?, ability_2 = ?, ability_3 = ?, "
                             "ability_4 = ?, created_at = ?, updated_at = ? WHERE id = ?");
    // The id comes last in the statement, so it takes the index bindColumns returns, here 29.
    const int next = bindColumns(update, unit, 1);
    update.bind(next, unit.id);
    update.exec();
}

// Uses just the unit's id and owner. If the two do not match a row, nothing is deleted and the
// caller is not told.
void deleteUnit(SQLite::Database& database, const PlayerUnit& unit) {
    SQLite::Statement remove(database, "DELETE FROM player_unit WHERE id = ? AND player_id = ?");
    SQLite::bind(remove, unit.id, unit.playerId);
    remove.exec();
}

void savePlayerPurse(SQLite::Database& database, const Player& player) {
    SQLite::Statement update(database, "UPDATE player SET gold = ?, free_jewel = ?, paid_jewel = ?, "
                                       "unit_capacity = ?, updated_at = ? WHERE id = ?");
    // Values bind from 1 in the order of the placeholders, with the player's id last for the
    // WHERE. Other columns of the player row stay untouched.
    SQLite::bind(update, player.gold, player.freeJewel, player.paidJewel, player.unitCapacity,
                 static_cast<std::int64_t>(player.updatedAt), player.id);
    update.exec();
}

} // namespace server::store
