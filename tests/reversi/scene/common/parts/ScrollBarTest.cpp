/*
 * Checks a scroll bar on its own, without a scene or frames. The bar maps a percent to its knob's
 * place along a line and turns itself for a vertical list, and it keeps its present picture when a
 * new one cannot be used. Each test chooses the alignment through setScrollBar before reading the
 * knob, since that call sets up the line and its rotation.
 */
#include "reversi/scene/common/parts/ScrollBar.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace reversi::scene::common::parts {
namespace {

class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!engine::FileUtils::getInstance().isDirectoryExist(MQ_ASSETS_DIR)) GTEST_SKIP() << "no assets built";
        engine::FileUtils::getInstance().setSearchPaths({std::string(MQ_ASSETS_DIR) + "/"});
    }
    void TearDown() override { engine::TextureCache::reset(); }
};

TEST_F(ScrollBarTest, TheKnobRunsAlongTheLineByPercent) {
    engine::RefPtr<ScrollBar> bar = ScrollBar::create();
    bar->setScrollBar(static_cast<int32_t>(ScrollBar::E_AlignType::Vertical));
    ASSERT_GT(bar->getLength(), 0);
    const float length = bar->getLength();
    EXPECT_EQ(bar->getRotation(), -90);
    EXPECT_EQ(bar->getPercent(), 100);
    // In the bar's own space the knob runs from x = -length at 0 percent to x = 0 at 100, so 25
    // percent lies at -0.75 of the length.
    EXPECT_FLOAT_EQ(bar->getKnob()->getPosition().x, 0);
    bar->setPercent(0);
    EXPECT_FLOAT_EQ(bar->getKnob()->getPosition().x, -length);
    bar->setPercent(25);
    EXPECT_FLOAT_EQ(bar->getKnob()->getPosition().x, -length * 0.75f);
    // Turned upright, 100 percent is the top of the line: the knob's world point rises with the percent.
    const float low = bar->convertToWorldSpace(bar->getKnob()->getPosition()).y;
    bar->setPercent(100);
    EXPECT_GT(bar->convertToWorldSpace(bar->getKnob()->getPosition()).y, low);
}

TEST_F(ScrollBarTest, AMissingPictureKeepsTheOldOne) {
    engine::RefPtr<ScrollBar> bar = ScrollBar::create();
    bar->setScrollBar(static_cast<int32_t>(ScrollBar::E_AlignType::Horizontal));
    engine::SpriteFrame* knob = bar->getKnob()->getSpriteFrame();
    bar->loadSliderTexture("", 0);
    bar->loadSliderTexture("ui/none/missing.png", 0);
    // This picture exists, but the second argument of 7 is not accepted, so the knob must keep the
    // very same frame object here too.
    bar->loadSliderTexture(ScrollBar::KNOB_FILE, 7);
    EXPECT_EQ(bar->getKnob()->getSpriteFrame(), knob);
    EXPECT_EQ(bar->getRotation(), 0);
}

} // namespace
} // namespace reversi::scene::common::parts
