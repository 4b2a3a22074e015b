#pragma once
// UTF-8 counting and cutting for text limits, which count characters rather than bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The number of characters (code points) in `text`; a stray continuation byte counts as one.
std::size_t length(std::string_view text);
// The first `count` characters of `text`, never cutting one in half.
std::string_view prefix(std::string_view text, std::size_t count);
// Appends as much of `inserted` as fits within `maxLength` characters (0: no limit), never cutting a
// character in half. Returns whether anything was appended.
bool appendLimited(std::string& text, std::string_view inserted, std::size_t maxLength);
// `text` without its last character.
std::string dropLast(std::string_view text);

} // namespace engine::utf8
