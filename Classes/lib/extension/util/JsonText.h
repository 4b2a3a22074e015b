#pragma once
// Reading JSON text that came from outside (socket messages, answers). The library throws for a number
// beyond the range of a double ("1e999") instead of reporting it, so a single message could end the program;
// here it is a parse error like any other.
#include <picojson.h>

#include <stdexcept>
#include <string>

namespace lib::extension::util {

// What picojson::parse gives, without ever throwing: "" and the value, or the error and null.
inline std::string parseJson(picojson::value& out, const std::string& text) {
    try {
        return picojson::parse(out, text);
    } catch (const std::overflow_error&) {
        out = picojson::value();
        return "a number beyond the range of a double";
    }
}

} // namespace lib::extension::util
