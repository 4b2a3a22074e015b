#include "reversi/battle/multi/Adapter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/extension/socket/WebSocketManager.h"

namespace reversi::battle::multi {

namespace {

using lib::extension::socket::WebSocketManager;

// A JSON number truncated toward zero into T; values beyond T's range saturate and NaN reads as 0, so a
// hostile peer cannot make the conversion undefined.
template <class T>
T truncated(double value) {
    if (std::isnan(value)) return T{};
    const double low = static_cast<double>(std::numeric_limits<T>::lowest());
    const double high = static_cast<double>(std::numeric_limits<T>::max());
    if (value <= low) return std::numeric_limits<T>::lowest();
    if (value >= high) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

const picojson::value* member(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &found->second;
}

// Reads `key` into `field` when it holds a number; otherwise the field keeps its default.
template <class T>
void readNumber(const picojson::object& object, const char* key, T& field) {
    const picojson::value* value = member(object, key);
    if (value && value->is<double>()) field = truncated<T>(value->get<double>());
}

void readNumber(const picojson::object& object, const char* key, float& field) {
    const picojson::value* value = member(object, key);
    if (value && value->is<double>()) field = static_cast<float>(value->get<double>());
}

void readFlag(const picojson::object& object, const char* key, bool& field) {
    const picojson::value* value = member(object, key);
    if (value && value->is<double>()) field = value->get<double>() != 0.0;
}

const picojson::array* readArray(const picojson::object& object, const char* key) {
    const picojson::value* value = member(object, key);
    return value && value->is<picojson::array>() ? &value->get<picojson::array>() : nullptr;
}

// Pairs [player id, value]; elements of another shape are passed over.
template <class Value, class Read>
void readPairs(const picojson::array* pairs, std::map<int64_t, Value>& field, Read read) {
    if (!pairs) return;
    for (const picojson::value& element : *pairs) {
        if (!element.is<picojson::array>()) continue;
        const picojson::array& pair = element.get<picojson::array>();
        if (pair.size() < 2 || !pair[0].is<double>()) continue;
        Value second{};
        if (!read(pair[1], second)) continue;
        field[truncated<int64_t>(pair[0].get<double>())] = second;
    }
}

void readFields(const picojson::object& object, Adapter::ReceivePacketData& out) {
    readNumber(object, "task_id", out.taskId);
    const picojson::value* room = member(object, "room_id");
    if (room && room->is<std::string>()) out.roomId = room->get<std::string>();
    // "t_player_main_id" wins over "turn_player_id" when both are present.
    readNumber(object, "turn_player_id", out.playerId);
    readNumber(object, "t_player_main_id", out.playerId);
    readNumber(object, "number_of_group", out.numberOfGroup);
    readNumber(object, "target_number_of_group", out.targetNumberOfGroup);
    readNumber(object, "has_skill", out.hasSkill);
    const picojson::value* x = member(object, "select_x");
    const picojson::value* y = member(object, "select_y");
    if (x && y && x->is<double>() && y->is<double>()) {
        out.selectPoint =
            console::board::cell::Point(truncated<int32_t>(x->get<double>()), truncated<int32_t>(y->get<double>()));
    }
    readNumber(object, "set_skill_unit_slot_num", out.setSkillUnitSlotNum);
    readNumber(object, "chose", out.chose);
    readNumber(object, "timing_beat_point", out.timingBeatPoint);
    readFlag(object, "is_timing_beat_occured", out.isTimingBeatOccured);
    readNumber(object, "timing_beat_scale", out.timingBeatScale);
    readPairs(readArray(object, "chain"), out.chain, [](const picojson::value& value, int32_t& count) {
        if (!value.is<double>()) return false;
        count = truncated<int32_t>(value.get<double>());
        return true;
    });
    readPairs(readArray(object, "connection"), out.connection, [](const picojson::value& value, bool& connected) {
        if (!value.is<bool>()) return false;
        connected = value.get<bool>();
        return true;
    });
    readNumber(object, "target_t_player_main_id", out.targetPlayerId);
    readNumber(object, "send_turn", out.sendTurn);
    if (const picojson::array* players = readArray(object, "players")) out.players = *players;
    readNumber(object, "friend_leader_t_player_main_id", out.friendLeaderPlayerId);
    readNumber(object, "friend_leader_index", out.friendLeaderIndex);
}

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
    if (WebSocketManager::GetInstance()->existsQueue()) convertQueData();
}

void Adapter::convertQueData() {
    WebSocketManager* socket = WebSocketManager::GetInstance();
    const std::string text = socket->getFrontQueue();
    socket->removeFrontQueue();
    ReceivePacketData data;
    if (ConvertText(text, &data)) received.push_back(std::move(data));
}

bool Adapter::ConvertText(const std::string& text, ReceivePacketData* out) {
    picojson::value root;
    const std::string error = picojson::parse(root, text);
    if (!error.empty() || !root.is<picojson::object>()) return false;
    const picojson::object& object = root.get<picojson::object>();
    *out = ReceivePacketData{};
    double status = 0.0;
    if (const picojson::value* value = member(object, "status"); value && value->is<double>()) {
        status = value->get<double>();
    }
    if (status != 0.0) {
        const picojson::value* method = member(object, "method");
        if (!method || !method->is<double>()) return false;
        out->method = truncated<int32_t>(method->get<double>());
    }
    readFields(object, *out);
    return true;
}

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

std::size_t Adapter::getReceivedCount() {
    std::lock_guard lock(mutex);
    return received.size();
}

void Adapter::appendLocal(E_Websocket_Method_Id method) {
    ReceivePacketData data;
    data.method = static_cast<int>(method);
    pushBackReceivePacketData(data);
}

void Adapter::onClose() { appendLocal(E_Websocket_Method_Id::LocalConnectionClosed); }

void Adapter::onUnexpectedClose() { appendLocal(E_Websocket_Method_Id::LocalConnectionLost); }

} // namespace reversi::battle::multi
