#pragma once
// The members of a room as the room server sends them in "players": read with their kinds checked, so that
// a text of the wrong form changes nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <picojson.h>

namespace reversi::scene::frame::contents::quest {

struct RoomPlayer {
    int64_t id = 0;
    std::string name;
    std::array<unsigned, 2> units{};
    std::array<unsigned, 2> levels{};
};

constexpr size_t MAX_ROOM_PLAYERS = 4;

// A whole number that a JSON number holds exactly.
bool IsWholeNumber(const picojson::value& value);
// The members, host first; nothing when there are more than four or one is not {"id": whole number,
// "name": text, "unit": [two whole numbers], "level": [two whole numbers]}.
std::optional<std::vector<RoomPlayer>> ReadRoomPlayers(const picojson::array& players);

} // namespace reversi::scene::frame::contents::quest
