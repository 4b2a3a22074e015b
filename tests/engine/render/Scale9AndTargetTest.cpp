// Nine-slice stretching and drawing into a render texture.
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace engine::testing {
namespace {

using Scale9 = GLFixture;
using Target = GLFixture;

// nine.png is 12 x 12: red 4 x 4 corners, green edges, a blue centre.
TEST_F(Scale9, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    Scale9Sprite* panel = Scale9Sprite::create("nine.png", Rect{{4, 4}, {4, 4}});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getOriginalSize(), (Size{12, 12}));
    panel->setContentSize(Size{48, 40});
    placed(panel, 8, 8);
    Node* root = Node::create();
    root->addChild(panel);
    render(root);
    // Each corner is 4 x 4 pixels: red up to 3 pixels in, green from 5 on.
    for (auto [x, y] : {std::pair{9, 9}, std::pair{54, 9}, std::pair{9, 46}, std::pair{54, 46}})
        EXPECT_EQ(at(x, y), RED) << x << "," << y;
    // Stretched edges, sampled away from where filtering blends them with the corners.
    expectPixels({{32, 9, GREEN}, {9, 28, GREEN}, {32, 46, GREEN}, {32, 28, BLUE}, {57, 9, BLACK}, {9, 49, BLACK}});
    EXPECT_EQ(drawCalls_, 1u);
}

TEST_F(Scale9, SmallerThanItsCornersShrinksThemEvenly) {
    Scale9Sprite* panel = Scale9Sprite::create("nine.png", Rect{{4, 4}, {4, 4}});
    panel->setContentSize(Size{4, 4});
    placed(panel, 0, 0, 8); // 32 x 32 on screen, all corners
    Node* root = Node::create();
    root->addChild(panel);
    render(root);
    EXPECT_EQ(at(4, 4), RED);
    EXPECT_EQ(at(27, 27), RED);
}

TEST_F(Target, ReadBackIsUprightAndShowsLikeASprite) {
    RenderTexture* target = RenderTexture::create(16, 8);
    ASSERT_TRUE(target);
    LayerColor* top = LayerColor::create(Color4B{255, 0, 0, 255}, 16, 4);
    top->setPosition(0, 4);
    target->beginWithClear(0, 0, 1, 1);
    target->drawNode(top);
    target->end();
    const std::vector<uint8_t>& pixels = target->readPixels();
    ASSERT_EQ(pixels.size(), 16u * 8 * 4);
    // Rows from the top: the first row is the red upper half, the last the blue clear colour.
    EXPECT_EQ(pixelOf(pixels, 16, 0, 0), RED);
    EXPECT_EQ(pixelOf(pixels, 16, 15, 3), RED);
    EXPECT_EQ(pixelOf(pixels, 16, 0, 4), BLUE);
    EXPECT_EQ(pixelOf(pixels, 16, 15, 7), BLUE);

    const std::string saved = (std::filesystem::temp_directory_path() / "mq-render-target.png").string();
    ASSERT_TRUE(target->saveToFile(saved));
    Image* image = Image::createWithFile(saved);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getData()[0], 255);
    EXPECT_EQ(image->getData()[2], 0);
    std::filesystem::remove(saved);

    // On screen the red half is on top.
    placed(target, 0, 0, 2);
    Node* root = Node::create();
    root->addChild(target);
    render(root);
    EXPECT_EQ(at(4, 12), RED);
    EXPECT_EQ(at(4, 3), BLUE);
}

TEST_F(Target, ScreenshotOfTheSurfaceIsUpright) {
    Node* root = Node::create();
    LayerColor* top = LayerColor::create(Color4B{255, 0, 0, 255}, SIDE, SIDE / 2);
    top->setPosition(0, SIDE / 2);
    root->addChild(top);
    render(root);
    const std::string saved = (std::filesystem::temp_directory_path() / "mq-render-screen.png").string();
    ASSERT_TRUE(saveScreenshotPNG(saved, pixels_.data(), SIDE, SIDE));
    Image* image = Image::createWithFile(saved);
    std::filesystem::remove(saved);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->getWidth(), SIDE);
    EXPECT_EQ(pixelOf(image->getData(), SIDE, 0, 0), RED) << "the first row is the top";
    EXPECT_EQ(pixelOf(image->getData(), SIDE, 0, SIDE - 1), BLACK);
}

TEST(TargetWithoutGL, DrawsNothingAndStaysClear) {
    Director::instance().setRenderer(nullptr);
    RenderTexture* target = RenderTexture::create(4, 4);
    ASSERT_TRUE(target);
    target->beginWithClear(1, 0, 0, 1);
    target->drawNode(Sprite::create());
    target->end();
    for (uint8_t value : target->readPixels()) ASSERT_EQ(value, 0);
    EXPECT_FALSE(RenderTexture::create(0, 4));
    Director::reset();
}

} // namespace
} // namespace engine::testing
