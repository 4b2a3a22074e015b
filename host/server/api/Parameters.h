#pragma once
// The numbers of a call's form, read strictly: a missing or malformed one refuses the call (9007).
#include <charconv>
#include <cstdint>
#include <string>

#include "server/api/CallContext.h"

namespace server::api {

// The decimal number of the form's pair `key`; nothing but digits (and a leading minus) is accepted.
inline std::int64_t int64Parameter(const CallContext& call, const char* key) {
    const std::string* text = call.form.find(key);
    std::int64_t value = 0;
    if (text == nullptr || text->empty()) throw CallError(E_ErrorCode::BadParameter);
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) throw CallError(E_ErrorCode::BadParameter);
    return value;
}

// Whether the form asks for a table's fresh rows ("want_..." = 1).
inline bool wants(const CallContext& call, const char* key) { return call.form.value(key) == "1"; }

} // namespace server::api
