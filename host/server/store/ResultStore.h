#pragma once
// The finished stages: the last result each player was granted, kept so that a result the client sends
// again (it never saw the answer) is answered the same and rewarded only once, and the player-level
// masters that turn experience into levels.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "server/content/ContentFolder.h"
#include "server/store/PlayerStore.h"

namespace server::store {

// One reward row of a finished stage, in the columns of "v_stage_reward".
struct StageReward {
    std::uint32_t objectType = 0;
    std::uint32_t objectId = 0;
    std::uint32_t objectNum = 0;
    std::uint32_t rewardType = 0;
    std::uint32_t effectType = 0;
    std::uint32_t duplicateNum = 0;
    bool isNew = false;
};

// What a finished stage granted, as "v_player_result", "v_player_area" and "v_stage_reward" answer it.
struct FinishedStage {
    std::int64_t playerId = 0;
    std::uint32_t mStageMainId = 0;
    std::int64_t assistorPlayerId = 0;
    std::int32_t resultStatus = 0;
    std::uint32_t beforeLevel = 0;
    std::int64_t beforeTotalExp = 0;
    std::int64_t exp = 0;
    std::uint32_t afterLevel = 0;
    std::int64_t afterTotalExp = 0;
    std::uint32_t nextLevel = 0;
    std::int64_t nextTotalExp = 0;
    std::int64_t gold = 0;
    std::uint32_t areaClearRewardId = 0;
    bool areaClearFirst = false;
    std::vector<StageReward> rewards;
};

// A player-level master: the total experience that reaches the level and the status it brings.
struct PlayerLevelMaster {
    std::uint32_t level = 0;
    std::int64_t exp = 0;
    std::uint32_t baseLifePoint = 0;
    std::uint32_t baseCostCapacity = 0;
};

void createResultTables(SQLite::Database& database);

// Replaces the player's last finished stage.
void putFinishedStage(SQLite::Database& database, const FinishedStage& finished);
std::optional<FinishedStage> findFinishedStage(SQLite::Database& database, std::int64_t playerId);
// The started stage is over: the next finish without a new start is a resend.
void dropStartedStage(SQLite::Database& database, std::int64_t playerId);
// Writes the player's experience, level and the capacities of the level.
void savePlayerLevel(SQLite::Database& database, const Player& player);

// The master of `level` (its record id is the level), or nothing when it is missing or unreadable.
std::optional<PlayerLevelMaster> readPlayerLevelMaster(const content::ContentFolder& content, std::uint32_t level);

// What completing an area gives once: an "m_area_clear_reward" master, filed under the area's own id.
struct AreaClearReward {
    std::uint32_t id = 0;
    std::uint32_t objectType = 0;
    std::uint32_t objectId = 0;
    std::uint32_t objectNum = 0;
};

// The clear reward of `areaId`, or nothing when the area has none or its record is not the area's.
std::optional<AreaClearReward> readAreaClearReward(const content::ContentFolder& content, std::uint32_t areaId);

// A partner request from one player to another; asking twice keeps one.
void putPartnerRequest(SQLite::Database& database, std::int64_t fromPlayerId, std::int64_t toPlayerId);
bool hasPartnerRequest(SQLite::Database& database, std::int64_t fromPlayerId, std::int64_t toPlayerId);

} // namespace server::store
