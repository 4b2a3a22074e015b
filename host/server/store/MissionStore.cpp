/*
 * Joins the fixed MISSIONS table with each player's stored progress. A mission moves from started
 * to cleared to received, though an untimed one needs no start. listMissions clears those whose
 * goal is met as it lists them, clearMission does so on request, and markReceived lets a cleared
 * reward be taken once. All changes go through readProgress and writeProgress.
 */
#include "server/store/MissionStore.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <algorithm>

namespace server::store {

namespace {

constexpr std::time_t SECONDS_PER_MINUTE = 60;

// The defaults stand for a mission without a row: not cleared, not received and, with startedAt 0,
// not started.
struct Progress {
    bool cleared = false;
    bool received = false;
    std::time_t startedAt = 0;
};

std::optional<Progress> readProgress(SQLite::Database& database, std::int64_t playerId, std::uint32_t missionId) {
    SQLite::Statement query(database, "SELECT cleared, received, started_at FROM player_mission "
                                      "WHERE player_id = ? AND mission_id = ?");
    SQLite::bind(query, playerId, static_cast<std::int64_t>(missionId));
    if (!query.executeStep()) return std::nullopt;
    return Progress{query.getColumn(0).getInt() != 0, query.getColumn(1).getInt() != 0,
                    static_cast<std::time_t>(query.getColumn(2).getInt64())};
}

// Replaces the whole row, so callers read the progress first and change one field; writing a fresh
// Progress would wipe the other flags and the start time.
void writeProgress(SQLite::Database& database, std::int64_t playerId, std::uint32_t missionId,
                   const Progress& progress) {
    SQLite::Statement write(database, "INSERT OR REPLACE INTO player_mission (player_id, mission_id, cleared, "
                                      "received, started_at) VALUES (?, ?, ?, ?, ?)");
    SQLite::bind(write, playerId, static_cast<std::int64_t>(missionId), progress.cleared ? 1 : 0,
                 progress.received ? 1 : 0, static_cast<std::int64_t>(progress.startedAt));
    write.exec();
}

bool goalReached(const MissionMaster& mission, const Player& player, std::uint32_t unitsOwned) {
    switch (mission.goal) {
    case E_MissionGoal::PlayerLevel: return player.level >= mission.value;
    case E_MissionGoal::UnitsOwned: return unitsOwned >= mission.value;
    // Neither kind is ever met by the player's figures, so listMissions does not clear them;
    // clearMission can.
    case E_MissionGoal::Never:
    case E_MissionGoal::ByPlayer: return false;
    }
    return false;
}

// Seconds left on a timed mission: the whole limit until it starts, none once it is over.
std::uint32_t restSeconds(const MissionMaster& mission, std::time_t startedAt, std::time_t now) {
    const std::time_t limit = static_cast<std::time_t>(mission.limitMinutes) * SECONDS_PER_MINUTE;
    // An untimed mission also gives 0, so a rest of 0 alone does not mean that time ran out;
    // listMissions looks at limitMinutes for that.
    if (limit == 0) return 0;
    if (startedAt == 0) return static_cast<std::uint32_t>(limit);
    // A 30-minute limit is 1800 seconds: 600 seconds after the start 1200 are left, and after 2000
    // seconds the result is held at 0 instead of going negative.
    return static_cast<std::uint32_t>(std::max<std::time_t>(0, limit - (now - startedAt)));
}

} // namespace

void createMissionTables(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS player_mission (player_id INTEGER NOT NULL REFERENCES player(id), "
                  "mission_id INTEGER NOT NULL, cleared INTEGER NOT NULL, received INTEGER NOT NULL, "
                  "started_at INTEGER NOT NULL, PRIMARY KEY (player_id, mission_id))");
}

// Gives a pointer into the table, not to be deleted, or nullptr for an unknown id.
const MissionMaster* findMission(std::uint32_t id) {
    const auto found = std::find_if(MISSIONS.begin(), MISSIONS.end(), [id](const auto& m) { return m.id == id; });
    return found == MISSIONS.end() ? nullptr : &*found;
}

// An unknown group gives an empty list; otherwise the rewards keep the table's order.
std::vector<MissionReward> rewardGroup(std::uint32_t groupId) {
    std::vector<MissionReward> group;
    for (const MissionReward& reward : MISSION_REWARDS)
        if (reward.groupId == groupId) group.push_back(reward);
    return group;
}

// Listing can also write, as newly met goals are stored on the way. The player and unitsOwned must
// be current, since the goals are judged by them.
std::vector<PlayerMission> listMissions(SQLite::Database& database, const Player& player, std::uint32_t unitsOwned,
                                        std::time_t now) {
    std::vector<PlayerMission> missions;
    for (const MissionMaster& master : MISSIONS) {
        Progress progress = readProgress(database, player.id, master.id).value_or(Progress{});
        const std::uint32_t rest = restSeconds(master, progress.startedAt, now);
        // A timed mission counts only while its time runs; an untimed one whenever its goal is met.
        const bool inTime = master.limitMinutes == 0 || (progress.startedAt != 0 && rest > 0);
        // Once cleared, a mission is not judged again, so it stays cleared when the player later
        // owns fewer units or the time runs out.
        if (!progress.cleared && inTime && goalReached(master, player, unitsOwned)) {
            progress.cleared = true;
            writeProgress(database, player.id, master.id, progress);
        }
        missions.push_back({master.id, &master, progress.cleared, progress.received, progress.startedAt, rest});
    }
    return missions;
}

void startMission(SQLite::Database& database, const Player& player, std::uint32_t missionId, std::time_t now) {
    Progress progress = readProgress(database, player.id, missionId).value_or(Progress{});
    // A repeated start keeps the first time, so it cannot extend the limit.
    if (progress.startedAt != 0) return;
    progress.startedAt = now;
    writeProgress(database, player.id, missionId, progress);
}

// Checks neither goal nor time limit, so the caller decides when it applies. A mission without a
// row gets one.
void clearMission(SQLite::Database& database, const Player& player, std::uint32_t missionId) {
    Progress progress = readProgress(database, player.id, missionId).value_or(Progress{});
    if (progress.cleared) return;
    progress.cleared = true;
    writeProgress(database, player.id, missionId, progress);
}

bool markReceived(SQLite::Database& database, const Player& player, std::uint32_t missionId) {
    std::optional<Progress> progress = readProgress(database, player.id, missionId);
    // Refuses a mission with no row, one not cleared and one already received. The reward is due
    // only on true, which a second call for the same mission does not give.
    if (!progress || !progress->cleared || progress->received) return false;
    progress->received = true;
    writeProgress(database, player.id, missionId, *progress);
    return true;
}

} // namespace server::store
