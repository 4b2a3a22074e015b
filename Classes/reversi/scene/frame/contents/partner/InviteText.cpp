/*
 * Puts the player's id into a server-written invitation text and keeps the result within the byte
 * limit. FillInviteText scans the pattern once, asks conversionLength where a placeholder ends,
 * and passes the finished text to CutAtCharacter. The pattern is only ever read as plain
 * characters, so a wrong conversion in it cannot reach a printf-style call.
 */
#include "reversi/scene/frame/contents/partner/InviteText.h"

#include <cctype>
#include <cstring>

namespace reversi::scene::frame::contents::partners {

namespace {
constexpr const char* FLAGS = "-+ #0123456789.";
constexpr const char* LENGTHS = "hljztL";

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the conversion that starts at `at` (a '%'), or 0 when none ends there.
std::size_t conversionLength(const std::string& text, std::size_t at) {
    // For "%5lld" the flags loop passes "5", the lengths loop passes "ll", and the letter "d" ends
    // it: length 5.
    std::size_t end = at + 1;
    while (end < text.size() && std::strchr(FLAGS, text[end]) != nullptr) ++end;
    while (end < text.size() && std::strchr(LENGTHS, text[end]) != nullptr) ++end;
    if (end >= text.size() || std::isalpha(static_cast<unsigned char>(text[end])) == 0) return 0;
    return end - at + 1;
}
} // namespace

std::string CutAtCharacter(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && isContinuation(static_cast<unsigned char>(text[end]))) --end;
    // text[end] is the first byte dropped, so the cut moves back while that byte continues a
    // character: two 3-byte characters with limit 4 give 3 bytes.
    return text.substr(0, end);
}

std::string FillInviteText(const std::string& pattern, int64_t uniqueId) {
    std::string out;
    bool filled = false;
    for (std::size_t at = 0; at < pattern.size();) {
        if (pattern[at] != '%') {
            out += pattern[at++];
            continue;
        }
        if (at + 1 < pattern.size() && pattern[at + 1] == '%') {
            out += '%';
            at += 2;
            continue;
        }
        // After the first replacement the length is forced to 0, so later conversions are copied
        // like ordinary characters.
        const std::size_t length = filled ? 0 : conversionLength(pattern, at);
        if (length == 0) {
            out += pattern[at++];
            continue;
        }
        out += std::to_string(uniqueId);
        filled = true;
        at += length;
    }
    return CutAtCharacter(out, INVITE_TEXT_LIMIT);
}

} // namespace reversi::scene::frame::contents::partners
