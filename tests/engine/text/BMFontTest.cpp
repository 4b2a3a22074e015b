/*
 * Loads small bitmap fonts written to a test folder and checks what is read from them, how a label
 * places their glyphs and how broken input fails. The font description comes in two parts, so a
 * case can change one and keep the other. Loaded fonts are cached beyond a single load, so the
 * cache is purged around each test and before each broken font.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/Label.h"
#include "engine/text/RecordingRenderer.h"
#include "engine/text/TestFolder.h"
#include "engine/text/TinyPng.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testing_text::RecordingRenderer;
using testing_text::TestFolder;

// Two letters of 4 x 8 pixels and a space on a 16 x 8 page; "A" then "V" moves 1 pixel closer.
const char* const FONT_HEAD = "info face=\"Digits\" size=8 bold=0\n"
                              "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1 packed=0\n"
                              "page id=0 file=\"letters.png\"\n";
// The two letters differ in offsets and advance, so a mixed-up field or glyph gives a wrong number
// in the tests. The space has no size but still advances by 3.
const char* const FONT_GLYPHS = "chars count=3\n"
                                "char id=65 x=0 y=0 width=4 height=8 xoffset=0 yoffset=1 xadvance=5 page=0 chnl=15\n"
                                "char id=86 x=4 y=0 width=4 height=8 xoffset=1 yoffset=2 xadvance=6 page=0 chnl=15\n"
                                "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0 chnl=15\n"
                                "kernings count=1\n"
                                "kerning first=65 second=86 amount=-1\n";

class BMFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        BMFontConfiguration::purgeCache();
        // 16 x 8 pixels of 4 bytes, all 255: an opaque white page of the size that scaleW and
        // scaleH state.
        testing_text::writePng(folder_.file("letters.png"), 16, 8, std::vector<uint8_t>(16 * 8 * 4, 255));
    }
    void TearDown() override {
        BMFontConfiguration::purgeCache();
        // No frame loop runs in these tests, so the pool is emptied by hand.
        AutoreleasePool::current().clear();
    }
    // Writes to the same name each time, so a font loaded earlier has to be purged before new text
    // is read.
    std::string writeFont(const std::string& text) { return folder_.write("letters.fnt", text); }

    TestFolder folder_;
};

TEST_F(BMFontTest, ReadsMetricsGlyphsKerningAndPage) {
    BMFontConfiguration* font = BMFontConfiguration::getOrLoad(writeFont(std::string(FONT_HEAD) + FONT_GLYPHS));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getLineHeight(), 10);
    EXPECT_EQ(font->getBase(), 8);
    EXPECT_EQ(font->glyphCount(), 3u);
    const BMFontGlyph* v = font->glyph(U'V');
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->rect, (Rect{{4, 0}, {4, 8}}));
    EXPECT_EQ(v->xOffset, 1);
    EXPECT_EQ(v->yOffset, 2);
    EXPECT_EQ(v->xAdvance, 6);
    EXPECT_EQ(font->glyph(U'Z'), nullptr);
    EXPECT_EQ(font->kerning(U'A', U'V'), -1);
    // Kerning depends on the order of the pair; the reverse has no entry and gives 0.
    EXPECT_EQ(font->kerning(U'V', U'A'), 0);
    ASSERT_NE(font->pageTexture(0), nullptr);
    EXPECT_EQ(font->pageTexture(0)->getPixelsWide(), 16);
    EXPECT_EQ(BMFontConfiguration::getOrLoad(folder_.file("letters.fnt")), font) << "read once, then shared";
}

TEST_F(BMFontTest, LabelsLayOutByAdvanceAndKerningAndDrawInOneCall) {
    Label* label = Label::createWithBMFont(writeFont(std::string(FONT_HEAD) + FONT_GLYPHS), "AV A\r\nV");
    ASSERT_NE(label, nullptr);
    // "AV A": 5 - 1 + 6 + 3 + 5; two lines of 10.
    EXPECT_EQ(label->getContentSize(), (Size{18, 20}));
    // With the anchor in the corner and an identity matrix, positions are measured from the bottom
    // left of the box.
    label->setAnchorPoint({0, 0});
    RecordingRenderer renderer;
    label->visit(renderer, Mat4(1.0f), 255, colors::White);
    ASSERT_EQ(renderer.calls.size(), 1u) << "every glyph of a page goes in one draw call";
    // Four vertices per glyph in text order, A, V, A and the second line's V, so the first V
    // starts at 4 and the last at 12. Within a quad, vertex 2 is the top left corner and vertex 1
    // the bottom right.
    const auto& quads = renderer.calls[0].vertices;
    ASSERT_EQ(quads.size(), 4u * 4u) << "the space has no quad";
    // The first "V": pen 5 - 1 = 4, x offset 1; its top 2 below the top of the 20-high box.
    EXPECT_EQ(quads[4 + 2].position, Vec2(5, 18));
    // The opposite corner lies one glyph size away: 5 + 4 = 9 across and 18 - 8 = 10 down.
    EXPECT_EQ(quads[4 + 1].position, Vec2(9, 10));
    // The glyph spans pixels 4 to 8 of 16, so u runs from 0.25 to 0.5; v is 0 at the top of the
    // page and 1 at the bottom.
    EXPECT_EQ(quads[4 + 2].uv, Vec2(0.25f, 0));
    EXPECT_EQ(quads[4 + 1].uv, Vec2(0.5f, 1));
    // The second line's "V" starts at the left again.
    EXPECT_EQ(quads[12 + 2].position, Vec2(1, 8));

    // Two advances of 6 without kerning give 12, on a single line of 10, so nothing of the old
    // size remains.
    label->setString("VV");
    EXPECT_EQ(label->getContentSize(), (Size{12, 10}));
    EXPECT_EQ(label->getRasterizeCount(), 0u) << "bitmap glyphs are never painted into a picture";
}

TEST_F(BMFontTest, BrokenFontsGiveNullAndOneLogLine) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::string full = std::string(FONT_HEAD) + FONT_GLYPHS;
    // The cut text promises 3 glyphs and holds 1. The glyph at x 14 is 4 wide and ends at 18 on a
    // page of 16. The last case names the font description itself as its picture, so the file
    // exists but cannot be decoded.
    const Case cases[] = {
        {"empty", ""},
        {"cut short", full.substr(0, full.find("char id=86"))},
        {"no common line", "page id=0 file=\"letters.png\"\nchars count=0\n"},
        {"a number that is not one", std::string(FONT_HEAD) + "char id=65 x=zero y=0 width=4 height=8 xoffset=0 "
                                                              "yoffset=0 xadvance=5\n"},
        {"an open quote", "info face=\"Digits size=8\n" + full},
        {"a glyph off its page", std::string(FONT_HEAD) + "char id=65 x=14 y=0 width=4 height=8 xoffset=0 "
                                                          "yoffset=0 xadvance=5\n"},
        {"a page without a picture", "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1\n"
                                     "page id=0 file=\"absent.png\"\n"},
        {"a page that is not a picture", "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1\n"
                                         "page id=0 file=\"letters.fnt\"\n"},
    };
    for (const Case& c : cases) {
        // The cases share one path, so the cache must not answer with the result of an earlier
        // text.
        BMFontConfiguration::purgeCache();
        const std::string path = writeFont(c.text);
        // A fresh capture for each case, so the count covers this font alone.
        testing_support::LogCapture log;
        EXPECT_EQ(Label::createWithBMFont(path, "AV"), nullptr) << c.name;
        EXPECT_EQ(log.problems(), 1u) << c.name << ": " << (log.lines().empty() ? "" : log.lines().back());
    }
    testing_support::LogCapture log;
    // The count carries over between loads and an earlier case may have raised it, so it is reset
    // before the missing font is tried.
    log::resetMissingCount();
    EXPECT_EQ(Label::createWithBMFont(folder_.file("nowhere.fnt"), "AV"), nullptr);
    EXPECT_EQ(log.problems(), 1u);
    EXPECT_EQ(log::missingCount(), 1);
}

} // namespace
} // namespace engine
