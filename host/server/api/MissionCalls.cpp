// The calls of the missions page and the beginner mission: the list with each mission's first reward, the
// share and review missions the player clears by hand, and receiving a cleared mission's reward once.
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <optional>
#include <string>
#include <vector>

#include "server/api/CommonTables.h"
#include "server/api/MissionRows.h"
#include "server/api/PlayerUnits.h"
#include "server/api/Router.h"
#include "server/store/MissionStore.h"
#include "server/store/UnitMasters.h"
#include "server/store/UnitStore.h"

namespace server::api {

namespace {

constexpr const char* MISSION_TABLE = "v_player_mission";
constexpr const char* REWARD_INDEX_TABLE = "v_reward_main_index";
// Every sample mission stands from the first day of the game's world to far beyond any play.
constexpr std::time_t MISSIONS_OPEN = 946684800;   // 2000-01-01
constexpr std::time_t MISSIONS_CLOSE = 4102444800; // 2100-01-01

std::optional<std::uint32_t> readMissionId(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return static_cast<std::uint32_t>(std::stoul(text));
}

const store::MissionMaster& missionOf(CallContext& call, const char* parameter) {
    const std::optional<std::uint32_t> id = readMissionId(call.form.value(parameter));
    const store::MissionMaster* mission = id ? store::findMission(*id) : nullptr;
    if (!mission) throw CallError(E_ErrorCode::BadParameter);
    return *mission;
}

} // namespace

std::int64_t addPlayerMissions(CallContext& call) {
    std::int64_t toReceive = 0;
    store::Player& player = call.caller();
    const auto units = static_cast<std::uint32_t>(store::listUnits(call.database, player.id).size());
    call.answer.touch(MISSION_TABLE);
    call.answer.touch(REWARD_INDEX_TABLE);
    for (const store::PlayerMission& row : store::listMissions(call.database, player, units, call.now)) {
        const store::MissionMaster& mission = *row.master;
        call.answer.addRow(MISSION_TABLE,
                           {u32(row.rowId), std::int64_t{player.id}, u32(mission.id), u32(mission.rewardGroupId),
                            std::string(mission.name), std::string(mission.description), std::int64_t{mission.type},
                            u32(mission.value), u32(mission.value), flag(row.cleared), flag(row.received),
                            flag(mission.multiStage), u32(mission.limitMinutes), u32(row.restSeconds),
                            japanTime(row.startedAt ? row.startedAt : MISSIONS_OPEN), japanTime(MISSIONS_OPEN),
                            japanTime(MISSIONS_CLOSE)});
        std::vector<std::uint32_t> rewards;
        for (const store::MissionReward& reward : store::rewardGroup(mission.rewardGroupId))
            rewards.push_back(reward.id);
        call.answer.addRow(REWARD_INDEX_TABLE, {u32(mission.rewardGroupId), u32List(rewards)});
        if (row.cleared && !row.received) ++toReceive;
    }
    return toReceive;
}

namespace {

void addPartnerPoints(CallContext& call, std::uint32_t points) {
    store::Player& player = call.caller();
    player.partnerPoint += points;
    SQLite::Statement update(call.database, "UPDATE player SET partner_point = ? WHERE id = ?");
    SQLite::bind(update, static_cast<std::int64_t>(player.partnerPoint), player.id);
    update.exec();
}

void grant(CallContext& call, const store::MissionReward& reward) {
    store::Player& player = call.caller();
    switch (reward.objectType) {
    case store::REWARD_UNIT: {
        const std::optional<store::UnitMaster> master = store::readUnitMaster(call.content, reward.objectId);
        if (!master) throw CallError(E_ErrorCode::ServerFault);
        for (std::uint32_t i = 0; i < reward.objectNum; ++i)
            store::createUnit(call.database, player.id, *master, call.now);
        break;
    }
    case store::REWARD_GOLD: player.gold += reward.objectNum; break;
    case store::REWARD_JEWELS: player.freeJewel += reward.objectNum; break;
    case store::REWARD_PARTNER_POINTS: addPartnerPoints(call, reward.objectNum); break;
    default: break;
    }
}

// "mission/list": no parameters.
void missionList(CallContext& call) {
    addPlayerMissions(call);
    addPlayerMain(call.answer, call.caller());
}

// "mission/clear": m_mission_main_id of a share or review mission; clearing it again changes nothing.
void missionClear(CallContext& call) {
    const store::MissionMaster& mission = missionOf(call, "m_mission_main_id");
    if (mission.goal != store::E_MissionGoal::ByPlayer) throw CallError(E_ErrorCode::BadParameter);
    store::clearMission(call.database, call.caller(), mission.id);
    addPlayerMissions(call);
    addPlayerMain(call.answer, call.caller());
}

// "mission/receive": m_mission_main_id of a cleared mission. Its reward group is granted once; the units come
// back whole, since the page rebuilds its unit cache from them.
void missionReceive(CallContext& call) {
    const store::MissionMaster& mission = missionOf(call, "m_mission_main_id");
    store::Player& player = call.caller();
    // Goals reached since the last list count before the reward is asked for.
    const auto units = static_cast<std::uint32_t>(store::listUnits(call.database, player.id).size());
    store::listMissions(call.database, player, units, call.now);
    if (!store::markReceived(call.database, player, mission.id)) throw CallError(E_ErrorCode::BadParameter);
    for (const store::MissionReward& reward : store::rewardGroup(mission.rewardGroupId)) grant(call, reward);
    player.updatedAt = call.now;
    store::savePlayerPurse(call.database, player);
    addPlayerMissions(call);
    addAllUnits(call);
    addPlayerMain(call.answer, player);
}

// "mission/start": t_player_mission_id_list[0], a row of the last list. A timed mission's clock starts.
void missionStart(CallContext& call) {
    const store::MissionMaster& mission = missionOf(call, "t_player_mission_id_list[0]");
    store::startMission(call.database, call.caller(), mission.id, call.now);
    addPlayerMissions(call);
    addPlayerMain(call.answer, call.caller());
}

} // namespace

void registerMissionCalls(Router& router) {
    router.add("mission/list", {E_CallKind::Session, true, missionList});
    router.add("mission/clear", {E_CallKind::Session, true, missionClear});
    router.add("mission/receive", {E_CallKind::Session, true, missionReceive});
    router.add("mission/start", {E_CallKind::Session, true, missionStart});
}

} // namespace server::api
