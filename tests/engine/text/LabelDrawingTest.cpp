#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RenderFixture.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/FontCache.h"
#include "engine/text/Label.h"
#include "engine/text/TestFolder.h"
#include "engine/text/TinyPng.h"

namespace engine {
namespace {

using testing::GLFixture;
using testing::Pixel;

class LabelDrawingTest : public GLFixture {
protected:
    void TearDown() override {
        BMFontConfiguration::purgeCache();
        GLFixture::TearDown();
        FontCache::reset();
    }

    // The rows of the last frame, bottom first, that hold any lit pixel between x0 and x1.
    std::vector<int> litRows(int x0, int x1) const {
        std::vector<int> rows;
        for (int y = 0; y < SIDE; ++y)
            for (int x = x0; x < x1; ++x)
                if (at(x, y).r > 128) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    }

    testing_text::TestFolder folder_;
};

TEST_F(LabelDrawingTest, TrueTypeTextStandsUprightInsideItsBox) {
    // An underscore lies at the bottom of its line, so upside down it would show near the top.
    Label* label = testing::placed(Label::createWithTTF("__", "", 32), 8, 8);
    ASSERT_NE(label, nullptr);
    render(label);
    EXPECT_EQ(drawCalls_, 1u);
    const std::vector<int> rows = litRows(0, SIDE);
    ASSERT_FALSE(rows.empty());
    const float middle = 8 + label->getContentSize().height / 2;
    EXPECT_LT(rows.back(), middle) << "the ink is in the lower half of the label";
    EXPECT_GE(rows.front(), 8) << "nothing is drawn below the label";
}

TEST_F(LabelDrawingTest, BitmapGlyphsShowTheirPartOfThePageUpright) {
    // A 16 x 8 page: its top four rows red, the bottom four green; the glyph is the page's left quarter.
    std::vector<uint8_t> page;
    for (int row = 0; row < 8; ++row)
        for (int x = 0; x < 16; ++x)
            page.insert(page.end(), {uint8_t(row < 4 ? 255 : 0), uint8_t(row < 4 ? 0 : 255), 0, 255});
    testing_text::writePng(folder_.file("page.png"), 16, 8, page);
    const std::string font = folder_.write("page.fnt", "common lineHeight=8 base=8 scaleW=16 scaleH=8 pages=1\n"
                                                       "page id=0 file=\"page.png\"\nchars count=1\n"
                                                       "char id=65 x=0 y=0 width=4 height=8 xoffset=0 yoffset=0 "
                                                       "xadvance=5\n");
    Label* label = testing::placed(Label::createWithBMFont(font, "AA"), 10, 20);
    ASSERT_NE(label, nullptr);
    render(label);
    EXPECT_EQ(drawCalls_, 1u);
    const Pixel red{255, 0, 0, 255};
    const Pixel green{0, 255, 0, 255};
    expectPixels({{11, 26, red},
                  {11, 21, green},
                  {16, 26, red},
                  {16, 21, green},
                  {14, 24, {0, 0, 0, 255}},
                  {11, 29, {0, 0, 0, 255}}});
}

} // namespace
} // namespace engine
