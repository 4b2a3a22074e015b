/*
 * Turns the JSON fields of a socket message into checked values and, from them, a room member.
 * Each reader gives nothing for a missing key or a wrong type instead of throwing, so memberFrom
 * can read everything first and test it all at once. The number checks run before the casts, which
 * keeps the conversions in range.
 */
#include "server/rooms/RoomFields.h"

#include <cmath>

namespace server::rooms {

namespace {

// Doubles hold every whole number up to here exactly.
constexpr double LARGEST_EXACT = 9.0e15;

std::optional<std::array<std::int64_t, LEADING_UNITS>> pairOf(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->second.is<picojson::array>()) return std::nullopt;
    const picojson::array& list = found->second.get<picojson::array>();
    if (list.size() != LEADING_UNITS) return std::nullopt;
    std::array<std::int64_t, LEADING_UNITS> values{};
    for (std::size_t i = 0; i < LEADING_UNITS; ++i) {
        // Wraps the element in a one-key object so that wholeNumber checks it by the same rules as
        // a named field.
        const auto value = wholeNumber(picojson::object{{"v", list[i]}}, "v");
        if (!value || *value < 0) return std::nullopt;
        values[i] = *value;
    }
    return values;
}

std::string cutAtCharacter(std::string text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // text[end] is the first byte to be dropped. If a two-byte character sits at bytes 39 and 40
    // and the limit is 40, byte 40 is a continuation, so end steps back to 39 and the whole
    // character goes.
    std::size_t end = bytes;
    // Continuation bytes of UTF-8 are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

} // namespace

std::optional<std::int64_t> wholeNumber(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->second.is<double>()) return std::nullopt;
    const double value = found->second.get<double>();
    // 3.0 passes, 3.5 does not; the bound also keeps the cast to int64 defined.
    if (!std::isfinite(value) || value != std::trunc(value) || std::fabs(value) > LARGEST_EXACT) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::optional<std::string> textField(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->second.is<std::string>()) return std::nullopt;
    return found->second.get<std::string>();
}

std::optional<RoomMember> memberFrom(const SocketMessage& message) {
    const std::optional<std::string> name = textField(message.fields, "nick_name");
    const auto units = pairOf(message.fields, "m_unit_main_ids");
    const auto levels = pairOf(message.fields, "m_unit_levels");
    const auto deck = wholeNumber(message.fields, "deck_id");
    if (!name || !units || !levels || !deck || *deck < 1 || *deck > MAX_DECK_ID) return std::nullopt;
    RoomMember member;
    // The id comes from the message itself, not from its JSON fields.
    member.playerId = message.playerId;
    member.name = cutAtCharacter(*name, MAX_MEMBER_NAME_BYTES);
    member.units = *units;
    member.levels = *levels;
    member.deckId = static_cast<std::uint32_t>(*deck);
    // Kept so that a later message or departure can be matched to this very connection.
    member.peer = message.peer;
    return member;
}

} // namespace server::rooms
