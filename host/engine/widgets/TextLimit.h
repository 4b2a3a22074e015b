#pragma once
// Counting and cutting UTF-8 text for length limits, which count characters rather than bytes. Characters
// are walked as labels walk them, so a limit and the text shown agree even on malformed bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The number of characters in `text`.
std::size_t length(std::string_view text);
// The first `count` characters of `text`, never cutting one in half.
std::string_view prefix(std::string_view text, std::size_t count);
// Appends as much of `inserted` as fits within `maxLength` characters (0: no limit), never cutting a
// character in half. Returns whether anything was appended.
bool appendLimited(std::string& text, std::string_view inserted, std::size_t maxLength);
// `text` without its last character.
std::string dropLast(std::string_view text);

} // namespace engine::utf8
