/*
 * Walks UTF-8 from the front, one character at a time, with characterAt deciding where each one
 * ends. Counting, cutting and dropping all use that same step, so they agree on the boundaries.
 */
#include "engine/widgets/TextLimit.h"

#include "engine/text/Utf8.h"

namespace engine::utf8 {

namespace {
// The byte after the character that starts at `at`.
std::size_t next(std::string_view text, std::size_t at) { return at + characterAt(text, at).size(); }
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

// With a limit of 6, "abcd" has room for 2 more, so inserting "xyz" gives "abcdxy". Text already
// at or over the limit is left as it is.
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
    // Ends up as the start of the last character; for empty text it stays 0 and the result is
    // empty.
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at = next(text, at)) last = at;
    return std::string(text.substr(0, last));
}

} // namespace engine::utf8
