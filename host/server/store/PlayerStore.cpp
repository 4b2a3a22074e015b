/*
 * Stores players as single rows and hands them out as Player copies. Lookups go through one column
 * list and one reader, so a new column has to be added to the table, the list and the reader
 * together. The functions that change a player write the row first and then the caller's copy,
 * which keeps the two in step when a write throws. Other copies of the same player are not
 * refreshed, so callers should pass on the one that was changed.
 */
#include "server/store/PlayerStore.h"
#include "server/store/Columns.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <cassert>

namespace server::store {

namespace {

// A new player's status: what the first screens and the tutorial expect to find.
constexpr std::uint32_t START_LEVEL = 1;
constexpr std::uint32_t START_UNIT_CAPACITY = 50;
constexpr std::uint32_t START_COST_CAPACITY = 30;
constexpr std::uint32_t START_PARTNER_CAPACITY = 20;
// Fills both the current and the maximum life points, so a new player starts with 10 of 10.
constexpr std::uint32_t START_LIFE_POINT = 10;
constexpr std::uint32_t START_GOLD = 1000;
constexpr std::uint32_t START_FREE_JEWEL = 5;
// The first of the five decks that the starting units fill.
constexpr std::uint32_t START_DECK_ID = 1;
constexpr const char* START_NICK_NAME = "";

// Read by position in readPlayer, so the order must match the assignments there. Naming the
// columns also keeps the reader independent of the table's own order.
constexpr const char* COLUMNS =
    "id, identifier, token_uuid, nick_name, exp, level, unit_capacity, cost_capacity, partner_capacity, "
    "life_point, life_point_max, gold, free_jewel, paid_jewel, partner_point, tutorial_scene, tutorial_disped, "
    "current_deck_id, last_played_stage_id, last_played_at, created_at, updated_at";

// Needs a row that executeStep has fetched with COLUMNS. lifePointRecoverSeconds is not stored and
// keeps its default of 0 here; whoever needs it has to work it out afterwards.
Player readPlayer(SQLite::Statement& row) {
    Player player;
    int column = 0;
    player.id = row.getColumn(column++).getInt64();
    player.identifier = row.getColumn(column++).getString();
    player.tokenUuid = row.getColumn(column++).getString();
    player.nickName = row.getColumn(column++).getString();
    player.exp = row.getColumn(column++).getInt64();
    player.level = u32At(row, column++);
    player.unitCapacity = u32At(row, column++);
    player.costCapacity = u32At(row, column++);
    player.partnerCapacity = u32At(row, column++);
    player.lifePoint = u32At(row, column++);
    player.lifePointMax = u32At(row, column++);
    player.gold = u32At(row, column++);
    player.freeJewel = u32At(row, column++);
    player.paidJewel = u32At(row, column++);
    player.partnerPoint = u32At(row, column++);
    player.tutorialScene = u32At(row, column++);
    player.tutorialDisped = row.getColumn(column++).getInt();
    player.currentDeckId = u32At(row, column++);
    player.lastPlayedStageId = u32At(row, column++);
    player.lastPlayedAt = row.getColumn(column++).getInt64();
    player.createdAt = row.getColumn(column++).getInt64();
    player.updatedAt = row.getColumn(column++).getInt64();
    return player;
}

// Writes one column of the player's row and its time of change; `column` is one of this file's names.
template <typename Value>
void updateColumn(SQLite::Database& database, Player& player, const char* column, const Value& value, std::time_t now) {
    // A column name cannot be a bound parameter, so it becomes part of the SQL text and must be a
    // fixed name from the code, not input. The value itself is bound.
    SQLite::Statement update(database,
                             std::string("UPDATE player SET ") + column + " = ?, updated_at = ? WHERE id = ?");
    SQLite::bind(update, value, static_cast<std::int64_t>(now), player.id);
    update.exec();
    // Only the time is copied back here, since this template does not know which field belongs to
    // `column`; the caller sets that field after the call returns.
    player.updatedAt = now;
}

} // namespace

// The UNIQUE identifier is what lets findPlayer expect at most one row, and it makes createPlayer
// and changeIdentifier throw on an identifier that is already taken. AUTOINCREMENT never hands out
// an id twice, so the public number built from it stays with one player.
void createPlayerTables(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS player ("
                  "id INTEGER PRIMARY KEY AUTOINCREMENT, identifier TEXT NOT NULL UNIQUE, "
                  "token_uuid TEXT NOT NULL, nick_name TEXT NOT NULL, exp INTEGER NOT NULL, level INTEGER NOT NULL, "
                  "unit_capacity INTEGER NOT NULL, cost_capacity INTEGER NOT NULL, "
                  "partner_capacity INTEGER NOT NULL, life_point INTEGER NOT NULL, "
                  "life_point_max INTEGER NOT NULL, gold INTEGER NOT NULL, free_jewel INTEGER NOT NULL, "
                  "paid_jewel INTEGER NOT NULL, partner_point INTEGER NOT NULL, tutorial_scene INTEGER NOT NULL, "
                  "tutorial_disped INTEGER NOT NULL, current_deck_id INTEGER NOT NULL, "
                  "last_played_stage_id INTEGER NOT NULL, last_played_at INTEGER NOT NULL, "
                  "created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL)");
}

Player createPlayer(SQLite::Database& database, const std::string& identifier, const std::string& tokenUuid,
                    std::time_t now) {
    // The id is left to SQLite. Columns that start at zero are written as literals in the VALUES
    // list, so only the question marks need a bind below, in the same order; a changed column must
    // be kept in step in all three places.
    SQLite::Statement insert(database,
                             "INSERT INTO player (identifier, token_uuid, nick_name, exp, level, unit_capacity, "
                             "cost_capacity, partner_capacity, life_point, life_point_max, gold, free_jewel, "
                             "paid_jewel, partner_point, tutorial_scene, tutorial_disped, current_deck_id, "
                             "last_played_stage_id, last_played_at, created_at, updated_at) "
                             "VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, 0, 0, ?, ?)");
    int index = 1;
    insert.bind(index++, identifier);
    insert.bind(index++, tokenUuid);
    insert.bind(index++, START_NICK_NAME);
    insert.bind(index++, START_LEVEL);
    insert.bind(index++, START_UNIT_CAPACITY);
    insert.bind(index++, START_COST_CAPACITY);
    insert.bind(index++, START_PARTNER_CAPACITY);
    // Bound twice on purpose: first life_point, then life_point_max.
    insert.bind(index++, START_LIFE_POINT);
    insert.bind(index++, START_LIFE_POINT);
    insert.bind(index++, START_GOLD);
    insert.bind(index++, START_FREE_JEWEL);
    insert.bind(index++, START_DECK_ID);
    // The creation time and the time of change start out equal.
    insert.bind(index++, static_cast<std::int64_t>(now));
    insert.bind(index++, static_cast<std::int64_t>(now));
    insert.exec();
    // Reading the row back fills in the id SQLite chose and the literal zeros, so the returned
    // player is exactly what later lookups will see.
    auto created = findPlayer(database, identifier);
    assert(created && "a row just inserted is found");
    return *created;
}

// The match is exact, including upper and lower case, and an unknown identifier gives nothing
// rather than an error.
std::optional<Player> findPlayer(SQLite::Database& database, const std::string& identifier) {
    SQLite::Statement query(database, std::string("SELECT ") + COLUMNS + " FROM player WHERE identifier = ?");
    query.bind(1, identifier);
    if (!query.executeStep()) return std::nullopt;
    return readPlayer(query);
}

std::optional<Player> findPlayerByUniqueId(SQLite::Database& database, std::int64_t uniqueId) {
    SQLite::Statement query(database, std::string("SELECT ") + COLUMNS + " FROM player WHERE id = ?");
    // Undoes uniqueIdOf: 100000007 becomes row id 7.
    query.bind(1, uniqueId - UNIQUE_ID_BASE);
    // Numbers up to and including the base would give a row id of zero or less, which no generated
    // id has. They are turned away before the query is run.
    if (uniqueId <= UNIQUE_ID_BASE || !query.executeStep()) return std::nullopt;
    return readPlayer(query);
}

void setTutorialDisped(SQLite::Database& database, Player& player, std::int32_t value, std::time_t now) {
    // Compares with the caller's copy, not the row, so the player passed in should be freshly
    // read. An unchanged value leaves updated_at alone as well.
    if (player.tutorialDisped == value) return;
    SQLite::Statement update(database, "UPDATE player SET tutorial_disped = ?, updated_at = ? WHERE id = ?");
    SQLite::bind(update, value, static_cast<std::int64_t>(now), player.id);
    update.exec();
    player.tutorialDisped = value;
    player.updatedAt = now;
}

void advanceTutorialScene(SQLite::Database& database, Player& player, std::uint32_t scene, std::time_t now) {
    // With the player at scene 5, reports of 3 or 5 end here and 6 is written. Scenes may be
    // skipped, as only the direction is checked. The comparison uses the caller's copy of the
    // player.
    if (scene <= player.tutorialScene) return;
    updateColumn(database, player, "tutorial_scene", scene, now);
    player.tutorialScene = scene;
}

// Takes the name as it comes: length and content are not checked here, and an unchanged name still
// moves updated_at.
void renamePlayer(SQLite::Database& database, Player& player, const std::string& nickName, std::time_t now) {
    updateColumn(database, player, "nick_name", nickName, now);
    player.nickName = nickName;
}

void changeIdentifier(SQLite::Database& database, Player& player, const std::string& identifier, std::time_t now) {
    // If another player has this identifier, the UNIQUE rule makes the write throw before the
    // caller's copy is touched. The row id does not change, so the player's public number,
    // partners and mail stay attached.
    updateColumn(database, player, "identifier", identifier, now);
    player.identifier = identifier;
}

} // namespace server::store
