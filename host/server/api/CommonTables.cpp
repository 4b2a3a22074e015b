#include "server/api/CommonTables.h"

namespace server::api {

namespace {

constexpr std::uint32_t SERVICE_SETTING_ID = 1;
constexpr std::int32_t OS_ANDROID = 1;
constexpr std::int32_t MAINTENANCE_ON = 1;
// Every part of the game open: maintenance of a part is asked as "all of these bits set".
constexpr std::int32_t NO_PART_UNDER_MAINTENANCE = 0;
constexpr std::uint32_t BATTLE_SAVE_VERSION = 1;
// Times of rows that the server does not track.
constexpr std::time_t SERVICE_SINCE = 0;

std::int64_t s64(std::int64_t value) { return value; }

} // namespace

void addExceptionInfo(Answer& answer, E_ErrorCode code) {
    const bool failed = code != E_ErrorCode::None;
    answer.addRow("v_exception_info",
                  {u32(static_cast<std::uint32_t>(code)), u32(failed ? 1 : 0), std::string(describe(code)), ""});
}

void addServiceSetting(Answer& answer, const ServiceState& service) {
    answer.addRow("m_service_setting",
                  {u32(SERVICE_SETTING_ID), s64(OS_ANDROID), s64(service.maintenance ? MAINTENANCE_ON : 0),
                   service.maintenanceDescription, s64(NO_PART_UNDER_MAINTENANCE), s64(0), "", service.runningVersion,
                   u32(service.cdnVersion), u32(BATTLE_SAVE_VERSION), u32(BATTLE_SAVE_VERSION), s64(0), s64(0), s64(0),
                   japanTime(SERVICE_SINCE), japanTime(SERVICE_SINCE)});
}

void addPlayerMain(Answer& answer, const store::Player& player) {
    const std::uint32_t jewel = player.freeJewel + player.paidJewel;
    const std::uint32_t deckLevel = 0;
    const std::uint32_t recoverSeconds = 0;
    answer.addRow("v_player_main", {s64(player.id),
                                    s64(0),
                                    s64(store::uniqueIdOf(player)),
                                    player.identifier,
                                    s64(0),
                                    player.nickName,
                                    "",
                                    s64(player.exp),
                                    u32(player.level),
                                    u32(player.unitCapacity),
                                    u32(player.costCapacity),
                                    u32(player.partnerCapacity),
                                    u32(player.lifePoint),
                                    u32(player.lifePointMax),
                                    u32(recoverSeconds),
                                    u32(player.gold),
                                    u32(jewel),
                                    u32(player.freeJewel),
                                    u32(player.paidJewel),
                                    u32(player.partnerPoint),
                                    u32(player.tutorialScene),
                                    s64(player.tutorialDisped),
                                    u32(player.currentDeckId),
                                    u32(deckLevel),
                                    u32(player.lastPlayedStageId),
                                    japanTime(player.lastPlayedAt),
                                    japanTime(player.updatedAt),
                                    japanTime(player.createdAt)});
}

void addPlayerUnits(Answer& answer, const std::vector<store::PlayerUnit>& units) {
    constexpr std::uint32_t START_LEVEL = 1;
    constexpr std::int32_t START_SKILL_LEVEL = 1;
    answer.touch("v_player_unit");
    for (const store::PlayerUnit& unit : units) {
        const store::UnitStats& s = unit.stats;
        answer.addRow("v_player_unit", {u32(static_cast<std::uint32_t>(unit.id)),
                                        s64(unit.playerId),
                                        u32(s.masterId),
                                        u32(s.rarity),
                                        u32(s.element),
                                        u32(s.cost),
                                        u32(s.race),
                                        s64(0),
                                        u32(START_LEVEL),
                                        u32(s.levelFactor),
                                        u32(s.hp),
                                        u32(0),
                                        u32(s.attack),
                                        u32(0),
                                        u32(s.defense),
                                        u32(0),
                                        u32(s.recovery),
                                        u32(0),
                                        u32(s.skillId),
                                        s64(START_SKILL_LEVEL),
                                        u32(s.leaderSkillId),
                                        flag(false),
                                        flag(true),
                                        u32(s.abilityIds[0]),
                                        u32(s.abilityIds[1]),
                                        u32(s.abilityIds[2]),
                                        u32(s.abilityIds[3]),
                                        japanTime(unit.createdAt),
                                        japanTime(unit.createdAt)});
    }
}

void addPlayerDecks(Answer& answer, std::int64_t playerId, const std::vector<store::PlayerDeck>& decks) {
    answer.touch("t_player_deck");
    for (const store::PlayerDeck& deck : decks)
        answer.addRow("t_player_deck",
                      {u32(static_cast<std::uint32_t>(deck.id)), s64(playerId), u32(deck.deckId), u32(deck.unitIds[0]),
                       u32(deck.unitIds[1]), u32(deck.unitIds[2]), japanTime(SERVICE_SINCE), japanTime(SERVICE_SINCE)});
}

void addPlayerSession(Answer& answer, const store::Session& session) {
    answer.addRow("t_player_session", {s64(session.playerId), session.today, session.tomorrow, session.night,
                                       japanTime(session.updatedAt), japanTime(session.createdAt)});
}

} // namespace server::api
