#pragma once
// The invitation text: a server text with one place for the player's id.
#include <cstddef>
#include <cstdint>
#include <string>

namespace reversi::scene::frame::contents::partners {

// At most this many bytes are handed to the share dialogs.
inline constexpr std::size_t INVITE_TEXT_LIMIT = 1023;

// `pattern` with its first conversion ("%d", "%lld", "%s", ...) replaced by `uniqueId` in decimal and "%%"
// written as "%"; every other character stays as written, later conversions too. The text is never used as
// a format. The result is cut to INVITE_TEXT_LIMIT bytes without splitting a character.
std::string FillInviteText(const std::string& pattern, int64_t uniqueId);
// The longest start of `text` of at most `limit` bytes that ends on a whole UTF-8 character.
std::string CutAtCharacter(const std::string& text, std::size_t limit);

} // namespace reversi::scene::frame::contents::partners
