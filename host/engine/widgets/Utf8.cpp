/*
 * Counts and cuts UTF-8 text by looking only at which bytes continue a character. Going forward, a
 * character is one byte plus all continuation bytes after it; going back, dropLast skips the same
 * bytes in reverse.
 */
#include "engine/widgets/Utf8.h"

namespace engine::utf8 {

namespace {
constexpr unsigned char CONTINUATION_MASK = 0xC0;
constexpr unsigned char CONTINUATION_BITS = 0x80;

// Continuation bytes have the form 10xxxxxx, so the top two bits decide: 0xA9 gives 0x80 and
// matches, 0xC3 gives 0xC0 and does not.
bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & CONTINUATION_MASK) == CONTINUATION_BITS; }

// The byte after the character that starts at `at`.
std::size_t next(std::string_view text, std::size_t at) {
    // The first byte is passed without a test, so each call advances even when the text starts
    // with a stray continuation byte.
    ++at;
    while (at < text.size() && isContinuation(text[at])) ++at;
    return at;
}
} // namespace

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at = next(text, at)) ++count;
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) at = next(text, at);
    return text.substr(0, at);
}

bool appendLimited(std::string& text, std::string_view inserted, std::size_t maxLength) {
    if (maxLength > 0) {
        const std::size_t have = length(text);
        if (have >= maxLength) return false;
        inserted = prefix(inserted, maxLength - have);
    }
    if (inserted.empty()) return false;
    text.append(inserted);
    return true;
}

std::string dropLast(std::string_view text) {
    if (text.empty()) return {};
    // For "aé", bytes 61 C3 A9, the index starts at 2, steps back over A9 to 1, and leaves "a".
    std::size_t at = text.size() - 1;
    while (at > 0 && isContinuation(text[at])) --at;
    return std::string(text.substr(0, at));
}

} // namespace engine::utf8
