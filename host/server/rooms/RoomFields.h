#pragma once
// The room methods of the multiplayer socket and the checked reading of message fields: a field of the
// wrong kind reads as missing.
#include <cstdint>
#include <optional>
#include <string>

#include <picojson.h>

#include "server/rooms/Room.h"
#include "server/rooms/SocketEndpoint.h"

namespace server::rooms {

enum class E_RoomMethod : int {
    RoomCreated = 1001,
    PlayerEntered = 1002,
    HostLeft = 1003,
    PlayerLeft = 1004,
    LeaderChosen = 1005,
    RoomLocked = 1006,
    StartRequested = 1007,
    AllReady = 1008,
    StageStarted = 1009,
    HostLost = 11000,
    GuestLost = 11001,
};

inline std::string messageText(E_RoomMethod method, picojson::object fields = {}) {
    return messageText(static_cast<int>(method), std::move(fields));
}

// The member number (1-based) of the first guest, the friend leader until the host chooses another.
constexpr int FIRST_GUEST_NUMBER = 2;
// Decks are numbered from 1 to this.
constexpr std::int64_t MAX_DECK_ID = 5;
// Longest name a roster carries, in bytes, so that four members fit one frame.
constexpr std::size_t MAX_MEMBER_NAME_BYTES = 40;

// A whole number within the range that a double holds exactly, or nothing.
std::optional<std::int64_t> wholeNumber(const picojson::object& object, const char* key);
// A text field, or nothing.
std::optional<std::string> textField(const picojson::object& object, const char* key);
// The sender as a member: "nick_name", "deck_id", "m_unit_main_ids" and "m_unit_levels" (two whole numbers each);
// nothing when any is missing or ill-formed. A long name is cut at a character boundary.
std::optional<RoomMember> memberFrom(const SocketMessage& message);

} // namespace server::rooms
