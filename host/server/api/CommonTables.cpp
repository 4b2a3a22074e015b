/*
 * Builds the answer rows that different calls share, each function turning a struct it is given
 * into the cells of one table. Nothing here reads or writes the database, so a caller must change
 * and save its player or decks first and add the rows afterwards, as respawn does with the purse.
 * The cells carry no column names: their order and integer width are part of what is sent.
 */
#include "server/api/CommonTables.h"

namespace server::api {

namespace {

constexpr std::uint32_t SERVICE_SETTING_ID = 1;
constexpr std::int32_t OS_ANDROID = 1;
constexpr std::int32_t MAINTENANCE_ON = 1;
// Fixed here, unlike the running, content and battle save versions, which come from the service
// state on each call.
constexpr std::uint32_t BATTLE_POST_VERSION = 1;
// Every part of the game open: maintenance of a part is asked as "all of these bits set".
constexpr std::int32_t NO_PART_UNDER_MAINTENANCE = 0;
// Times of rows that the server does not track.
constexpr std::time_t SERVICE_SINCE = 0;

// Gives an int or 32-bit argument the type std::int64_t, so that its cell is a signed 64-bit one
// and not the unsigned 32-bit one that u32 marks.
std::int64_t s64(std::int64_t value) { return value; }

} // namespace

// Successful calls can use this too: None gives level 0 and every other code level 1, so
// JewelShortage is sent as 10107 with level 1.
void addExceptionInfo(Answer& answer, E_ErrorCode code) {
    const bool failed = code != E_ErrorCode::None;
    answer.addRow("v_exception_info",
                  {u32(static_cast<std::uint32_t>(code)), u32(failed ? 1 : 0), std::string(describe(code)), ""});
}

void addServiceSetting(Answer& answer, const ServiceState& service) {
    answer.addRow("m_service_setting",
                  {u32(SERVICE_SETTING_ID), s64(OS_ANDROID), s64(service.maintenance ? MAINTENANCE_ON : 0),
                   service.maintenanceDescription, s64(NO_PART_UNDER_MAINTENANCE), s64(0), "", service.runningVersion,
                   u32(service.cdnVersion), u32(service.battleSaveVersion), u32(BATTLE_POST_VERSION), s64(0), s64(0),
                   s64(0), japanTime(SERVICE_SINCE), japanTime(SERVICE_SINCE)});
}

// Shows the player as the struct stands at this moment; a change made to it after this call is not
// in the row.
void addPlayerMain(Answer& answer, const store::Player& player) {
    // The total is worked out here and sent beside its two parts, so the three cells agree: 3 free
    // and 2 paid jewels go out as 5, 3 and 2.
    const std::uint32_t jewel = player.freeJewel + player.paidJewel;
    const std::uint32_t deckLevel = 0;
    // With life points at or above the maximum there is nothing to recover, so the time goes out
    // as 0: 20 of 20 gives 0, while 19 of 20 gives the player's own recovery time.
    const std::uint32_t recoverSeconds = player.lifePoint < player.lifePointMax ? player.lifePointRecoverSeconds : 0;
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

void addPlayerDecks(Answer& answer, const std::vector<store::PlayerDeck>& decks) {
    // The loop adds nothing for an empty list, so the table has to be named in the answer
    // beforehand.
    answer.touch("t_player_deck");
    for (const store::PlayerDeck& deck : decks) answer.addRow("t_player_deck", store::deckRow(deck));
}

void addPlayerSession(Answer& answer, const store::Session& session) {
    answer.addRow("t_player_session", {s64(session.playerId), session.today, session.tomorrow, session.night,
                                       japanTime(session.updatedAt), japanTime(session.createdAt)});
}

} // namespace server::api
