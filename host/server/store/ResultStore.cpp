/*
 * Keeps a player's latest stage result with its rewards, saves the level it led to, and reads
 * level and area-clear masters from MessagePack files. A result is split over two tables:
 * putFinishedStage writes both and findFinishedStage joins them again, and a new result replaces
 * the player's earlier one. The master readers share readMasterRow, which checks the shape of a
 * record before they pick out cells; a missing, damaged or misfiled record comes back as nothing
 * instead of an exception. Partner requests are stored as directed pairs of players.
 */
#include "server/store/ResultStore.h"
#include "server/store/Columns.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>
#include <msgpack.hpp>

#include <fstream>
#include <iterator>
#include <string>

namespace server::store {

namespace {

// The id and the extension are appended directly, so the folder needs its closing slash: level 12
// is read from master_data/m_player_level/12.dat.
constexpr const char* LEVEL_RECORD_FOLDER = "master_data/m_player_level/";
constexpr const char* AREA_CLEAR_RECORD_FOLDER = "master_data/m_area_clear_reward/";
constexpr const char* RECORD_EXTENSION = ".dat";

// Columns of an "m_player_level" row, in its wire order.
enum LevelColumn : std::size_t { L_ID = 0, L_LEVEL, L_EXP, L_LIFE_POINT, L_COST_CAPACITY, L_COLUMNS };
// Columns of an "m_area_clear_reward" row.
enum AreaClearColumn : std::size_t { A_ID = 0, A_AREA, A_OBJECT_TYPE, A_OBJECT_ID, A_OBJECT_NUM, A_COLUMNS };

// MessagePack marks non-negative and negative integers as different types, so both are accepted.
// Anything else throws, which the master readers catch and turn into an empty result.
std::int64_t integerCell(const msgpack::object& cell) {
    if (cell.type == msgpack::type::POSITIVE_INTEGER) return static_cast<std::int64_t>(cell.via.u64);
    if (cell.type == msgpack::type::NEGATIVE_INTEGER) return cell.via.i64;
    throw msgpack::type_error();
}

void bindFinished(SQLite::Statement& insert, const FinishedStage& finished) {
    // Parameters are numbered from 1. The insert names no columns, so this order must match the
    // column order in createResultTables; moving one line would put values into the wrong columns
    // without an error, as they are all integers.
    int column = 1;
    insert.bind(column++, finished.playerId);
    insert.bind(column++, static_cast<std::int64_t>(finished.mStageMainId));
    insert.bind(column++, finished.assistorPlayerId);
    insert.bind(column++, finished.resultStatus);
    insert.bind(column++, static_cast<std::int64_t>(finished.beforeLevel));
    insert.bind(column++, finished.beforeTotalExp);
    insert.bind(column++, finished.exp);
    insert.bind(column++, static_cast<std::int64_t>(finished.afterLevel));
    insert.bind(column++, finished.afterTotalExp);
    insert.bind(column++, static_cast<std::int64_t>(finished.nextLevel));
    insert.bind(column++, finished.nextTotalExp);
    insert.bind(column++, finished.gold);
    insert.bind(column++, static_cast<std::int64_t>(finished.areaClearRewardId));
    insert.bind(column++, finished.areaClearFirst ? 1 : 0);
}

std::vector<StageReward> findRewards(SQLite::Database& database, std::int64_t playerId) {
    // The position brings the rewards back in the order of the list that was stored.
    SQLite::Statement query(database, "SELECT object_type, object_id, object_num, reward_type, effect_type, "
                                      "duplicate_num, is_new FROM quest_result_reward WHERE player_id = ? "
                                      "ORDER BY position");
    query.bind(1, playerId);
    std::vector<StageReward> rewards;
    while (query.executeStep()) {
        StageReward reward;
        reward.objectType = u32At(query, 0);
        reward.objectId = u32At(query, 1);
        reward.objectNum = u32At(query, 2);
        reward.rewardType = u32At(query, 3);
        reward.effectType = u32At(query, 4);
        reward.duplicateNum = u32At(query, 5);
        reward.isNew = query.getColumn(6).getInt() != 0;
        rewards.push_back(reward);
    }
    return rewards;
}

} // namespace

void createResultTables(SQLite::Database& database) {
    // The column order here is part of the contract: putFinishedStage inserts by position, so a
    // column added or moved needs the same change in bindFinished and in the number of
    // placeholders.
    database.exec("CREATE TABLE IF NOT EXISTS quest_result (player_id INTEGER PRIMARY KEY REFERENCES player(id), "
                  "m_stage_main_id INTEGER NOT NULL, assistor_player_id INTEGER NOT NULL, "
                  "result_status INTEGER NOT NULL, before_level INTEGER NOT NULL, before_total_exp INTEGER NOT NULL, "
                  "exp INTEGER NOT NULL, after_level INTEGER NOT NULL, after_total_exp INTEGER NOT NULL, "
                  "next_level INTEGER NOT NULL, next_total_exp INTEGER NOT NULL, gold INTEGER NOT NULL, "
                  "area_clear_reward_id INTEGER NOT NULL, area_clear_first INTEGER NOT NULL)");
    database.exec("CREATE TABLE IF NOT EXISTS quest_result_reward (player_id INTEGER NOT NULL REFERENCES player(id), "
                  "position INTEGER NOT NULL, object_type INTEGER NOT NULL, object_id INTEGER NOT NULL, "
                  "object_num INTEGER NOT NULL, reward_type INTEGER NOT NULL, effect_type INTEGER NOT NULL, "
                  "duplicate_num INTEGER NOT NULL, is_new INTEGER NOT NULL, PRIMARY KEY (player_id, position))");
    // The pair is the key, so a request from one player to another is stored at most once in each
    // direction.
    database.exec("CREATE TABLE IF NOT EXISTS partner_request (from_player_id INTEGER NOT NULL REFERENCES player(id), "
                  "to_player_id INTEGER NOT NULL REFERENCES player(id), PRIMARY KEY (from_player_id, to_player_id))");
}

void putFinishedStage(SQLite::Database& database, const FinishedStage& finished) {
    SQLite::Statement insert(database, "INSERT OR REPLACE INTO quest_result VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, ?, ?, ?)");
    bindFinished(insert, finished);
    insert.exec();
    // The old rewards go first. If the last result had five and this one has two, positions 0 and
    // 1 would clash with the primary key, and 2 to 4 would linger as rewards of the new result.
    SQLite::Statement clear(database, "DELETE FROM quest_result_reward WHERE player_id = ?");
    clear.bind(1, finished.playerId);
    clear.exec();
    // The index becomes the stored position, which findRewards sorts by. An empty list leaves the
    // player with no reward rows.
    for (std::size_t position = 0; position < finished.rewards.size(); ++position) {
        const StageReward& reward = finished.rewards[position];
        SQLite::Statement add(database, "INSERT INTO quest_result_reward VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        SQLite::bind(add, finished.playerId, static_cast<std::int64_t>(position),
                     static_cast<std::int64_t>(reward.objectType), static_cast<std::int64_t>(reward.objectId),
                     static_cast<std::int64_t>(reward.objectNum), static_cast<std::int64_t>(reward.rewardType),
                     static_cast<std::int64_t>(reward.effectType), static_cast<std::int64_t>(reward.duplicateNum),
                     reward.isNew ? 1 : 0);
        add.exec();
    }
}

std::optional<FinishedStage> findFinishedStage(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement query(database, "SELECT m_stage_main_id, assistor_player_id, result_status, before_level, "
                                      "before_total_exp, exp, after_level, after_total_exp, next_level, "
                                      "next_total_exp, gold, area_clear_reward_id, area_clear_first "
                                      "FROM quest_result WHERE player_id = ?");
    query.bind(1, playerId);
    if (!query.executeStep()) return std::nullopt;
    FinishedStage finished;
    // Both lambdas below read the current column and step past it, numbering from 0. The
    // assignments that follow must therefore stay in the order of the SELECT list, and a column
    // cannot be skipped without advancing the counter.
    int column = 0;
    const auto nextU32 = [&] { return u32At(query, column++); };
    const auto s64At = [&] { return query.getColumn(column++).getInt64(); };
    finished.playerId = playerId;
    finished.mStageMainId = nextU32();
    finished.assistorPlayerId = s64At();
    finished.resultStatus = static_cast<std::int32_t>(s64At());
    finished.beforeLevel = nextU32();
    finished.beforeTotalExp = s64At();
    finished.exp = s64At();
    finished.afterLevel = nextU32();
    finished.afterTotalExp = s64At();
    finished.nextLevel = nextU32();
    finished.nextTotalExp = s64At();
    finished.gold = s64At();
    finished.areaClearRewardId = nextU32();
    finished.areaClearFirst = s64At() != 0;
    // The rewards are in their own table and are fetched separately; a result without any yields
    // an empty list.
    finished.rewards = findRewards(database, playerId);
    return finished;
}

void dropStartedStage(SQLite::Database& database, std::int64_t playerId) {
    // Removes the row written by putStartedStage; a player with no started stage is simply
    // unaffected.
    SQLite::Statement drop(database, "DELETE FROM quest_started WHERE player_id = ?");
    drop.bind(1, playerId);
    drop.exec();
}

void savePlayerLevel(SQLite::Database& database, const Player& player) {
    // Writes the level, what depends on it, and the gold. The current life points are not among
    // the columns, only their maximum, so a refill on a level gain has to be saved through
    // savePlayerLifeAndJewels.
    SQLite::Statement update(database, "UPDATE player SET exp = ?, level = ?, cost_capacity = ?, life_point_max = ?, "
                                       "gold = ?, updated_at = ? WHERE id = ?");
    SQLite::bind(update, player.exp, static_cast<std::int64_t>(player.level),
                 static_cast<std::int64_t>(player.costCapacity), static_cast<std::int64_t>(player.lifePointMax),
                 static_cast<std::int64_t>(player.gold), static_cast<std::int64_t>(player.updatedAt), player.id);
    update.exec();
}

namespace {

// The cells of the master record `folder` + `id`, at least `columns` of them, kept with their zone.
std::optional<msgpack::object_handle> readMasterRow(const content::ContentFolder& content, const char* folder,
                                                    std::uint32_t id, std::size_t columns) {
    const auto file = content.resolve(std::string(folder) + std::to_string(id) + RECORD_EXTENSION);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    // The extra parentheses around the first iterator are needed; without them the line would
    // declare a function instead of reading the file.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        // An empty or cut-off file makes unpack throw, and the catch below reports it as no
        // record.
        msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
        const msgpack::object& row = handle.get();
        // Must come before any cell is read, as the readers index the array without further
        // checks. A row with more cells than asked for is accepted, so columns added at the end do
        // no harm.
        if (row.type != msgpack::type::ARRAY || row.via.array.size < columns) return std::nullopt;
        // The handle is returned, not the row, because it owns the memory the cells point into.
        return handle;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<PlayerLevelMaster> readPlayerLevelMaster(const content::ContentFolder& content, std::uint32_t level) {
    // L_COLUMNS stands last in its enum and so equals the number of columns before it, 5, which
    // covers the indexes used below.
    const auto handle = readMasterRow(content, LEVEL_RECORD_FOLDER, level, L_COLUMNS);
    if (!handle) return std::nullopt;
    try {
        // Points into memory owned by `handle`, so it must not outlive it; the values are copied
        // out into `master`.
        const msgpack::object* cells = handle->get().via.array.ptr;
        PlayerLevelMaster master;
        master.level = static_cast<std::uint32_t>(integerCell(cells[L_LEVEL]));
        master.exp = integerCell(cells[L_EXP]);
        master.baseLifePoint = static_cast<std::uint32_t>(integerCell(cells[L_LIFE_POINT]));
        master.baseCostCapacity = static_cast<std::uint32_t>(integerCell(cells[L_COST_CAPACITY]));
        // A record filed under another level would move the player to the wrong one.
        if (master.level != level) return std::nullopt;
        return master;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<AreaClearReward> readAreaClearReward(const content::ContentFolder& content, std::uint32_t areaId) {
    const auto handle = readMasterRow(content, AREA_CLEAR_RECORD_FOLDER, areaId, A_COLUMNS);
    if (!handle) return std::nullopt;
    try {
        const msgpack::object* cells = handle->get().via.array.ptr;
        // The area id inside the record must agree with the file name, or the player would be
        // given another area's reward.
        if (integerCell(cells[A_AREA]) != areaId) return std::nullopt;
        // Reads a cell as an unsigned number; a cell of another type throws out of the return
        // below and ends in the catch.
        const auto cellU32 = [&](std::size_t column) { return static_cast<std::uint32_t>(integerCell(cells[column])); };
        return AreaClearReward{cellU32(A_ID), cellU32(A_OBJECT_TYPE), cellU32(A_OBJECT_ID), cellU32(A_OBJECT_NUM)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void putPartnerRequest(SQLite::Database& database, std::int64_t fromPlayerId, std::int64_t toPlayerId) {
    // A repeated request hits the primary key and is ignored, so asking twice is not an error and
    // leaves one row.
    SQLite::Statement insert(database, "INSERT OR IGNORE INTO partner_request VALUES (?, ?)");
    SQLite::bind(insert, fromPlayerId, toPlayerId);
    insert.exec();
}

bool hasPartnerRequest(SQLite::Database& database, std::int64_t fromPlayerId, std::int64_t toPlayerId) {
    // Direction matters: a request from player 1 to player 2 is not found when asking for 2 to 1.
    // To learn whether two players have asked each other, call this once each way.
    SQLite::Statement query(database, "SELECT 1 FROM partner_request WHERE from_player_id = ? AND to_player_id = ?");
    SQLite::bind(query, fromPlayerId, toPlayerId);
    return query.executeStep();
}

} // namespace server::store
