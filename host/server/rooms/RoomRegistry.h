#pragma once
// Every open room of the server, by room id and by member. Safe from any connection's thread.
//
// Lock order: a room's lock may be held while calling the registry, never the other way round; the
// registry never locks a room while it holds its own lock.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/rooms/Room.h"

namespace server::rooms {

// What "quest/room/list" shows of an open room.
struct RoomListing {
    std::string roomId;
    std::int64_t stageId = 0;
    std::int64_t hostId = 0;
    std::string hostName;
    std::int64_t unitId = 0;
    std::int64_t unitLevel = 0;
    std::int32_t multiPlayType = 0;
};

class RoomRegistry {
public:
    // Told of a member's lost connection with the room locked; the room is the member's.
    using Departure = std::function<void(Room& room, RoomMember& member)>;

    // A new room with `host` as its only member, listed under a fresh id.
    std::shared_ptr<Room> open(RoomMember host);
    // The room of `roomId`, or null.
    std::shared_ptr<Room> find(const std::string& roomId) const;
    // The room that `playerId` is a member of, or null.
    std::shared_ptr<Room> roomOf(std::int64_t playerId) const;
    // Records `playerId` as a member of `room` (the caller holds the room's lock and has added it).
    void enter(const std::shared_ptr<Room>& room, std::int64_t playerId);
    // Forgets `playerId`'s membership of `room` (nothing when it is in another room).
    void forget(const Room& room, std::int64_t playerId);
    // Deletes the room and its memberships; its phase becomes Ended (the caller holds the room's lock).
    void close(Room& room);

    // Open, unlocked rooms with a free place of `multiPlayType`, oldest first.
    std::vector<RoomListing> listings(std::int32_t multiPlayType) const;

    // The socket's address as clients reach it ("host:port"), set once the server listens.
    void setAddress(std::string address) {
        std::lock_guard guard(mutex_);
        address_ = std::move(address);
    }
    std::string address() const {
        std::lock_guard guard(mutex_);
        return address_;
    }

    // Who handles a member's lost connection: the room half before the battle, the battle half after.
    void setRoomDeparture(Departure departure) { roomDeparture_ = std::move(departure); }
    void setBattleDeparture(Departure departure) { battleDeparture_ = std::move(departure); }
    // A connection ended: its member's room, if any, hears of it through the departure of its phase. A
    // battle room with no member connected any more is closed.
    void depart(SocketPeer& peer);

private:
    mutable std::mutex mutex_;
    std::uint64_t lastRoom_ = 0;
    std::map<std::string, std::shared_ptr<Room>> rooms_;
    std::map<std::int64_t, std::weak_ptr<Room>> members_;
    std::string address_;
    Departure roomDeparture_;
    Departure battleDeparture_;
};

// The room half's socket handlers (1001 to 1009) and its departures.
class SocketEndpoint;
void registerRoomHandlers(SocketEndpoint& endpoint, RoomRegistry& registry);

} // namespace server::rooms
