// Off-screen drawing needs a GL context; SDL's offscreen driver gives one without a display.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "GLStage.h"
#include "lib/extension/util/DynamicTexture.h"
#include "support/LogCapture.h"

namespace {

using engine::RefPtr;
using lib::extension::util::createDynamicTexture;

// Twice the overlay's size, so the overlay covers exactly one quarter and each corner pixel tells
// which quarter was drawn.
constexpr int BASE_SIZE = 8;
constexpr int OVERLAY_SIZE = 4;

using lib::testing::Rgba;
using DynamicTextureTest = lib::testing::GLStage;

TEST_F(DynamicTextureTest, TheOverlayIsDrawnOverTheBaseAtItsPosition) {
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    engine::Sprite* overlay = square(OVERLAY_SIZE, blue);
    overlay->setPosition({OVERLAY_SIZE, OVERLAY_SIZE}); // the upper right quarter
    RefPtr<engine::Texture2D> texture = createDynamicTexture(square(BASE_SIZE, red), overlay);
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->getPixelsWide(), BASE_SIZE);
    ASSERT_EQ(texture->getPixelsHigh(), BASE_SIZE);
    // Positions count from the lower left but pixels are read from the top left, so the overlay at
    // (4, 4) shows up at x 4 to 7 and y 0 to 3.
    EXPECT_EQ(at(*texture, BASE_SIZE - 1, 0), blue) << "upright: the overlay's quarter is at the top";
    EXPECT_EQ(at(*texture, 0, BASE_SIZE - 1), red);
    EXPECT_EQ(at(*texture, 0, 0), red);
    EXPECT_EQ(at(*texture, BASE_SIZE - 1, BASE_SIZE - 1), red);
}

TEST_F(DynamicTextureTest, FileFormsDrawTheImagesAnchoredAtTheirLowerLeft) {
    // An 8x6 panel of one colour and a 4x4 green square over its upper right.
    const Rgba panel{200, 160, 40, 255}, green{0, 255, 0, 255};
    RefPtr<engine::Texture2D> plain = createDynamicTexture("timeline/panel.png", nullptr);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getContentSize(), (engine::Size{8, 6}));
    EXPECT_EQ(at(*plain, 7, 0), panel);
    // Placed at (4, 2), the 4x4 square fills heights 2 to 5 of the 6 high panel, which are rows 0
    // to 3 from the top. So (4, 3) is its lowest left pixel, and (3, 0) and (7, 4) lie just
    // outside it.
    RefPtr<engine::Texture2D> combined = createDynamicTexture("timeline/panel.png", "render/other.png", {4, 2});
    ASSERT_TRUE(combined);
    EXPECT_EQ(at(*combined, 7, 0), green);
    EXPECT_EQ(at(*combined, 4, 3), green);
    EXPECT_EQ(at(*combined, 3, 0), panel);
    EXPECT_EQ(at(*combined, 7, 4), panel);
}

TEST_F(DynamicTextureTest, AMissingImageGivesNull) {
    testing_support::LogCapture log;
    EXPECT_EQ(createDynamicTexture("render/absent.png", nullptr), nullptr);
    // The base exists here, yet a missing overlay still gives null and not the plain base.
    EXPECT_EQ(createDynamicTexture("timeline/panel.png", "render/absent.png", {0, 0}), nullptr);
}

} // namespace
