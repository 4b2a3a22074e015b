/*
 * Ties a stage start to a multiplayer room: one step checks the caller's request against the
 * room's stage, decks, friend leader and phase, the other writes the unit rows for the four battle
 * positions. The check hands back only the room's id and whether the caller is host, so the second
 * step looks the room up again and refuses the call if it is no longer found. Room fields are read
 * under the room's own lock in both steps.
 */
#include "server/api/RoomStageStart.h"

#include <array>

#include "server/api/PlayerUnits.h"
#include "server/rooms/RoomRegistry.h"
#include "server/store/DeckStore.h"

namespace server::api {

namespace {

constexpr const char* TABLE = "v_player_multiplay_unit";
constexpr std::size_t POSITIONS = 4;
// Which member and which of its two leading units (1 or 2) stand at each battle position, by the number of
// members from one to four.
constexpr std::array<std::array<std::size_t, POSITIONS>, 4> MEMBER_AT{
    {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 0, 2}, {0, 1, 2, 3}}};
// Read together with the table above, at the same row and column. With three members the row is 2:
// positions 0 and 2 take the first member's units 1 and 2, positions 1 and 3 take unit 1 of the
// second and third members.
constexpr std::array<std::array<std::size_t, POSITIONS>, 4> UNIT_AT{
    {{1, 2, 1, 2}, {1, 1, 2, 2}, {1, 1, 2, 1}, {1, 1, 1, 1}}};

std::shared_ptr<rooms::Room> roomOf(const CallContext& call, const std::string& roomId) {
    if (!call.rooms || roomId.empty()) throw CallError(E_ErrorCode::BadParameter);
    std::shared_ptr<rooms::Room> room = call.rooms->find(roomId);
    if (!room) throw CallError(E_ErrorCode::BadParameter);
    return room;
}

} // namespace

RoomStart checkRoomStart(CallContext& call, std::uint32_t stageId, std::uint32_t deckId, std::int64_t assistorId) {
    const std::string* roomId = call.form.find("room_id");
    const std::shared_ptr<rooms::Room> room = roomOf(call, roomId ? *roomId : "");
    // Held until return, because `member` points into the room and the phase must belong to the
    // same moment as the deck check.
    std::lock_guard guard(room->lock);
    const rooms::RoomMember* member = room->member(call.caller().id);
    if (!member || room->stageId != static_cast<std::int64_t>(stageId) || member->deckId != deckId ||
        room->friendLeaderId() != assistorId)
        throw CallError(E_ErrorCode::BadParameter);
    const bool host = room->isHost(call.caller().id);
    const rooms::E_RoomPhase wanted = host ? rooms::E_RoomPhase::Ready : rooms::E_RoomPhase::Battle;
    if (room->phase != wanted) throw CallError(E_ErrorCode::BadParameter);
    return {room->id(), host};
}

void addRoomUnits(CallContext& call, const RoomStart& start) {
    const std::shared_ptr<rooms::Room> room = roomOf(call, start.roomId);
    // Ids are copied out so that the database reads below run without holding the room's lock.
    std::vector<std::pair<std::int64_t, std::uint32_t>> members;
    {
        std::lock_guard guard(room->lock);
        for (const rooms::RoomMember& member : room->members) members.emplace_back(member.playerId, member.deckId);
    }
    // An empty list would wrap the subtraction below, and a fifth member would index past the
    // tables.
    if (members.empty() || members.size() > POSITIONS) throw CallError(E_ErrorCode::BadParameter);
    call.answer.touch(TABLE);
    const std::size_t count = members.size() - 1;
    for (std::size_t position = 0; position < POSITIONS; ++position) {
        const auto& [playerId, deckId] = members[MEMBER_AT[count][position]];
        // Stays 0 when none of the member's decks has the id noted in the room.
        std::int64_t unitId = 0;
        for (const store::PlayerDeck& deck : store::listDecks(call.database, playerId, call.now))
            if (deck.deckId == deckId) unitId = deck.unitIds[UNIT_AT[count][position] - 1];
        const std::optional<store::PlayerUnit> unit = store::findUnit(call.database, playerId, unitId);
        // A member whose room deck lost a leading unit cannot be played: no one starts.
        if (!unit) throw CallError(E_ErrorCode::BadParameter);
        addUnitRowTo(call.answer, TABLE, *unit);
    }
}

} // namespace server::api
