/*
 * Checks the type of JSON values before reading them, since rapidjson itself only asserts on a
 * wrong type. The readers by key go through find, fall back when it gives null, and otherwise
 * check the value themselves or pass it to the matching reader for bare values. Mismatches surface
 * as FieldError carrying the key.
 */
#include "engine/layout/timeline/JsonFields.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>

#include <algorithm>

namespace engine::json {

namespace {
constexpr int COLOR_CHANNELS = 3;
constexpr int CHANNEL_MAX = 255;

// Never returns, so callers read the value straight after their check without an else branch.
[[noreturn]] void fail(const char* what, const char* expected) {
    throw FieldError(fmt::format("'{}' should be {}", what, expected));
}
} // namespace

const rapidjson::Value* find(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) fail(key, "inside an object");
    // A member holding JSON null counts as present, so the typed readers throw on it and do not
    // use the fallback. If a key is repeated, the first one is found. The pointer leads into the
    // document and lives no longer than it.
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

const rapidjson::Value& require(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = find(object, key);
    if (!value) throw FieldError(fmt::format("'{}' is missing", key));
    return *value;
}

const rapidjson::Value* findArray(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = find(object, key);
    if (value && !value->IsArray()) fail(key, "an array");
    return value;
}

// Whole numbers pass too: 3 reads as 3.0.
float asNumber(const rapidjson::Value& value, const char* what) {
    if (!value.IsNumber()) fail(what, "a number");
    return value.GetFloat();
}

Vec2 asPair(const rapidjson::Value& value, const char* what) {
    // The size is tested before the elements, since indexing past the end of a rapidjson array is
    // not allowed.
    if (!value.IsArray() || value.Size() != 2 || !value[0].IsNumber() || !value[1].IsNumber())
        fail(what, "a pair of numbers");
    return {value[0].GetFloat(), value[1].GetFloat()};
}

Color3B asColor(const rapidjson::Value& value, const char* what) {
    if (!value.IsArray() || value.Size() != COLOR_CHANNELS) fail(what, "[r, g, b]");
    uint8_t channels[COLOR_CHANNELS];
    for (rapidjson::SizeType i = 0; i < COLOR_CHANNELS; ++i) {
        // Fractions are refused even when whole, so 128.0 fails, while integers out of range are
        // clamped below: [300, -5, 128] gives 255, 0, 128.
        if (!value[i].IsInt()) fail(what, "[r, g, b]");
        channels[i] = static_cast<uint8_t>(std::clamp(value[i].GetInt(), 0, CHANNEL_MAX));
    }
    return {channels[0], channels[1], channels[2]};
}

float number(const rapidjson::Value& object, const char* key, float fallback) {
    const rapidjson::Value* value = find(object, key);
    return value ? asNumber(*value, key) : fallback;
}

// Accepts what fits a 32-bit int; 2.0 or a larger number throws and is not rounded or cut.
int integer(const rapidjson::Value& object, const char* key, int fallback) {
    const rapidjson::Value* value = find(object, key);
    if (!value) return fallback;
    if (!value->IsInt()) fail(key, "an integer");
    return value->GetInt();
}

bool flag(const rapidjson::Value& object, const char* key, bool fallback) {
    const rapidjson::Value* value = find(object, key);
    if (!value) return fallback;
    if (!value->IsBool()) fail(key, "true or false");
    return value->GetBool();
}

std::string text(const rapidjson::Value& object, const char* key, const std::string& fallback) {
    const rapidjson::Value* value = find(object, key);
    if (!value) return fallback;
    if (!value->IsString()) fail(key, "a text");
    // Built with the length, so a text with an embedded zero character is kept whole.
    return {value->GetString(), value->GetStringLength()};
}

Vec2 pair(const rapidjson::Value& object, const char* key, Vec2 fallback) {
    const rapidjson::Value* value = find(object, key);
    return value ? asPair(*value, key) : fallback;
}

Color3B color(const rapidjson::Value& object, const char* key, Color3B fallback) {
    const rapidjson::Value* value = find(object, key);
    return value ? asColor(*value, key) : fallback;
}

void parse(rapidjson::Document& document, const std::string& text) {
    // Text after the top value is also a parse error. The offset in the message counts from the
    // start of the text.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError())
        throw FieldError(fmt::format("malformed JSON at offset {}: {}", document.GetErrorOffset(),
                                     rapidjson::GetParseError_En(document.GetParseError())));
    if (!document.IsObject()) throw FieldError("the top value should be an object");
}

} // namespace engine::json
