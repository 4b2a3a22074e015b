#pragma once
// Reading a call's form parameters strictly: a missing or ill-formed parameter refuses the call (9007).
#include <charconv>
#include <cstdint>
#include <string>

#include "server/api/CallContext.h"

namespace server::api {

// The decimal number of the form's pair `key`; nothing but digits (and a leading minus) is accepted.
template <class Integer>
Integer requiredInteger(const CallContext& call, const char* key) {
    const std::string* text = call.form.find(key);
    if (text == nullptr) throw CallError(E_ErrorCode::BadParameter);
    Integer value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) throw CallError(E_ErrorCode::BadParameter);
    return value;
}

inline std::int64_t int64Parameter(const CallContext& call, const char* key) {
    return requiredInteger<std::int64_t>(call, key);
}

// Whether the form asks for a table's fresh rows ("want_..." = 1).
inline bool wants(const CallContext& call, const char* key) { return call.form.value(key) == "1"; }

} // namespace server::api
