/*
 * Writes a monkey action as one line of text and reads such a line back. Both directions share one
 * table of words for the kinds, and each has a switch that fixes which numbers or text follow the
 * word. What toLine appends after " # " is for the reader only: parse cuts it off, so the aim does
 * not survive a round trip.
 */
#include "MonkeyAction.h"

#include <fmt/format.h>

#include <array>
#include <sstream>
#include <string_view>

namespace monkey {

namespace {

using E_Kind = MonkeyAction::E_Kind;

// A new kind needs an entry here, a larger array size and a case in both toLine and parse.
constexpr std::array<std::pair<E_Kind, std::string_view>, 7> KIND_WORDS{{{E_Kind::Tap, "tap"},
                                                                         {E_Kind::Drag, "drag"},
                                                                         {E_Kind::Hold, "hold"},
                                                                         {E_Kind::Back, "back"},
                                                                         {E_Kind::Wait, "wait"},
                                                                         {E_Kind::Type, "type"},
                                                                         {E_Kind::Away, "away"}}};

std::string_view wordOf(E_Kind kind) {
    for (const auto& [each, word] : KIND_WORDS)
        if (each == kind) return word;
    // A kind missing from the table is written as a wait, whereas kindOf reports an unknown word
    // as nothing and so makes parse fail.
    return "wait";
}

std::optional<E_Kind> kindOf(std::string_view word) {
    for (const auto& [each, known] : KIND_WORDS)
        if (known == word) return each;
    return std::nullopt;
}

// The g format keeps six significant digits and drops trailing zeros: 10.0 is written as 10 and
// 123.4567 as 123.457, so a replayed point can differ slightly from the recorded one.
std::string point(engine::Vec2 at) { return fmt::format("{:g} {:g}", at.x, at.y); }

} // namespace

// A hold at (10, 20) for 30 frames with the aim "ok" becomes "hold 10 20 30 # ok".
std::string MonkeyAction::toLine() const {
    std::string line(wordOf(kind));
    switch (kind) {
    case E_Kind::Tap: line += " " + point(from); break;
    case E_Kind::Drag: line += " " + point(from) + " " + point(to); break;
    case E_Kind::Hold: line += fmt::format(" {} {}", point(from), frames); break;
    case E_Kind::Wait:
    case E_Kind::Away: line += fmt::format(" {}", frames); break;
    // parse reads the text back as a single word, so only a text that is not empty and has no
    // whitespace returns whole.
    case E_Kind::Type: line += " " + text; break;
    case E_Kind::Back: break;
    }
    if (!aim.empty()) line += " # " + aim;
    return line;
}

std::optional<MonkeyAction> MonkeyAction::parse(const std::string& line) {
    std::string_view rest(line);
    // The blank before the sign is part of the mark, so "type a#b" keeps its whole text while "tap
    // 10 20 # ok" is cut after 20.
    if (const auto aimAt = rest.find(" #"); aimAt != std::string_view::npos) rest = rest.substr(0, aimAt);
    std::istringstream words{std::string(rest)};
    std::string word;
    // An empty line, or one with nothing but blanks before the mark, ends here as no action.
    if (!(words >> word)) return std::nullopt;
    // One leading word that starts with @ is skipped, so "@5 tap 10 20" reads as a tap; a line
    // with nothing after that word gives no action.
    if (word.front() == '@' && !(words >> word)) return std::nullopt;
    const std::optional<E_Kind> kind = kindOf(word);
    if (!kind) return std::nullopt;
    MonkeyAction action;
    action.kind = *kind;
    bool read = true;
    switch (action.kind) {
    // The stream turns false as soon as one number is missing or unreadable, so "tap 10" is
    // rejected. Words beyond the expected ones are ignored.
    case E_Kind::Tap: read = static_cast<bool>(words >> action.from.x >> action.from.y); break;
    case E_Kind::Drag:
        read = static_cast<bool>(words >> action.from.x >> action.from.y >> action.to.x >> action.to.y);
        break;
    case E_Kind::Hold: read = static_cast<bool>(words >> action.from.x >> action.from.y >> action.frames); break;
    case E_Kind::Wait:
    case E_Kind::Away: read = static_cast<bool>(words >> action.frames); break;
    case E_Kind::Type: read = static_cast<bool>(words >> action.text); break;
    case E_Kind::Back: break;
    }
    // Refusing the line as a whole keeps a half-filled action, with coordinates left at their
    // defaults, from being returned.
    if (!read) return std::nullopt;
    return action;
}

} // namespace monkey
