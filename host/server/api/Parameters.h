#pragma once
// Reading a call's form parameters strictly: a missing or ill-formed parameter refuses the call.
#include <charconv>

#include "server/api/CallContext.h"

namespace server::api {

template <class Integer>
Integer requiredInteger(const CallContext& call, const char* key) {
    const std::string* text = call.form.find(key);
    if (text == nullptr) throw CallError(E_ErrorCode::BadParameter);
    Integer value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) throw CallError(E_ErrorCode::BadParameter);
    return value;
}

} // namespace server::api
