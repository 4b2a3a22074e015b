/*
 * Turns the text messages of the battle socket into packets and holds them until the game asks for
 * them. On each update at most one text is taken from the socket's queue, parsed and appended to
 * the received list; getAppropriateAction then hands packets out by method. Local events, such as
 * a lost connection, enter the same list as packets without text, so callers handle them the same
 * way. The list is shared under one mutex, and closing stops further reading from the socket.
 */
#include "reversi/battle/multi/Adapter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/extension/socket/WebSocketManager.h"
#include "lib/extension/util/JsonText.h"

namespace reversi::battle::multi {

namespace {

using lib::extension::socket::WebSocketManager;

// A JSON number truncated toward zero into T; false for a number that T cannot hold, which makes the whole
// text suspect.
template <class T>
bool truncated(double value, T& out) {
    // NaN needs its own test, since it would pass both range comparisons below.
    if (!std::isfinite(value)) return false;
    // Truncating comes before the range test, so -3.7 becomes -3, and -0.5 is still accepted as 0
    // for an unsigned type. For int32_t, 2147483648 is refused.
    const double whole = std::trunc(value);
    if (whole < static_cast<double>(std::numeric_limits<T>::lowest()) ||
        whole > static_cast<double>(std::numeric_limits<T>::max()))
        return false;
    out = static_cast<T>(whole);
    return true;
}

const picojson::value* member(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &found->second;
}

// Reads `key` into `field` when it holds a number; any other kind leaves the default. False when the number
// is beyond the field's range.
template <class T>
bool readNumber(const picojson::object& object, const char* key, T& field) {
    const picojson::value* value = member(object, key);
    if (!value || !value->is<double>()) return true;
    return truncated(value->get<double>(), field);
}

// Chosen over the template for float fields, because those must keep their fraction: 1.5 stays
// 1.5.
bool readNumber(const picojson::object& object, const char* key, float& field) {
    const picojson::value* value = member(object, key);
    if (!value || !value->is<double>()) return true;
    const double number = value->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    field = static_cast<float>(number);
    return true;
}

void readFlag(const picojson::object& object, const char* key, bool& field) {
    const picojson::value* value = member(object, key);
    // Flags arrive as numbers, and nonzero means true. A JSON true or false is not a number and
    // leaves the default.
    if (value && value->is<double>()) field = value->get<double>() != 0.0;
}

const picojson::array* readArray(const picojson::object& object, const char* key) {
    const picojson::value* value = member(object, key);
    return value && value->is<picojson::array>() ? &value->get<picojson::array>() : nullptr;
}

// Pairs [player id, value]; elements of another shape or beyond range are passed over.
template <class Value, class Read>
void readPairs(const picojson::array* pairs, std::map<int64_t, Value>& field, Read read) {
    if (!pairs) return;
    for (const picojson::value& element : *pairs) {
        if (!element.is<picojson::array>()) continue;
        const picojson::array& pair = element.get<picojson::array>();
        int64_t id = 0;
        if (pair.size() < 2 || !pair[0].is<double>() || !truncated(pair[0].get<double>(), id)) continue;
        Value second{};
        if (!read(pair[1], second)) continue;
        // A repeated id overwrites the earlier one: [[7, 2], [7, 5]] leaves 5 for player 7.
        field[id] = second;
    }
}

bool readFields(const picojson::object& object, Adapter::ReceivePacketData& out) {
    // Each read stands to the left of && so that it still runs after an earlier failure. One
    // number out of range makes the result false, but the other fields are filled.
    bool inRange = readNumber(object, "task_id", out.taskId);
    const picojson::value* room = member(object, "room_id");
    if (room && room->is<std::string>()) out.roomId = room->get<std::string>();
    // "t_player_main_id" wins over "turn_player_id" when both are present.
    inRange = readNumber(object, "turn_player_id", out.playerId) && inRange;
    inRange = readNumber(object, "t_player_main_id", out.playerId) && inRange;
    inRange = readNumber(object, "number_of_group", out.numberOfGroup) && inRange;
    inRange = readNumber(object, "target_number_of_group", out.targetNumberOfGroup) && inRange;
    inRange = readNumber(object, "has_skill", out.hasSkill) && inRange;
    const picojson::value* x = member(object, "select_x");
    const picojson::value* y = member(object, "select_y");
    // A point needs both coordinates as numbers; with only one of them the default point stays.
    if (x && y && x->is<double>() && y->is<double>()) {
        int32_t cellX = 0;
        int32_t cellY = 0;
        if (!truncated(x->get<double>(), cellX) || !truncated(y->get<double>(), cellY)) return false;
        out.selectPoint = console::board::cell::Point(cellX, cellY);
    }
    inRange = readNumber(object, "set_skill_unit_slot_num", out.setSkillUnitSlotNum) && inRange;
    inRange = readNumber(object, "chose", out.chose) && inRange;
    inRange = readNumber(object, "timing_beat_point", out.timingBeatPoint) && inRange;
    readFlag(object, "is_timing_beat_occured", out.isTimingBeatOccured);
    inRange = readNumber(object, "timing_beat_scale", out.timingBeatScale) && inRange;
    readPairs(readArray(object, "chain"), out.chain, [](const picojson::value& value, int32_t& count) {
        return value.is<double>() && truncated(value.get<double>(), count);
    });
    readPairs(readArray(object, "connection"), out.connection, [](const picojson::value& value, bool& connected) {
        if (!value.is<bool>()) return false;
        connected = value.get<bool>();
        return true;
    });
    inRange = readNumber(object, "target_t_player_main_id", out.targetPlayerId) && inRange;
    inRange = readNumber(object, "send_turn", out.sendTurn) && inRange;
    if (const picojson::array* players = readArray(object, "players")) out.players = *players;
    inRange = readNumber(object, "friend_leader_t_player_main_id", out.friendLeaderPlayerId) && inRange;
    inRange = readNumber(object, "friend_leader_index", out.friendLeaderIndex) && inRange;
    return inRange;
}

// Tells whether a packet may wait in the list while others are asked for; both ends of the range
// belong to it.
bool isKept(int method) { return method >= kKeptMethodFirst && method <= kKeptMethodLast; }

} // namespace

Adapter* Adapter::create(engine::Ref* owner) {
    Adapter* adapter = engine::makeAutoreleased<Adapter>();
    if (adapter) adapter->target = owner;
    return adapter;
}

bool Adapter::init() {
    std::lock_guard lock(mutex);
    received.clear();
    return true;
}

void Adapter::update(float /*dt*/) {
    if (closed) return;
    std::lock_guard lock(mutex);
    // Takes one text per call, so a backlog of five needs five updates. The lock is already held
    // here, and convertQueData relies on that.
    if (WebSocketManager::GetInstance()->existsQueue()) convertQueData();
}

void Adapter::convertQueData() {
    WebSocketManager* socket = WebSocketManager::GetInstance();
    const std::string text = socket->getFrontQueue();
    // Removed before parsing, so a text that cannot be read is dropped instead of blocking the
    // queue.
    socket->removeFrontQueue();
    ReceivePacketData data;
    if (!ConvertText(text, &data)) return;
    // Set after ConvertText, which resets the packet. The raw text is what closeKeeping later
    // returns.
    data.text = text;
    received.push_back(std::move(data));
}

bool Adapter::ConvertText(const std::string& text, ReceivePacketData* out) {
    picojson::value root;
    const std::string error = lib::extension::util::parseJson(root, text);
    if (!error.empty() || !root.is<picojson::object>()) return false;
    const picojson::object& object = root.get<picojson::object>();
    *out = ReceivePacketData{};
    // Every answer of the server says whether it succeeded; one that does not is no message.
    const picojson::value* status = member(object, "status");
    if (!status || !status->is<double>()) return false;
    // With status 0 the method keeps its default and need not be sent; with another status a
    // method number that fits is required.
    if (status->get<double>() != 0.0) {
        const picojson::value* method = member(object, "method");
        if (!method || !method->is<double>() || !truncated(method->get<double>(), out->method)) return false;
    }
    return readFields(object, *out);
}

// Searches from the oldest packet for a wanted method and removes at most one packet per call.
// Waiting kept packets are stepped over. The first packet that is neither wanted nor kept is
// discarded and ends the call with false, so a wanted one behind it is found by a later call.
// Given kept, unkept, wanted, the first call drops the second packet and the next returns the
// third. The output is overwritten even when the result is false.
bool Adapter::getAppropriateAction(const std::vector<int>& wanted, ReceivePacketData* out) {
    std::lock_guard lock(mutex);
    if (received.empty() || wanted.empty()) return false;
    for (auto it = received.begin(); it != received.end(); ++it) {
        *out = *it;
        if (std::find(wanted.begin(), wanted.end(), it->method) != wanted.end()) {
            received.erase(it);
            return true;
        }
        if (!isKept(it->method)) {
            received.erase(it);
            return false;
        }
    }
    return false;
}

void Adapter::removeMethodIdPacket(const E_Websocket_Method_Id& method) {
    std::lock_guard lock(mutex);
    // Removes all packets of this method, not just the oldest.
    std::erase_if(received, [&](const ReceivePacketData& data) { return data.method == static_cast<int>(method); });
}

void Adapter::pushBackReceivePacketData(const ReceivePacketData& data) {
    std::lock_guard lock(mutex);
    received.push_back(data);
}

void Adapter::close() {
    closed = true;
    std::lock_guard lock(mutex);
    received.clear();
}

// Closes like close(), but returns in order of arrival the raw texts of packets whose method is at
// least the given one.
std::vector<std::string> Adapter::closeKeeping(int32_t from) {
    closed = true;
    std::lock_guard lock(mutex);
    std::vector<std::string> kept;
    for (const ReceivePacketData& data : received)
        if (data.method >= from && !data.text.empty()) kept.push_back(data.text);
    received.clear();
    return kept;
}

std::size_t Adapter::getReceivedCount() {
    std::lock_guard lock(mutex);
    return received.size();
}

void Adapter::appendLocal(E_Websocket_Method_Id method) {
    ReceivePacketData data;
    data.method = static_cast<int>(method);
    // No lock is taken in this method, because pushBackReceivePacketData locks for itself.
    pushBackReceivePacketData(data);
}

void Adapter::onClose() { appendLocal(E_Websocket_Method_Id::LocalConnectionClosed); }

void Adapter::onUnexpectedClose() { appendLocal(E_Websocket_Method_Id::LocalConnectionLost); }

} // namespace reversi::battle::multi
