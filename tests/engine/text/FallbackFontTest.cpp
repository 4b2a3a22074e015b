// Characters the game's font lacks are drawn from another installed font, in the same line.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"
#include "engine/text/Ink.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TrueTypeText.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

constexpr int FONT_SIZE = 24;
// Halfwidth katakana middle dot and fullwidth hyphen-minus, as in "通信中･･･" and a missing skill's "－".
constexpr char32_t HALFWIDTH_DOT = 0xFF65;
constexpr char32_t FULLWIDTH_MINUS = 0xFF0D;
// The last private-use character of the last plane: no font has it.
const char* const NOWHERE = "\xF4\x8F\xBF\xBD";

class FallbackFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        font_ = FontCache::getInstance().font("", FONT_SIZE);
        ASSERT_NE(font_, nullptr);
    }
    void TearDown() override {
        AutoreleasePool::current().clear();
        Director::reset();
        FontCache::reset();
    }

    // The advance of `text` in `font` alone, which has all of it.
    static int widthIn(_TTF_Font* font, const std::string& text) { return FontMeasure({font}).advance(0, text); }

    _TTF_Font* font_ = nullptr;
};

// Ink of the picture's solid part, so that antialiased fringes do not count.
constexpr uint8_t SOLID = 128;

testing_text::Ink inkOf(Label& label, int from = 0, int to = INT_MAX) {
    Texture2D* texture = label.getTexture();
    return texture ? testing_text::inkOf(*texture, SOLID, from, to) : testing_text::Ink{};
}

TEST_F(FallbackFontTest, MissingCharactersDrawAsTheirGlyphsNotAsBoxes) {
    // A box fills most of the line's height; a dot or a dash is a thin mark across its middle.
    struct Case {
        const char* text;
        int minWidth;
    };
    for (const Case& mark : {Case{"･", 1}, Case{"･･･", FONT_SIZE / 2}, Case{"－", FONT_SIZE / 2}}) {
        SCOPED_TRACE(mark.text);
        Label* label = Label::createWithTTF(mark.text, "", FONT_SIZE);
        ASSERT_NE(label, nullptr);
        const testing_text::Ink ink = inkOf(*label);
        ASSERT_GT(ink.height(), 0) << "drawn at all";
        EXPECT_LE(ink.height(), FONT_SIZE / 5);
        EXPECT_GE(ink.width(), mark.minWidth);
        const float middle = (ink.top + ink.bottom) / 2.0f;
        const float height = label->getContentSize().height;
        EXPECT_GT(middle, height / 4);
        EXPECT_LT(middle, height * 3 / 4);
    }
    // In a line, the dots follow the covered text on its middle, where the covered text ends.
    Label* line = Label::createWithTTF("通信中･･･", "", FONT_SIZE);
    ASSERT_NE(line, nullptr);
    const int covered = widthIn(font_, "通信中");
    const testing_text::Ink dots = inkOf(*line, covered);
    EXPECT_GT(dots.width(), FONT_SIZE / 2);
    EXPECT_LE(dots.height(), FONT_SIZE / 5);
    EXPECT_GT(inkOf(*line, 0, covered).height(), FONT_SIZE / 2);
}

