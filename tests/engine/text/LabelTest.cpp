/*
 * Exercises labels made from TrueType fonts through their measured size, their lines, their
 * painted pixels and the quads they submit. Size and line count come from the layout alone, while
 * asking for the texture or drawing paints the text when its picture is out of date; the rasterize
 * counters tell the two apart. Draws go to a recording renderer, so no graphics context is used.
 * Director, autorelease pool and font cache are shared state that the fixture resets around each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"
#include "engine/text/Ink.h"
#include "engine/text/Label.h"
#include "engine/text/RecordingRenderer.h"
#include "engine/text/TestFolder.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testing_text::DrawnQuads;
using testing_text::Ink;
using testing_text::inkOf;
using testing_text::RecordingRenderer;

constexpr float FONT_SIZE = 24;
const char* const LONG_JAPANESE = "ユニット最大枠を拡張しますか？現在のユニット最大所持枠を五つ増やします。";

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override { Director::reset(); }
    void TearDown() override {
        // The pool goes first, so that labels waiting in it are let go while the director and the
        // font cache still stand.
        AutoreleasePool::current().clear();
        Director::reset();
        FontCache::reset();
    }

    static void drawOnce(Label* label, RecordingRenderer& renderer) {
        // The identity matrix, full opacity and white leave the label's own values unchanged, so
        // recorded vertices show only its position, tint and opacity.
        label->visit(renderer, Mat4(1.0f), 255, colors::White);
    }
};

TEST_F(LabelTest, JapaneseWrapsWithinTheWidthAndTheHeightGrowsByLines) {
    Label* single = Label::createWithTTF("あ", "", FONT_SIZE);
    ASSERT_NE(single, nullptr);
    // One line's height serves as the unit for the wrapped label below.
    const float lineHeight = single->getContentSize().height;
    EXPECT_GT(lineHeight, FONT_SIZE * 0.9f);
    EXPECT_GT(single->getContentSize().width, 0) << "the default font has Japanese glyphs";

    Label* wrapped = Label::createWithTTF(LONG_JAPANESE, "", FONT_SIZE, {200, 0});
    ASSERT_NE(wrapped, nullptr);
    // The text has 36 characters; at about 24 pixels each it needs some 860 pixels, well over the
    // 600 that three lines of 200 offer.
    ASSERT_GE(wrapped->getLineCount(), 3u);
    for (const TextLine& line : wrapped->getLayout().lines) EXPECT_LE(line.width, 200);
    // The label reports the width of its box, not that of its longest line, whereas a box height
    // of 0 lets the height follow the lines.
    EXPECT_EQ(wrapped->getContentSize().width, 200);
    EXPECT_EQ(wrapped->getContentSize().height, lineHeight * static_cast<float>(wrapped->getLineCount()));

    // The same text in a narrower box takes more lines, and the measured height follows.
    wrapped->setDimensions({120, 0});
    EXPECT_GT(wrapped->getLineCount(), 3u);
    EXPECT_EQ(wrapped->getContentSize().height, lineHeight * static_cast<float>(wrapped->getLineCount()));
    EXPECT_EQ(wrapped->getRasterizeCount(), 0u) << "measuring paints nothing";
}

TEST_F(LabelTest, CarriageReturnLineFeedBreaksLikeLineFeed) {
    Label* crlf = Label::createWithTTF("通信エラー\r\nもう一度\r\n\r\n試してください", "", FONT_SIZE);
    Label* lf = Label::createWithTTF("通信エラー\nもう一度\n\n試してください", "", FONT_SIZE);
    ASSERT_TRUE(crlf && lf);
    // The doubled break leaves an empty third line, which counts. Equal pixels then show that no
    // carriage return was drawn as a glyph.
    EXPECT_EQ(crlf->getLineCount(), 4u);
    EXPECT_EQ(crlf->getContentSize(), lf->getContentSize());
    EXPECT_EQ(crlf->getTexture()->pixels(), lf->getTexture()->pixels());
}

TEST_F(LabelTest, LinesSitInTheBoxByTheirAlignment) {
    const Size box{200, 100};
    struct Case {
        E_TextHAlignment h;
        E_TextVAlignment v;
    };
    // Three pairs are enough to visit each horizontal and each vertical alignment once.
    const Case cases[] = {{E_TextHAlignment::Left, E_TextVAlignment::Top},
                          {E_TextHAlignment::Center, E_TextVAlignment::Center},
                          {E_TextHAlignment::Right, E_TextVAlignment::Bottom}};
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF("あいう", "", FONT_SIZE, box, c.h, c.v);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), box);
        const Ink ink = inkOf(*label->getTexture());
        const int leftGap = ink.left;
        // Columns run from 0 to 199 in a box 200 wide, so ink ending in column 195 leaves a gap of
        // 4. The limits below are loose because glyphs do not fill their advance or their line
        // height.
        const int rightGap = 199 - ink.right;
        const int topGap = ink.top;
        const int bottomGap = 99 - ink.bottom;
        switch (c.h) {
        case E_TextHAlignment::Left: EXPECT_LT(leftGap, 8); break;
        case E_TextHAlignment::Center: EXPECT_NEAR(leftGap, rightGap, 4); break;
        case E_TextHAlignment::Right: EXPECT_LT(rightGap, 8); break;
        }
        switch (c.v) {
        case E_TextVAlignment::Top: EXPECT_LT(topGap, 12); break;
        case E_TextVAlignment::Center: EXPECT_NEAR(topGap, bottomGap, 8); break;
        case E_TextVAlignment::Bottom: EXPECT_LT(bottomGap, 12); break;
        }
    }
}

TEST_F(LabelTest, AnUnchangedLabelIsNotPaintedAgain) {
    RecordingRenderer renderer;
    Label* label = Label::createWithTTF("スコア 100", "", FONT_SIZE);
    ASSERT_NE(label, nullptr);
    // The total counts the paintings of all labels in the process, so only its growth during this
    // test means anything.
    const uint64_t before = Label::totalRasterizations();
    drawOnce(label, renderer);
    drawOnce(label, renderer);
    EXPECT_EQ(label->getRasterizeCount(), 1u);

    // Nothing that leaves the picture alone paints it again: the same text, the node's tint and place.
    label->setString("スコア 100");
    label->setColor({255, 0, 0});
    label->setOpacity(128);
    label->setPosition(30, 40);
    // The label was created without dimensions, so setting an empty size must not make its picture
    // stale.
    label->setDimensions({});
    drawOnce(label, renderer);
    EXPECT_EQ(label->getRasterizeCount(), 1u);

    // A new text or text colour paints once, however often it is drawn after.
    label->setString("スコア 200");
    label->setTextColor({255, 255, 0, 255});
    // Text and colour both changed since the last draw, yet they share one painting: the count
    // goes from 1 to 2, not to 3.
    drawOnce(label, renderer);
    drawOnce(label, renderer);
    EXPECT_EQ(label->getRasterizeCount(), 2u);
    EXPECT_EQ(Label::totalRasterizations() - before, 2u);
}

TEST_F(LabelTest, DrawsOneTintedQuadOverItsContent) {
    RecordingRenderer renderer;
    Label* label = Label::createWithTTF("Morvenquil", "", FONT_SIZE);
    ASSERT_NE(label, nullptr);
    // With the anchor in the lower left corner, the position is that corner of the quad and needs
    // no offset by the size.
    label->setAnchorPoint({0, 0});
    label->setPosition(10, 20);
    label->setColor({255, 0, 0});
    label->setOpacity(128);
    drawOnce(label, renderer);
    ASSERT_EQ(renderer.calls.size(), 1u);
    const DrawnQuads& call = renderer.calls[0];
    EXPECT_EQ(call.texture, label->getTexture());
    ASSERT_EQ(call.vertices.size(), 4u);
    const Size size = label->getContentSize();
    EXPECT_EQ(call.vertices[0].position, Vec2(10, 20));
    // Vertex 3 is the corner opposite vertex 0, so these two checks fix the whole rectangle.
    EXPECT_EQ(call.vertices[3].position, Vec2(10 + size.width, 20 + size.height));
    // Premultiplied: the tint is scaled by the opacity.
    EXPECT_EQ(call.vertices[0].color, (Color4B{128, 0, 0, 128}));
    EXPECT_EQ(call.vertices[0].uv, Vec2(0, 1)) << "texture rows run from the top";

    Label* empty = Label::createWithTTF("", "", FONT_SIZE);
    // Nothing here calls beginFrame, so the earlier call would still be in the list if it were not
    // cleared by hand.
    renderer.calls.clear();
    drawOnce(empty, renderer);
    EXPECT_TRUE(renderer.calls.empty());
    EXPECT_EQ(empty->getContentSize(), Size{});
}

TEST_F(LabelTest, AnOutlineWidensTheLabelAndPaintsItsColourAroundTheGlyphs) {
    Label* plain = Label::createWithTTF("勝利", "", FONT_SIZE);
    Label* outlined = Label::createWithTTF("勝利", "", FONT_SIZE);
    ASSERT_TRUE(plain && outlined);
    // White text keeps the fill apart from the blue outline: both have full blue, and only the red
    // channel differs.
    outlined->setTextColor({255, 255, 255, 255});
    outlined->enableOutline({0, 0, 255, 255}, 3);
    // An outline of 3 adds 3 pixels on each of two opposite sides, hence 6 in both directions.
    EXPECT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 6);
    EXPECT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 6);
    const auto& pixels = outlined->getTexture()->pixels();
    bool outlineBlue = false, fillWhite = false;
    // Pixels are four bytes each, with alpha last. Only fully opaque ones count, because blended
    // edge pixels could have either colour in part.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        outlineBlue = outlineBlue || (pixels[i + 3] == 255 && pixels[i + 2] == 255 && pixels[i] == 0);
        fillWhite = fillWhite || (pixels[i + 3] == 255 && pixels[i] == 255 && pixels[i + 2] == 255);
    }
    EXPECT_TRUE(outlineBlue);
    EXPECT_TRUE(fillWhite);
    outlined->disableOutline();
    EXPECT_EQ(outlined->getContentSize(), plain->getContentSize());
}

TEST_F(LabelTest, UnknownFontsFallBackToTheJapaneseFamilyAndMissingFilesAreLogged) {
    Label* reference = Label::createWithTTF("あ", "", FONT_SIZE);
    ASSERT_NE(reference, nullptr);
    {
        // This capture ends with its block, so the count of 1 further down belongs to the missing
        // file alone.
        testing_support::LogCapture log;
        Label* family = Label::createWithTTF("あ", "No Such Family Anywhere", FONT_SIZE);
        ASSERT_NE(family, nullptr);
        EXPECT_EQ(family->getContentSize(), reference->getContentSize());
        EXPECT_EQ(log.problems(), 0u) << "a family the system lacks is not an error";
    }
    testing_support::LogCapture log;
    Label* file = Label::createWithTTF("あ", "fonts/missing.ttf", FONT_SIZE);
    ASSERT_NE(file, nullptr);
    // A missing file still yields a label, drawn in the default font; unlike an unknown family, it
    // is logged.
    EXPECT_EQ(file->getContentSize(), reference->getContentSize());
    EXPECT_EQ(log.problems(), 1u);
    EXPECT_TRUE(log.contains("fonts/missing.ttf"));
    // A font size of 0 gives no label and logs one more problem, which takes the count from 1 to
    // 2.
    EXPECT_EQ(Label::createWithTTF("あ", "", 0), nullptr);
    EXPECT_EQ(log.problems(), 2u);

    // A font file that is not one: no label, one line, however often it is asked for.
    testing_text::TestFolder folder;
    folder.write("broken.ttf", "not a font, only its name");
    FileUtils::getInstance().setSearchPaths({folder.path()});
    EXPECT_EQ(Label::createWithTTF("あ", "broken.ttf", FONT_SIZE), nullptr);
    // The second label has another text but the same file. The count stops at 3, so the report is
    // tied to the font and not to the label.
    EXPECT_EQ(Label::createWithTTF("い", "broken.ttf", FONT_SIZE), nullptr);
    EXPECT_EQ(log.problems(), 3u);
    // The fixture's teardown leaves the search paths alone, so they are reset here, before the
    // folder they name is deleted at the end of the scope.
    FileUtils::reset();
}

TEST_F(LabelTest, TabsAndBackspacesInDialogTextDoNotBreakTheLayout) {
    Label* tabbed = Label::createWithTTF("ジュエル\t5 ⇒ 4", "", FONT_SIZE);
    Label* spaced = Label::createWithTTF("ジュエル 5 ⇒ 4", "", FONT_SIZE);
    Label* backspaced = Label::createWithTTF("Lv.3\t\b【名前】", "", FONT_SIZE);
    Label* plain = Label::createWithTTF("Lv.3\t【名前】", "", FONT_SIZE);
    ASSERT_TRUE(tabbed && spaced && backspaced && plain);
    // A tab moves to the next tab stop, which here lies further off than one space would reach.
    EXPECT_GT(tabbed->getContentSize().width, spaced->getContentSize().width);
    EXPECT_EQ(tabbed->getLineCount(), 1u);
    EXPECT_EQ(backspaced->getContentSize(), plain->getContentSize());
    // Equal pixels show more than equal sizes: the backspace neither draws a box nor moves what
    // follows it.
    EXPECT_EQ(backspaced->getTexture()->pixels(), plain->getTexture()->pixels());
}

} // namespace
} // namespace engine
