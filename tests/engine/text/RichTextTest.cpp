/*
 * Checks how rich text turns its elements into run labels, from their order, colours and baseline
 * to wrapping and fallback fonts. Tests push elements and then read the run labels or the content
 * size, which follow the current elements without a separate layout call. Fonts and autoreleased
 * objects are shared between tests and are dropped after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/text/FontCache.h"
#include "engine/text/Ink.h"
#include "engine/text/RichText.h"
#include "engine/text/TrueTypeText.h"

namespace engine {
namespace {

constexpr float FONT_SIZE = 24;

class RichTextTest : public ::testing::Test {
protected:
    void TearDown() override {
        AutoreleasePool::current().clear();
        FontCache::reset();
    }
};

// Each element differs in tag, colour and text, so a swapped run is noticed. The last has twice
// the font size and therefore sets the line's height. Tags count from 1, while the indices used
// for inserting and removing count from 0.
RichText* threeColours() {
    RichText* text = RichText::create();
    text->pushBackElement(RichElementText::create(1, {255, 0, 0}, 255, "赤い", "", FONT_SIZE));
    text->pushBackElement(RichElementText::create(2, {0, 255, 0}, 200, "緑の", "", FONT_SIZE));
    text->pushBackElement(RichElementText::create(3, {0, 0, 255}, 255, "青い", "", FONT_SIZE * 2));
    return text;
}

TEST(RichTextShape, ElementsFollowEachOtherOnOneLineInTheirOwnColours) {
    RichText* text = threeColours();
    const auto& runs = text->getRunLabels();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0]->getTag(), 1);
    EXPECT_EQ(runs[1]->getColor(), (Color3B{0, 255, 0}));
    EXPECT_EQ(runs[1]->getOpacity(), 200);
    EXPECT_EQ(runs[0]->getPositionX(), 0);
    // The slack lets neighbouring runs overlap by less than 2 pixels.
    EXPECT_GT(runs[1]->getPositionX(), runs[0]->getPositionX() + runs[0]->getContentSize().width - 2);
    EXPECT_GT(runs[2]->getPositionX(), runs[1]->getPositionX());
    // One line as tall as its largest font; the small runs share the large run's baseline, so sit higher.
    EXPECT_EQ(text->getContentSize().height, runs[2]->getContentSize().height);
    // Y grows upwards, and a smaller font reaches less far below the shared baseline, so its
    // label's lower edge lies higher.
    EXPECT_GT(runs[0]->getPositionY(), runs[2]->getPositionY());
    // This test does not use the fixture, so it cleans up for itself.
    AutoreleasePool::current().clear();
    FontCache::reset();
}

TEST_F(RichTextTest, WrapsAllElementsTogetherToTheWidth) {
    RichText* text = RichText::create();
    for (int tag = 1; tag <= 6; ++tag)
        text->pushBackElement(RichElementText::create(tag, {255, 255, 255}, 255, "ユニット", "", FONT_SIZE));
    // Read before any width is set, while all six elements still stand on one line.
    const float oneLine = text->getContentSize().height;
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize({200, 0});
    EXPECT_EQ(text->getContentSize().width, 200);
    // Six times four characters of about 24 pixels make some 576, and 200 holds eight of them, so
    // three lines are needed.
    EXPECT_GE(text->getContentSize().height, 3 * oneLine);
    for (const auto& run : text->getRunLabels()) EXPECT_LE(run->getPositionX() + run->getContentSize().width, 200 + 1);

    // A line break element starts a new line; removing elements lays the rest out again.
    RichText* broken = threeColours();
    // The 1 is an index, not a tag: the break goes between the first and the second element, and
    // removeElement(1) takes out that same break.
    broken->insertElement(RichElementNewLine::create(9), 1);
    EXPECT_GT(broken->getContentSize().height, threeColours()->getContentSize().height);
    broken->removeElement(1);
    EXPECT_EQ(broken->getContentSize(), threeColours()->getContentSize());
    broken->removeElement(0);
    EXPECT_EQ(broken->getRunLabels().size(), 2u);
    // The child count matches the runs, so labels from earlier layouts do not stay behind as
    // children.
    EXPECT_EQ(broken->getChildrenCount(), 2u);
}

TEST_F(RichTextTest, RunsWithCharactersFromAFallbackFontFollowEachOther) {
    // The game's font lacks the fullwidth minus and the halfwidth middle dot; another font draws them.
    _TTF_Font* font = FontCache::getInstance().font("", static_cast<int>(FONT_SIZE));
    ASSERT_NE(font, nullptr);
    _TTF_Font* minusFont = FontCache::getInstance().fallback(font, U'－');
    ASSERT_NE(minusFont, nullptr);
    RichText* text = RichText::create();
    text->pushBackElement(RichElementText::create(1, {255, 255, 255}, 255, "スキル－", "", FONT_SIZE));
    text->pushBackElement(RichElementText::create(2, {255, 0, 0}, 255, "通信中･･･", "", FONT_SIZE));
    const auto& runs = text->getRunLabels();
    ASSERT_EQ(runs.size(), 2u);
    // The expected width is put together from both fonts, since measuring the whole text in one of
    // them would give the minus the wrong advance.
    const float first =
        static_cast<float>(FontMeasure({font}).advance(0, "スキル") + FontMeasure({minusFont}).advance(0, "－"));
    EXPECT_EQ(runs[0]->getContentSize().width, first);
    EXPECT_EQ(runs[1]->getPositionX(), first);
    EXPECT_EQ(text->getContentSize().width, first + runs[1]->getContentSize().width);
    // Past the covered text only the dots' thin ink, no boxes.
    const testing_text::Ink dots =
        testing_text::inkOf(*runs[1]->getTexture(), 128, FontMeasure({font}).advance(0, "通信中"));
    EXPECT_GT(dots.height(), 0);
    // A limit of 24 / 5 = 4.8 allows four rows of ink, which a dot fits and a missing-glyph box
    // would exceed.
    EXPECT_LE(dots.height(), FONT_SIZE / 5);
}

} // namespace
} // namespace engine