TEST_F(FallbackFontTest, AMixedLineMeasuresAsTheSumOfItsRunsAndWrapsAcrossThem) {
    _TTF_Font* dotFont = FontCache::getInstance().fallback(font_, HALFWIDTH_DOT);
    _TTF_Font* minusFont = FontCache::getInstance().fallback(font_, FULLWIDTH_MINUS);
    ASSERT_TRUE(dotFont && minusFont);
    EXPECT_NE(dotFont, font_);
    EXPECT_EQ(FontCache::getInstance().fallback(font_, HALFWIDTH_DOT), dotFont) << "looked up once";

    const FontMeasure measure({font_});
    EXPECT_EQ(measure.advance(0, "通信中･･･"), widthIn(font_, "通信中") + widthIn(dotFont, "･･･"));
    EXPECT_EQ(measure.advance(0, "スキル－Lv"),
              widthIn(font_, "スキル") + widthIn(minusFont, "－") + widthIn(font_, "Lv"));
    EXPECT_EQ(measure.advance(0, "通信中"), widthIn(font_, "通信中")) << "covered text is measured whole";

    // Room for the text and one dot: the other two go to the next line, measured in the fallback font.
    const int room = widthIn(font_, "通信中") + widthIn(dotFont, "･");
    const TextBlock block = layoutText({{0, "通信中･･･"}}, measure, room);
    ASSERT_EQ(block.lines.size(), 2u);
    ASSERT_EQ(block.lines[0].runs.size(), 1u);
    EXPECT_EQ(block.lines[0].runs[0].text, "通信中･");
    EXPECT_EQ(block.lines[0].width, room);
    ASSERT_EQ(block.lines[1].runs.size(), 1u);
    EXPECT_EQ(block.lines[1].runs[0].text, "･･");
    EXPECT_EQ(block.lines[1].width, widthIn(dotFont, "･･"));

    // A centred label places the mixed line by its whole width.
    Label* label = Label::createWithTTF("－", "", FONT_SIZE, {100, 0}, E_TextHAlignment::Center);
    ASSERT_NE(label, nullptr);
    const testing_text::Ink ink = inkOf(*label);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 50, 3);
}

TEST_F(FallbackFontTest, OutlinesSurroundFallbackGlyphs) {
    Label* plain = Label::createWithTTF("－", "", FONT_SIZE);
    Label* outlined = Label::createWithTTF("－", "", FONT_SIZE);
    ASSERT_TRUE(plain && outlined);
    outlined->enableOutline({0, 0, 255, 255}, 2);
    const testing_text::Ink fill = inkOf(*plain);
    const testing_text::Ink outline = inkOf(*outlined);
    // The outlined picture has a 2 pixel margin on every side more, so the bar is 4 wider and 4 taller.
    EXPECT_NEAR(outline.width(), fill.width() + 4, 1);
    EXPECT_NEAR(outline.height(), fill.height() + 4, 1);
    EXPECT_NEAR(outline.left, fill.left, 1) << "the outline sits around the glyph, not beside it";
    EXPECT_NEAR(outline.top, fill.top, 1);
}

TEST_F(FallbackFontTest, CoveredTextNeverLooksForFallbacksAndLabelsPaintOnce) {
    FontCache& fonts = FontCache::getInstance();
    Label* covered = Label::createWithTTF("ユニット 100", "", FONT_SIZE);
    ASSERT_NE(covered, nullptr);
    covered->getTexture();
    EXPECT_EQ(fonts.fallbackLookups(), 0u);
    EXPECT_EQ(fonts.size(), 1u) << "only the game's font is open";

    Label* mixed = Label::createWithTTF("通信中･･･", "", FONT_SIZE);
    ASSERT_NE(mixed, nullptr);
    mixed->getTexture();
    mixed->getTexture();
    mixed->setString("通信中･･･");
    mixed->getTexture();
    EXPECT_EQ(mixed->getRasterizeCount(), 1u);
    EXPECT_EQ(fonts.fallbackLookups(), 1u) << "one lookup for the one missing character";
    EXPECT_EQ(fonts.size(), 2u);
}

TEST_F(FallbackFontTest, ACharacterNoFontHasShowsAsABoxLoggedOnce) {
    testing_support::LogCapture log;
    const std::string text = std::string("A") + NOWHERE + "B";
    Label* first = Label::createWithTTF(text, "", FONT_SIZE);
    ASSERT_NE(first, nullptr);
    first->getTexture();
    Label* second = Label::createWithTTF(std::string(NOWHERE) + NOWHERE, "", FONT_SIZE);
    ASSERT_NE(second, nullptr);
    second->getTexture();
    first->setString(text + "C");
    first->getTexture();
    EXPECT_EQ(log.problems(), 1u);
    EXPECT_TRUE(log.contains("U+10FFFD"));
    // The main font's box keeps its room, as before.
    EXPECT_GT(widthIn(font_, text), widthIn(font_, "AB"));
    EXPECT_GT(inkOf(*second).height(), 0);
}

} // namespace
} // namespace engine
