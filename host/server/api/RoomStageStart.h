#pragma once
// A stage started from a multiplayer room: who may start it when, and the room's units every member's
// battle is built from.
#include <cstdint>
#include <string>

#include "server/api/CallContext.h"

namespace server::api {

struct RoomStart {
    std::string roomId;
    bool host = false;
};

// The caller's start in room "room_id": the room's stage and the caller's own deck, the room's friend leader
// as assistor; the host once every member is ready, a guest once the host has started. Refuses the call
// (9007) otherwise.
RoomStart checkRoomStart(CallContext& call, std::uint32_t stageId, std::uint32_t deckId, std::int64_t assistorId);
// "v_player_multiplay_unit": four rows, the unit of each battle position in turn; the same for every member.
void addRoomUnits(CallContext& call, const RoomStart& start);

} // namespace server::api
