#pragma once
// Breaks styled text into lines: "\n", "\r\n" and a lone "\r" end a line, a tab moves to the next tab
// stop, other control characters (such as backspace) take no room, and with a width the text wraps,
// Latin words whole where they fit and Japanese between any two characters. Fonts stay outside: the
// caller measures, so the same layout serves TrueType labels, bitmap fonts and rich text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Measures text in one of the caller's styles, in pixels.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The advance of `text` drawn as one piece (kerning included).
    virtual int advance(std::size_t style, std::string_view text) const = 0;
    virtual int lineHeight(std::size_t style) const = 0;
    // Distance from a line's top to its baseline.
    virtual int ascent(std::size_t style) const = 0;
};

// A piece of input text in one style.
struct TextSpan {
    std::size_t style = 0;
    std::string text;
};

// Text drawn in one go: one style, starting `x` pixels into its line.
struct TextRun {
    std::size_t style = 0;
    std::string text;
    int x = 0;
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;
    int height = 0;
    int ascent = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
};

// Tab stops fall every this many spaces of the tab's style.
inline constexpr int TAB_STOP_SPACES = 4;

// Lays `spans` out in lines no wider than `maxWidth` (0: no wrapping). Every input line yields a line,
// empty ones too, so the height grows by one line height per line break.
TextBlock layoutText(const std::vector<TextSpan>& spans, const TextMeasure& measure, int maxWidth);

// "\r\n" and a lone "\r" become "\n"; control characters other than "\n" and tab are dropped.
std::string normalizeLineBreaks(std::string_view text);

} // namespace engine
