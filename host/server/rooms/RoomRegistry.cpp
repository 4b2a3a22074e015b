/*
 * Keeps two maps under one mutex: room id to room, which owns the room, and player id to room,
 * which only refers to it weakly. Lookups hand out shared pointers, so a room removed from the
 * maps lives on while a caller still uses it; such callers recognise it by its Ended phase. When a
 * connection ends, depart picks the handler by phase.
 */
#include "server/rooms/RoomRegistry.h"

#include <fmt/format.h>

namespace server::rooms {

std::shared_ptr<Room> RoomRegistry::open(RoomMember host) {
    // Read before host is moved into the room.
    const std::int64_t hostId = host.playerId;
    std::lock_guard guard(mutex_);
    auto room = std::make_shared<Room>(fmt::format("{}", ++lastRoom_), std::move(host));
    rooms_[room->id()] = room;
    members_[hostId] = room;
    return room;
}

std::shared_ptr<Room> RoomRegistry::find(const std::string& roomId) const {
    std::lock_guard guard(mutex_);
    const auto found = rooms_.find(roomId);
    return found == rooms_.end() ? nullptr : found->second;
}

std::shared_ptr<Room> RoomRegistry::roomOf(std::int64_t playerId) const {
    std::lock_guard guard(mutex_);
    const auto found = members_.find(playerId);
    // Null too when the room itself is already gone.
    return found == members_.end() ? nullptr : found->second.lock();
}

void RoomRegistry::enter(const std::shared_ptr<Room>& room, std::int64_t playerId) {
    std::lock_guard guard(mutex_);
    members_[playerId] = room;
}

void RoomRegistry::forget(const Room& room, std::int64_t playerId) {
    std::lock_guard guard(mutex_);
    const auto found = members_.find(playerId);
    if (found == members_.end()) return;
    const std::shared_ptr<Room> current = found->second.lock();
    // An expired entry goes as well, but a membership that now points to another room stays.
    if (!current || current.get() == &room) members_.erase(found);
}

void RoomRegistry::close(Room& room) {
    room.phase = E_RoomPhase::Ended;
    std::lock_guard guard(mutex_);
    rooms_.erase(room.id());
    for (auto it = members_.begin(); it != members_.end();) {
        const std::shared_ptr<Room> current = it->second.lock();
        it = !current || current.get() == &room ? members_.erase(it) : std::next(it);
    }
}

std::vector<RoomListing> RoomRegistry::listings(std::int32_t multiPlayType) const {
    // Pointers are copied first and the registry's mutex released before any room is locked.
    // Handlers take the two locks in the opposite order, so nesting them here could deadlock.
    std::vector<std::shared_ptr<Room>> all;
    {
        std::lock_guard guard(mutex_);
        for (const auto& [id, room] : rooms_) all.push_back(room);
    }
    std::vector<std::pair<std::uint64_t, RoomListing>> open;
    for (const std::shared_ptr<Room>& room : all) {
        std::lock_guard guard(room->lock);
        if (room->phase != E_RoomPhase::Open || room->members.size() >= MAX_ROOM_MEMBERS) continue;
        if (room->multiPlayType != multiPlayType) continue;
        const RoomMember& host = room->host();
        // The id is compared as a number, since as text "10" would come before "9".
        open.push_back({std::stoull(room->id()),
                        {room->id(), room->stageId, host.playerId, host.name, host.units[0], host.levels[0],
                         room->multiPlayType}});
    }
    std::sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RoomListing> listed;
    for (auto& [number, listing] : open) listed.push_back(std::move(listing));
    return listed;
}

void RoomRegistry::depart(SocketPeer& peer) {
    if (peer.playerId() == 0) return;
    const std::shared_ptr<Room> room = roomOf(peer.playerId());
    if (!room) return;
    std::lock_guard guard(room->lock);
    RoomMember* member = room->member(peer.playerId());
    // A player who has connected again since speaks through the newer connection.
    if (!member || member->peer.get() != &peer || !member->connected) return;
    // Cleared before the departure runs, so its messages skip this member and connectedCount
    // leaves it out.
    member->connected = false;
    const Departure& departure = room->phase == E_RoomPhase::Battle ? battleDeparture_ : roomDeparture_;
    // The departure may erase the member from the room, so the reference must not be used after
    // this call.
    if (room->phase != E_RoomPhase::Ended && departure) departure(*room, *member);
    // A battle that everyone has left is over.
    if (room->phase == E_RoomPhase::Battle && room->connectedCount() == 0) close(*room);
}

} // namespace server::rooms
