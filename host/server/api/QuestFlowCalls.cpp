// The calls of the way to a battle: the areas open to the player with their progress, and the units lent
// by computer-run players so that a lone player always has an assistor to choose.
#include <SQLiteCpp/Statement.h>

#include <optional>
#include <string>

#include "server/api/CommonTables.h"
#include "server/api/MissionRows.h"
#include "server/api/QuestTopTables.h"
#include "server/api/Router.h"
#include "server/store/Columns.h"
#include "server/store/QuestFlowLoginBonus.h"
#include "server/store/QuestFlowStore.h"
#include "server/store/UnitStore.h"

namespace server::api {

namespace {

// As "v_player_main" numbers its players' unique ids.
constexpr std::int64_t UNIQUE_ID_BASE = 100000000;
// Computer-run assistors are strangers to the player, never partners.
constexpr std::uint32_t GUEST_PLAYER_TYPE = 2;

struct AssistorPlayer {
    std::string nickName;
    std::uint32_t level = 0;
    std::time_t lastPlayedAt = 0;
};

std::optional<AssistorPlayer> assistorPlayer(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement query(database, "SELECT nick_name, level, last_played_at FROM player WHERE id = ?");
    query.bind(1, playerId);
    if (!query.executeStep()) return std::nullopt;
    return AssistorPlayer{query.getColumn(0).getString(), store::u32At(query, 1),
                          static_cast<std::time_t>(query.getColumn(2).getInt64())};
}

void addAssistors(CallContext& call) {
    call.answer.touch("v_assistor_main");
    for (const store::ComputerAssistor& assistor : store::computerAssistors(call.database, call.content, call.now)) {
        const std::optional<AssistorPlayer> player = assistorPlayer(call.database, assistor.playerId);
        const std::vector<store::PlayerUnit> units = store::listUnits(call.database, assistor.playerId);
        if (!player || units.empty()) continue;
        const store::PlayerUnit& unit = units.front();
        call.answer.addRow("v_assistor_main", {assistor.playerId,
                                               UNIQUE_ID_BASE + assistor.playerId,
                                               u32(GUEST_PLAYER_TYPE),
                                               japanTime(call.now),
                                               japanTime(player->lastPlayedAt ? player->lastPlayedAt : call.now),
                                               player->nickName,
                                               u32(player->level),
                                               u32(unit.masterId),
                                               u32(unit.rarity),
                                               u32(unit.element),
                                               u32(unit.cost),
                                               u32(unit.race),
                                               std::int64_t{unit.exp},
                                               u32(unit.level),
                                               u32(unit.hp + unit.plusHp),
                                               u32(unit.attack + unit.plusAttack),
                                               u32(unit.defense + unit.plusDefense),
                                               u32(unit.recovery + unit.plusRecovery),
                                               u32(unit.skillId),
                                               std::int64_t{unit.skillLevel},
                                               u32(unit.leaderSkillId),
                                               u32(unit.abilityIds[0]),
                                               u32(unit.abilityIds[1]),
                                               u32(unit.abilityIds[2]),
                                               u32(unit.abilityIds[3])});
    }
}

// "quest/area/list": no parameters.
void areaList(CallContext& call) {
    const std::int64_t playerId = call.caller().id;
    const std::vector<store::QuestArea> areas = store::questAreas(call.database);
    call.answer.touch("t_player_area");
    call.answer.touch("v_area_main");
    call.answer.touch("v_area_bonus");
    std::uint32_t rowId = 0;
    for (const store::PlayerArea& row :
         store::openPlayerAreas(call.database, playerId, areas, call.now, &call.content)) {
        call.answer.addRow("t_player_area",
                           {u32(++rowId), playerId, u32(row.mAreaMainId), u32(row.firstStageId), u32(row.openedStageId),
                            static_cast<std::int64_t>(row.triedMask), static_cast<std::int64_t>(row.clearedMask),
                            japanTime(row.updatedAt), japanTime(row.createdAt)});
    }
    // Every stage of an area counts for its clear and is listed once opened.
    for (const store::QuestArea& area : areas)
        call.answer.addRow("v_area_main",
                           {u32(area.mAreaMainId), std::int64_t{area.fullMask()}, std::int64_t{area.fullMask()}});
    addAssistors(call);
    addPlayerMain(call.answer, call.caller());
}

void addLoginBonus(CallContext& call, const store::LoginBonusState& state) {
    call.answer.addRow("v_login_bonus",
                       {flag(state.gotToday), u32(static_cast<std::uint32_t>(state.id)), call.caller().id,
                        u32(store::LOGIN_CAMPAIGN_ID), u32(store::LOGIN_CAMPAIGN_VERSION), u32(state.loginNum),
                        u32(store::LOGIN_CAMPAIGN_DAYS), u32(state.continuousLoginNum)});
    std::uint32_t rowId = 0;
    for (const store::LoginReward& reward : store::LOGIN_REWARDS)
        call.answer.addRow("m_login_bonus_reward",
                           {u32(++rowId), u32(store::LOGIN_CAMPAIGN_ID), u32(store::LOGIN_CAMPAIGN_VERSION),
                            u32(reward.loginNum), u32(reward.objectType), u32(0), u32(reward.objectNum), u32(0), u32(0),
                            u32(0), u32(0), u32(0), u32(0), japanTime(call.now), japanTime(call.now)});
}

// The campaign banners of the quest top: a welcome that only shows, and the way to the time-limited areas.
struct Banner {
    std::uint32_t id;
    const char* picture;
    std::int64_t action;
    const char* description;
};
constexpr Banner BANNERS[] = {
    {1, "ui/banner/welcome.png", 0, "Welcome to Morvenquil"},
    {2, "ui/banner/limited_areas.png", 12, "Time-limited areas"},
};
// Every banner stands from the first day of the game's world to far beyond any play.
constexpr std::time_t BANNERS_OPEN = 946684800;   // 2000-01-01
constexpr std::time_t BANNERS_CLOSE = 4102444800; // 2100-01-01

void addBadgesAndBanners(CallContext& call, std::int64_t missionsToReceive) {
    call.answer.addRow("v_badge_info", {std::int64_t{0}, std::int64_t{0}, flag(false), missionsToReceive});
    call.answer.touch("m_banner_main");
    for (const Banner& banner : BANNERS)
        call.answer.addRow("m_banner_main",
                           {u32(banner.id), std::string(banner.picture), banner.action, u32(banner.id),
                            std::string(banner.description), u32(0), japanTime(BANNERS_OPEN), japanTime(BANNERS_CLOSE),
                            japanTime(BANNERS_OPEN), japanTime(BANNERS_OPEN)});
}

// "service/login": no parameters. The day's first call grants the login bonus; every call refreshes what
// the quest top shows: the bonus, the missions, the badges (no mail or news are kept here) and the banners.
void serviceLogin(CallContext& call) {
    addQuestTopTables(call);
    addPlayerMain(call.answer, call.caller());
}

// "announce/commit": m_announce_main_id, a number. Marks the announcement read; the badges come back.
void announceCommit(CallContext& call) {
    const std::string id = call.form.value("m_announce_main_id");
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos)
        throw CallError(E_ErrorCode::BadParameter);
    call.answer.addRow("v_badge_info", {std::int64_t{0}, std::int64_t{0}, flag(false), std::int64_t{0}});
}

} // namespace

void addQuestTopTables(CallContext& call) {
    const store::LoginBonusState state = store::login(call.database, call.caller(), call.now);
    addLoginBonus(call, state);
    addBadgesAndBanners(call, addPlayerMissions(call));
}

void registerQuestFlowCalls(Router& router) {
    router.add("quest/area/list", {E_CallKind::Session, true, areaList});
    router.add("service/login", {E_CallKind::Session, true, serviceLogin});
    router.add("announce/commit", {E_CallKind::Session, true, announceCommit});
}

} // namespace server::api
