/*
 * Counts, cuts and measures UTF-8 text by stepping from lead byte to lead byte, and adds a few
 * small text helpers. Two step tables are in use: getUTF8Byte for getUTF8Length and
 * getDivideIndexByUtf8, stepOf for UTF8Strlen and UTF8Substr. They agree on well-formed text but
 * not on stray bytes, so do not mix results of the two pairs there.
 */
#include "lib/extension/util/TextUtil.h"

#include <regex.h>

#include <cstring>

namespace lib::extension::util {

namespace {
constexpr float NARROW_WIDTH = 0.75f;
constexpr float WIDE_WIDTH = 1.0f;
const std::string IDEOGRAPHIC_SPACE = "\xE3\x80\x80";

// The byte lengths by which UTF8Strlen and UTF8Substr step.
std::size_t stepOf(unsigned char lead) {
    if (lead < 0x80) return 1;
    // A continuation byte (0x80 to 0xBF) lands here and steps 2, where getUTF8Byte steps 1.
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

void eraseAll(std::string& text, const std::string& what) {
    // The search resumes at the place of the erasure, because the following text has moved there.
    // An empty `what` would match for ever.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}
} // namespace

int getUTF8Byte(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out, as they start no valid character, and count as single bytes.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xF8 && lead <= 0xFB) return 5;
    if (lead >= 0xFC && lead <= 0xFD) return 6;
    return 1;
}

int getUTF8Length(const char* text) {
    const std::size_t size = std::strlen(text);
    int count = 0;
    for (std::size_t at = 0; at < size;
         at += static_cast<std::size_t>(getUTF8Byte(static_cast<unsigned char>(text[at]))))
        ++count;
    return count;
}

int getDivideIndexByUtf8(int width, const std::string& text) {
    float running = 0;
    const std::size_t end = std::strlen(text.c_str());
    for (std::size_t at = 0; at < end;) {
        const int bytes = getUTF8Byte(static_cast<unsigned char>(text[at]));
        running += bytes == 1 ? NARROW_WIDTH : WIDE_WIDTH;
        // The result is a byte offset at the start of a character. For width 2, "abc" reaches 2.25
        // at its third letter and gives 2; three ideographs of three bytes give 6. A sum equal to
        // the width still fits.
        if (running > static_cast<float>(width)) return static_cast<int>(at);
        at += static_cast<std::size_t>(bytes);
    }
    return -1;
}

int UTF8Strlen(const std::string& text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += stepOf(static_cast<unsigned char>(text[at]))) ++count;
    return count;
}

std::string UTF8Substr(const std::string& text, int first, int count) {
    std::size_t at = 0;
    for (int skipped = 0; skipped < first && at < text.size(); ++skipped)
        at += stepOf(static_cast<unsigned char>(text[at]));
    // A start beyond the last character gives "". A negative `first` skips nothing and so starts
    // at the beginning.
    if (at >= text.size()) return "";
    std::size_t end = at;
    for (int taken = 0; taken < count && end < text.size(); ++taken)
        end += stepOf(static_cast<unsigned char>(text[end]));
    return text.substr(at, std::min(end, text.size()) - at);
}

std::string GetStringWithoutSpace(const std::string& text) {
    std::string result = text;
    eraseAll(result, " ");
    eraseAll(result, IDEOGRAPHIC_SPACE);
    return result;
}

std::string GetExpToNextLevelStr(int64_t value) { return value == 0 ? "-" : std::to_string(value); }

bool validRegex(const std::string& pattern, const std::string& text) {
    regex_t compiled;
    // A pattern that does not compile counts as no match, and there is then nothing to free.
    if (regcomp(&compiled, pattern.c_str(), REG_EXTENDED) != 0) return false;
    const bool matched = regexec(&compiled, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&compiled);
    return matched;
}

} // namespace lib::extension::util
