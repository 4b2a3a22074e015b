/*
 * Checks and reads the JSON roster of a room. ReadRoomPlayers takes each element through
 * readPlayer, which finds its keys with field and its number pairs with readPair; IsWholeNumber
 * guards the numbers before they are cast. The first misfit ends the read, so a caller gets a
 * whole roster or none.
 */
#include "reversi/scene/frame/contents/quest/multi/RoomPlayers.h"

#include <cmath>

namespace reversi::scene::frame::contents::quest {

namespace {

// Doubles hold every whole number up to here exactly.
constexpr double LARGEST_EXACT = 9.0e15;

const picojson::value* field(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &found->second;
}

// The pair [5, -1] fails after 5 has been written, so out counts only when the result is true.
bool readPair(const picojson::value* value, std::array<unsigned, 2>& out) {
    if (!value || !value->is<picojson::array>()) return false;
    const picojson::array& pair = value->get<picojson::array>();
    if (pair.size() != out.size()) return false;
    for (size_t j = 0; j < out.size(); ++j) {
        if (!IsWholeNumber(pair[j]) || pair[j].get<double>() < 0) return false;
        out[j] = static_cast<unsigned>(pair[j].get<double>());
    }
    return true;
}

bool readPlayer(const picojson::value& value, RoomPlayer& out) {
    if (!value.is<picojson::object>()) return false;
    const picojson::object& player = value.get<picojson::object>();
    const picojson::value* id = field(player, "id");
    const picojson::value* name = field(player, "name");
    if (!id || !IsWholeNumber(*id) || !name || !name->is<std::string>()) return false;
    out.id = static_cast<int64_t>(id->get<double>());
    out.name = name->get<std::string>();
    return readPair(field(player, "unit"), out.units) && readPair(field(player, "level"), out.levels);
}

} // namespace

// 3 and -2 pass; 3.5, infinity and 9.0e15 itself do not. Negative numbers pass, so readPair tests
// the sign itself.
bool IsWholeNumber(const picojson::value& value) {
    if (!value.is<double>()) return false;
    const double number = value.get<double>();
    return std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < LARGEST_EXACT;
}

std::optional<std::vector<RoomPlayer>> ReadRoomPlayers(const picojson::array& players) {
    // An empty array is no failure: it gives an empty list, not nullopt.
    if (players.size() > MAX_ROOM_PLAYERS) return std::nullopt;
    std::vector<RoomPlayer> read(players.size());
    for (size_t i = 0; i < players.size(); ++i)
        if (!readPlayer(players[i], read[i])) return std::nullopt;
    return read;
}

} // namespace reversi::scene::frame::contents::quest
