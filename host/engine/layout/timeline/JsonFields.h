#pragma once
// Typed reads of the members of a JSON object, for the file formats of our own design. A member of the
// wrong type throws FieldError, which the readers turn into one log line; a missing one gives the default.
#include <rapidjson/document.h>

#include <stdexcept>
#include <string>

#include "engine/core/Types.h"

namespace engine::json {

struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The member `key` of `object`, or null when absent. Throws when `object` is no object.
const rapidjson::Value* find(const rapidjson::Value& object, const char* key);
// The member `key`, which must be there.
const rapidjson::Value& require(const rapidjson::Value& object, const char* key);
// An array member; null when absent.
const rapidjson::Value* findArray(const rapidjson::Value& object, const char* key);

float number(const rapidjson::Value& object, const char* key, float fallback);
int integer(const rapidjson::Value& object, const char* key, int fallback);
bool flag(const rapidjson::Value& object, const char* key, bool fallback);
std::string text(const rapidjson::Value& object, const char* key, const std::string& fallback = "");
Vec2 pair(const rapidjson::Value& object, const char* key, Vec2 fallback);
Color3B color(const rapidjson::Value& object, const char* key, Color3B fallback);

// A value itself, not a member: for keyframe values.
float asNumber(const rapidjson::Value& value, const char* what);
Vec2 asPair(const rapidjson::Value& value, const char* what);
Color3B asColor(const rapidjson::Value& value, const char* what);

// Parses `text` without recursion (deep nesting cannot exhaust the stack); throws FieldError saying
// where it is malformed.
void parse(rapidjson::Document& document, const std::string& text);

} // namespace engine::json
