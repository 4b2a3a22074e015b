#pragma once
// The missions of the sample game and each player's progress on them. The catalogue is fixed here; a
// player's row records when a timed mission started, whether it was cleared and whether its reward was
// received. Rewards are the reward groups of the client's reward masters, repeated in `MISSION_REWARDS`.
#include <SQLiteCpp/Database.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <vector>

#include "server/store/PlayerStore.h"

namespace server::store {

// What clears a mission of types 1 to 7 (8 and 9 are cleared by the player's own share or review).
enum class E_MissionGoal { PlayerLevel, UnitsOwned, Never, ByPlayer };

struct MissionMaster {
    std::uint32_t id = 0;
    std::uint32_t rewardGroupId = 0;
    const char* name = "";
    const char* description = "";
    std::int32_t type = 0;
    E_MissionGoal goal = E_MissionGoal::Never;
    std::uint32_t value = 0;
    std::uint32_t limitMinutes = 0;
    bool multiStage = false;
};

// Object types of reward rows.
enum E_RewardObject : std::uint32_t { REWARD_UNIT = 1, REWARD_GOLD = 3, REWARD_JEWELS = 4, REWARD_PARTNER_POINTS = 5 };

struct MissionReward {
    std::uint32_t id = 0;
    std::uint32_t groupId = 0;
    std::uint32_t objectType = 0;
    std::uint32_t objectId = 0;
    std::uint32_t objectNum = 0;
};

inline constexpr std::int32_t MISSION_TYPE_TWEET = 8;
inline constexpr std::int32_t MISSION_TYPE_REVIEW = 9;

inline constexpr std::array<MissionMaster, 9> MISSIONS{{
    {1, 9001, "Beginner: reach player level 3", "Reach player level 3 within a day.", 1, E_MissionGoal::PlayerLevel, 3,
     1440, false},
    {2, 9002, "Gather three companions", "Own three units.", 2, E_MissionGoal::UnitsOwned, 3, 0, false},
    {3, 9003, "Welcome to Morvenquil", "A first companion for every new player.", 3, E_MissionGoal::UnitsOwned, 1, 0,
     false},
    {4, 9004, "Reach player level 10", "Reach player level 10.", 4, E_MissionGoal::PlayerLevel, 10, 0, false},
    {5, 9005, "A full box", "Own fifty units.", 5, E_MissionGoal::UnitsOwned, 50, 0, false},
    {6, 9006, "Win a room battle", "Win a battle in a multiplayer room.", 6, E_MissionGoal::Never, 1, 0, true},
    {7, 9007, "Reach player level 20", "Reach player level 20.", 7, E_MissionGoal::PlayerLevel, 20, 0, false},
    {8, 9008, "Tell your friends", "Share the game once.", MISSION_TYPE_TWEET, E_MissionGoal::ByPlayer, 1, 0, false},
    {9, 9009, "Review the game", "Write a review in the store.", MISSION_TYPE_REVIEW, E_MissionGoal::ByPlayer, 1, 0,
     false},
}};

// The same rows as content/mission/rewards.masters.yaml.
inline constexpr std::array<MissionReward, 9> MISSION_REWARDS{{
    {90011, 9001, REWARD_JEWELS, 0, 5},
    {90021, 9002, REWARD_GOLD, 0, 3000},
    {90031, 9003, REWARD_UNIT, 113, 1},
    {90041, 9004, REWARD_PARTNER_POINTS, 0, 50},
    {90051, 9005, REWARD_GOLD, 0, 5000},
    {90061, 9006, REWARD_JEWELS, 0, 3},
    {90071, 9007, REWARD_GOLD, 0, 10000},
    {90081, 9008, REWARD_JEWELS, 0, 1},
    {90091, 9009, REWARD_JEWELS, 0, 2},
}};

// A mission as one player stands on it, in the columns "v_player_mission" needs.
struct PlayerMission {
    std::uint32_t rowId = 0;
    const MissionMaster* master = nullptr;
    bool cleared = false;
    bool received = false;
    std::time_t startedAt = 0;
    std::uint32_t restSeconds = 0;
};

void createMissionTables(SQLite::Database& database);

const MissionMaster* findMission(std::uint32_t id);
std::vector<MissionReward> rewardGroup(std::uint32_t groupId);

// Every mission with the player's progress; goals reached since the last look are recorded as cleared.
std::vector<PlayerMission> listMissions(SQLite::Database& database, const Player& player, std::uint32_t unitsOwned,
                                        std::time_t now);
// Starts a timed mission's clock once; later starts change nothing.
void startMission(SQLite::Database& database, const Player& player, std::uint32_t missionId, std::time_t now);
// Marks a mission that the player clears by hand (share, review) as cleared.
void clearMission(SQLite::Database& database, const Player& player, std::uint32_t missionId);
// Marks the reward as received: false when the mission is not cleared or its reward was received already.
bool markReceived(SQLite::Database& database, const Player& player, std::uint32_t missionId);

} // namespace server::store
