#pragma once
// Character-level operations on UTF-8 text, and small text checks. No walk reads past the end of a text:
// a lead byte that announces more bytes than remain ends the walk with that character counted.
#include <cstdint>
#include <string>

namespace lib::extension::util {

// The byte length of the character that starts with `lead` (1 for bytes that start none).
int getUTF8Byte(unsigned char lead);
int getUTF8Length(const char* text);
// Where the text must break so that no line is wider than `width` (one-byte characters count 0.75,
// others 1.0), or -1 when it fits.
int getDivideIndexByUtf8(int width, const std::string& text);
int UTF8Strlen(const std::string& text);
std::string UTF8Substr(const std::string& text, int first, int count);
// Without ASCII and ideographic spaces.
std::string GetStringWithoutSpace(const std::string& text);
// "-" for 0, else the decimal digits.
std::string GetExpToNextLevelStr(int64_t value);
// True when `pattern` compiles as a POSIX extended expression and matches somewhere in `text`.
bool validRegex(const std::string& pattern, const std::string& text);

} // namespace lib::extension::util
