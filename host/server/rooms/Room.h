#pragma once
// One multiplayer room: its stage, its members in order (the host first) with their connections, the friend
// leader and how far the start has come. The room half of the server fills it from 1001 to 1009; from then
// on it is the battle's, whose own state hangs off `battle`.
//
// Everything in a room is read and written only with `lock` held. Every message that a room sends goes out
// with the lock held, so all members see one order.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <picojson.h>

#include "server/rooms/SocketPeer.h"

namespace server::rooms {

// The battle half's state of a room, defined there.
struct BattleState;

constexpr std::size_t MAX_ROOM_MEMBERS = 4;
constexpr std::size_t LEADING_UNITS = 2;

enum class E_RoomPhase {
    Open,   // members come and go; the host may choose the friend leader
    Locked, // the host asked to start (1006): the roster is frozen, acknowledgements are collected
    Ready,  // every member acknowledged (1008 sent); the host starts its stage
    Battle, // the host's stage started (1009 relayed): the battle half owns the room
    Ended,  // deleted from the registry; kept alive only by those still holding it
};

struct RoomMember {
    std::int64_t playerId = 0;
    std::string name;
    std::array<std::int64_t, LEADING_UNITS> units{};
    std::array<std::int64_t, LEADING_UNITS> levels{};
    // The deck the member plays the room's stage with.
    std::uint32_t deckId = 0;
    std::shared_ptr<SocketPeer> peer;
    // False once the member's connection ended; the member stays in the list after the lock.
    bool connected = true;
    // The member's 1006 after the lock (a lost member counts as acknowledged).
    bool acknowledged = false;
};

class Room {
public:
    Room(std::string id, RoomMember host) : id_(std::move(id)) { members.push_back(std::move(host)); }

    const std::string& id() const { return id_; }

    std::mutex lock;
    E_RoomPhase phase = E_RoomPhase::Open;
    std::int64_t stageId = 0;
    std::int32_t multiPlayType = 0;
    // Members in order of entry, the host first; never more than MAX_ROOM_MEMBERS.
    std::vector<RoomMember> members;
    // The 1-based member number of the friend leader (2 to 4), 0 when there is none.
    int friendLeaderIndex = 0;
    // The host's 1007 came: once every member acknowledged the lock, 1008 goes out.
    bool startRequested = false;
    std::shared_ptr<BattleState> battle;

    const RoomMember& host() const { return members.front(); }
    bool isHost(std::int64_t playerId) const { return !members.empty() && members.front().playerId == playerId; }
    // The member of `playerId`, or null.
    RoomMember* member(std::int64_t playerId);
    // The 0-based index of `playerId` among the members, or -1.
    int indexOf(std::int64_t playerId) const;
    std::size_t connectedCount() const;
    // The friend leader's player id, 0 when there is none.
    std::int64_t friendLeaderId() const;

    // Each sends one text to the connected members it names; a member whose send fails is left to its
    // own connection's departure.
    void sendAll(const std::string& text);
    void sendGuests(const std::string& text);
    bool sendTo(std::int64_t playerId, const std::string& text);

    // "players": [{id, name, unit[2], level[2]}], the host first.
    picojson::array players() const;

private:
    const std::string id_;
};

// An outgoing message: "status" 1, "method" and the fields.
std::string messageText(int method, picojson::object fields = {});
// A received message passed on: its fields without "uiid", "status" 1 and the sender's "t_player_main_id"
// taken from its connection, whatever the message claimed.
std::string relayText(int method, const picojson::object& fields, std::int64_t senderId);

} // namespace server::rooms
