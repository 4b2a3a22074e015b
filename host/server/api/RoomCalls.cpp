// The calls around multiplayer rooms: where the room socket is, and which rooms a guest may enter.
#include "server/api/CommonTables.h"
#include "server/api/Parameters.h"
#include "server/api/Router.h"
#include "server/rooms/RoomRegistry.h"
#include "server/store/PartnerStore.h"

namespace server::api {

namespace {

// Rooms open to every player; rooms of type 1 are for the host's partners.
constexpr std::int32_t MULTI_TYPE_FRIENDS = 1;

rooms::RoomRegistry& roomsOf(const CallContext& call) {
    if (!call.rooms) throw CallError(E_ErrorCode::UnknownCall);
    return *call.rooms;
}

// "quest/stage/detail": is_multi. A multiplayer stage answers the room socket's address.
void stageDetail(CallContext& call) {
    const std::int64_t multi = int64Parameter(call, "is_multi");
    call.answer.touch("v_server_info");
    if (multi == 1) call.answer.addRow("v_server_info", {roomsOf(call).address()});
}

// "quest/room/list": multi_play_type. The open rooms of that type that the caller may enter, oldest first.
void roomList(CallContext& call) {
    const std::int64_t type = int64Parameter(call, "multi_play_type");
    rooms::RoomRegistry& registry = roomsOf(call);
    call.answer.touch("v_stage_room");
    const std::string address = registry.address();
    for (const rooms::RoomListing& room : registry.listings(static_cast<std::int32_t>(type))) {
        if (room.hostId == call.caller().id) continue;
        if (type == MULTI_TYPE_FRIENDS && !store::arePartners(call.database, call.caller().id, room.hostId)) continue;
        call.answer.addRow("v_stage_room", {room.roomId, room.stageId, room.hostId, room.hostName, room.unitId,
                                            room.unitLevel, address});
    }
}

} // namespace

void registerRoomCalls(Router& router) {
    router.add("quest/stage/detail", {E_CallKind::Session, true, stageDetail, false});
    router.add("quest/room/list", {E_CallKind::Session, true, roomList, false});
}

} // namespace server::api
