/*
 * Checks line breaks, wrapping, tabs, mixed styles and malformed UTF-8 against made-up character
 * widths, so that expected numbers can be worked out by hand and no font is needed. Text goes in
 * as pairs of style and string, and the resulting block is compared as joined strings or by its
 * positions and sizes. A maximum width of 0 means that lines are not wrapped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// Latin characters 10 pixels wide, wide characters (three UTF-8 bytes) 20; style 1 is twice as large.
class FixedMeasure : public TextMeasure {
public:
    // Only ASCII bytes and the lead bytes of longer characters add width; continuation bytes add
    // none. "aあ" is 10 + 20 = 30 in style 0 and 60 in style 1. Two-byte characters would measure
    // 0, so the tests should not rely on them.
    int advance(std::size_t style, std::string_view text) const override {
        int width = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x80) width += 10;
            if (c >= 0xE0) width += 20;
        }
        return width * static_cast<int>(style + 1);
    }
    int lineHeight(std::size_t style) const override { return 30 * static_cast<int>(style + 1); }
    int ascent(std::size_t style) const override { return 24 * static_cast<int>(style + 1); }
};

// Joins the runs of a line with "|", so a test sees where runs split: "ab" and "cd" in two styles
// give "ab|cd". A line without runs gives an empty string.
std::vector<std::string> lineTexts(const TextBlock& block) {
    std::vector<std::string> texts;
    for (const TextLine& line : block.lines) {
        std::string text;
        for (const TextRun& run : line.runs) text += (text.empty() ? "" : "|") + run.text;
        texts.push_back(text);
    }
    return texts;
}

TextBlock layout(const std::string& text, int maxWidth) { return layoutText({{0, text}}, FixedMeasure(), maxWidth); }

TEST(TextLayoutTest, BreaksLinesAsTheTextSays) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // Empty text has no lines at all, but a break at the end opens an empty last line. CR followed
    // by LF is one break, and a lone CR is one too.
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n", {"a", ""}},
        // Backspace and other control characters take no room and are not drawn.
        {"a\bb\x01", {"ab"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lineTexts(layout(c.text, 0)), c.lines) << c.text;
    EXPECT_EQ(layout("a\r\nb", 0).height, layout("a\nb", 0).height);
    // The empty middle line keeps its full height of 30.
    EXPECT_EQ(layout("a\n\nb", 0).height, 3 * 30);
}

TEST(TextLayoutTest, WrapsJapaneseBetweenCharactersAndLatinAtSpaces) {
    // Eight wide characters of 20 pixels in 70: three per line.
    const TextBlock japanese = layout("あいうえおかきく", 70);
    EXPECT_EQ(lineTexts(japanese), (std::vector<std::string>{"あいう", "えおか", "きく"}));
    EXPECT_EQ(japanese.height, 3 * 30);
    for (const TextLine& line : japanese.lines) EXPECT_LE(line.width, 70);
    // A closing mark never starts a line: it takes the character before it along.
    EXPECT_EQ(lineTexts(layout("あいう。えお", 60)), (std::vector<std::string>{"あい", "う。え", "お"}));
    // Small kana are held back like closing marks: "あい" fills the 40 pixels, and "っ" pulls "い"
    // down with it.
    EXPECT_EQ(lineTexts(layout("あいっ", 40)), (std::vector<std::string>{"あ", "いっ"}));
    EXPECT_EQ(lineTexts(layout("ab」", 20)), (std::vector<std::string>{"ab", "」"})) << "nothing wide to carry";

    // Words stay whole, the spaces at the break vanish, and a word longer than a line is cut.
    EXPECT_EQ(lineTexts(layout("ab cd  ef", 50)), (std::vector<std::string>{"ab cd", "ef"}));
    // Five letters of 10 pixels fill the 50 exactly, so a line may be as wide as the limit.
    EXPECT_EQ(lineTexts(layout("abcdefgh", 50)), (std::vector<std::string>{"abcde", "fgh"}));
    // "ab " takes 30 and "あ" brings it to 50; the next character would reach 70, past the 60
    // allowed.
    EXPECT_EQ(lineTexts(layout("ab あいう", 60)), (std::vector<std::string>{"ab あ", "いう"}));
    EXPECT_EQ(layout("ab   ", 0).width, 20) << "trailing spaces do not shift aligned lines";
}

TEST(TextLayoutTest, TabsMoveToTheNextStopAndSplitRuns) {
    const TextBlock block = layout("ab\tc\t\td", 0);
    ASSERT_EQ(block.lines.size(), 1u);
    const auto& runs = block.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].x, TAB_STOP_SPACES * 10);
    // "c" follows the first stop, and the two tabs after it lead to the second and the third stop.
    EXPECT_EQ(runs[2].x, 3 * TAB_STOP_SPACES * 10);
    EXPECT_EQ(block.width, 3 * TAB_STOP_SPACES * 10 + 10);
}

TEST(TextLayoutTest, StylesShareLinesAndTheTallestSetsTheHeight) {
    const TextBlock block = layoutText({{0, "ab"}, {1, "cd"}, {0, "e\nf"}}, FixedMeasure(), 0);
    // The break inside the last element splits it: "e" ends the first line and "f" stands alone on
    // the second.
    ASSERT_EQ(lineTexts(block), (std::vector<std::string>{"ab|cd|e", "f"}));
    const TextLine& first = block.lines[0];
    EXPECT_EQ(first.runs[1].x, 20);
    EXPECT_EQ(first.runs[2].x, 20 + 40);
    EXPECT_EQ(first.height, 60);
    EXPECT_EQ(first.ascent, 48);
    // The second line holds only style 0, so it falls back to a height of 30.
    EXPECT_EQ(block.height, 60 + 30);
    // Wrapping counts every style's width.
    EXPECT_EQ(lineTexts(layoutText({{0, "ab "}, {1, "cd"}}, FixedMeasure(), 50)),
              (std::vector<std::string>{"ab", "cd"}));
}

TEST(TextLayoutTest, MalformedUtf8NeitherStallsNorOverruns) {
    // Holds a three-byte character cut short, a byte that UTF-8 never uses and a lead byte at the
    // very end. The literal is split because "\xFFb" would be read as one longer hex escape.
    const std::string broken = "a\xE3\x81"
                               "\xFF"
                               "b\xE3";
    // A width of 15 has room for one Latin character only, so the wrapping code meets the broken
    // bytes too.
    const TextBlock block = layout(broken, 15);
    EXPECT_FALSE(block.lines.empty());
}

} // namespace
} // namespace engine
