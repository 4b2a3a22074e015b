/*
 * Finds members by player id, sends text to those still connected, and builds the JSON for rosters
 * and messages. Lookups share one linear search, and every send skips a member whose connection
 * has ended. Nothing here takes the room's lock, so the caller must already hold it.
 */
#include "server/rooms/Room.h"

#include <algorithm>

namespace server::rooms {

RoomMember* Room::member(std::int64_t playerId) {
    const int index = indexOf(playerId);
    // The pointer aims into the vector, so adding or erasing a member can leave it dangling.
    return index < 0 ? nullptr : &members[static_cast<std::size_t>(index)];
}

int Room::indexOf(std::int64_t playerId) const {
    const auto found = std::find_if(members.begin(), members.end(),
                                    [playerId](const RoomMember& each) { return each.playerId == playerId; });
    return found == members.end() ? -1 : static_cast<int>(found - members.begin());
}

std::size_t Room::connectedCount() const {
    return static_cast<std::size_t>(
        std::count_if(members.begin(), members.end(), [](const RoomMember& each) { return each.connected; }));
}

std::int64_t Room::friendLeaderId() const {
    // With three members, index 2 gives members[1], while 0 or 4 falls outside the range and gives
    // 0.
    if (friendLeaderIndex < 1 || static_cast<std::size_t>(friendLeaderIndex) > members.size()) return 0;
    return members[static_cast<std::size_t>(friendLeaderIndex - 1)].playerId;
}

void Room::sendAll(const std::string& text) {
    for (RoomMember& each : members)
        if (each.connected) each.peer->send(text);
}

void Room::sendGuests(const std::string& text) {
    // Starts past the host at index 0; a room with only its host sends nothing.
    for (std::size_t i = 1; i < members.size(); ++i)
        if (members[i].connected) members[i].peer->send(text);
}

bool Room::sendTo(std::int64_t playerId, const std::string& text) {
    RoomMember* found = member(playerId);
    return found && found->connected && found->peer->send(text);
}

picojson::array Room::players() const {
    picojson::array list;
    for (const RoomMember& each : members) {
        picojson::object player;
        // JSON numbers are doubles in picojson, so an id is exact only up to 2^53.
        player["id"] = picojson::value(static_cast<double>(each.playerId));
        player["name"] = picojson::value(each.name);
        picojson::array units;
        picojson::array levels;
        for (std::size_t j = 0; j < LEADING_UNITS; ++j) {
            units.emplace_back(static_cast<double>(each.units[j]));
            levels.emplace_back(static_cast<double>(each.levels[j]));
        }
        player["unit"] = picojson::value(units);
        player["level"] = picojson::value(levels);
        list.emplace_back(player);
    }
    return list;
}

std::string messageText(int method, picojson::object fields) {
    // Set after the caller's fields, so a "status" or "method" already among them is overwritten,
    // also in a relayed message.
    fields["status"] = picojson::value(1.0);
    fields["method"] = picojson::value(static_cast<double>(method));
    return picojson::value(fields).serialize();
}

std::string relayText(int method, const picojson::object& fields, std::int64_t senderId) {
    picojson::object passed = fields;
    passed.erase("uiid");
    passed["t_player_main_id"] = picojson::value(static_cast<double>(senderId));
    return messageText(method, std::move(passed));
}

} // namespace server::rooms
