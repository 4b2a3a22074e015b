// What the GL renderer puts on the screen: placement, blending, cascading colour and the plain shapes.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/LayerGradient.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine::testing {
namespace {

using Drawing = GLFixture;

TEST_F(Drawing, RedSpriteIsRedExactlyWhereItStands) {
    Node* root = Node::create();
    Sprite* sprite = Sprite::create("sheet.png", Rect{{0, 0}, {4, 8}});
    ASSERT_TRUE(sprite);
    placed(sprite, 10, 20, 2); // 8 x 16 pixels from (10, 20)
    root->addChild(sprite);
    render(root);
    // Inside, away from the edges where filtering reaches the sheet's neighbouring texels.
    expectPixels({{11, 21, RED}, {16, 34, RED}, {9, 20, BLACK}, {18, 20, BLACK}, {10, 36, BLACK}, {10, 19, BLACK}});
}

TEST_F(Drawing, DesignAreaMapsOntoItsViewportAndTheBordersKeepTheClearColour) {
    // A design space of 128 x 64 shown letterboxed in the middle half of the surface.
    renderer_->setViewport(Rect{{0, 16}, {64, 32}}, Size{128, 64});
    Node* root = Node::create();
    root->addChild(LayerColor::create(Color4B{255, 0, 0, 255}, 128, 64));
    LayerColor* corner = LayerColor::create(Color4B{0, 255, 0, 255}, 16, 16);
    corner->setPosition(112, 48); // the design area's top-right corner, 8 x 8 pixels on the surface
    root->addChild(corner);
    render(root, Color4F{0, 0, 1, 1});
    expectPixels({{2, 2, BLUE}, {2, 61, BLUE}, {2, 17, RED}, {32, 32, RED}, {60, 44, GREEN}, {52, 44, RED}});
}

TEST_F(Drawing, TextureRectanglesFramesAndFlipsPickTheRightTexels) {
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    Node* root = Node::create();
    // The sheet's right column is green above blue; flipping it vertically puts blue on top.
    Sprite* column = placed(Sprite::create("sheet.png", Rect{{4, 0}, {4, 8}}), 0, 0);
    Sprite* flipped = placed(Sprite::create("sheet.png", Rect{{4, 0}, {4, 8}}), 10, 0);
    flipped->setFlippedY(true);
    Sprite* green = placed(Sprite::createWithSpriteFrameName("green"), 20, 0);
    root->addChild(column);
    root->addChild(flipped);
    root->addChild(green);
    render(root);
    expectPixels({{1, 6, GREEN}, {1, 1, BLUE}, {11, 6, BLUE}, {11, 1, GREEN}, {21, 1, GREEN}, {24, 1, BLACK}});
}

TEST_F(Drawing, FrameStoredTurnedShowsUpright) {
    // A picture one wide and two high, red over green, stored a quarter turn clockwise: green, red.
    const uint8_t stored[8] = {0, 255, 0, 255, 255, 0, 0, 255};
    Texture2D* texture = Texture2D::createWithPixels(stored, 2, 1);
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect{{0, 0}, {1, 2}}, true, Vec2(0, 0), Size{1, 2});
    ASSERT_TRUE(frame);
    Sprite* sprite = placed(Sprite::createWithSpriteFrame(frame), 0, 0, 8);
    EXPECT_EQ(sprite->getContentSize(), (Size{1, 2}));
    Node* root = Node::create();
    root->addChild(sprite);
    render(root);
    expectPixels({{4, 13, RED}, {4, 2, GREEN}, {9, 4, BLACK}});
}

TEST_F(Drawing, TrimmedFrameKeepsItsUntrimmedSizeAndSitsAtItsOffset) {
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("blue-trimmed");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 8}));
    // Centred in 8 x 8 the 4 x 4 piece starts at (2, 2); the offset moves it right 2 and down 2.
    EXPECT_EQ(sprite->quadRect(), (Rect{{4, 0}, {4, 4}}));
    sprite->setAnchorPoint(Vec2(0, 0));
    Node* root = Node::create();
    root->addChild(sprite);
    render(root);
    expectPixels({{4, 0, BLUE}, {7, 3, BLUE}, {3, 0, BLACK}, {4, 4, BLACK}});
}

// Half-transparent red over a backdrop, by blend: premultiplied alpha, (one, one), (source alpha, one).
TEST_F(Drawing, BlendModesMixWithWhatIsBehind) {
    struct Case {
        BlendFunc blend;
        Pixel expected;
    };
    const Case cases[] = {
        {BlendFunc::ALPHA_PREMULTIPLIED, Pixel{128, 0, 127, 255}},
        {BlendFunc::ADDITIVE, Pixel{128, 0, 255, 255}},
        // The texture is premultiplied, so source alpha scales the red a second time.
        {BlendFunc::ALPHA_ADDITIVE, Pixel{64, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        root->addChild(LayerColor::create(Color4B{0, 0, 255, 255}, SIDE, SIDE));
        Sprite* sprite = Sprite::create("half.png");
        ASSERT_TRUE(sprite);
        sprite->setPosition(32, 32);
        sprite->setBlendFunc(c.blend);
        root->addChild(sprite);
        render(root);
        EXPECT_TRUE(near(at(32, 32), c.expected)) << at(32, 32) << " for blend " << c.blend.src << "," << c.blend.dst;
        EXPECT_EQ(at(2, 2), BLUE);
    }
}

TEST_F(Drawing, OpacityAndTintCascadeOnlyWhereEnabled) {
    Node* root = Node::create();
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor(Color3B{255, 0, 0});
    Node* cascading = Node::create();
    cascading->setOpacity(128);
    cascading->setColor(Color3B{255, 0, 0});
    cascading->setCascadeOpacityEnabled(true);
    cascading->setCascadeColorEnabled(true);
    for (auto [node, x] : {std::pair{parent, 0}, std::pair{cascading, 32}}) {
        Sprite* white = placed(Sprite::create("white.png"), static_cast<float>(x), 0, 8);
        node->addChild(white);
        root->addChild(node);
    }
    render(root);
    EXPECT_EQ(at(4, 4), (Pixel{255, 255, 255, 255}));
    EXPECT_TRUE(near(at(36, 4), Pixel{128, 0, 0, 255})) << at(36, 4);
}

TEST_F(Drawing, TexturelessSpriteLayersAndPolygonsDrawInTheirColours) {
    Node* root = Node::create();
    Sprite* plain = Sprite::create();
    plain->setTextureRect(Rect{{0, 0}, {8, 8}});
    plain->setColor(Color3B{0, 255, 0});
    plain->setAnchorPoint(Vec2(0, 0));
    root->addChild(plain);
    root->addChild(LayerGradient::create(Color4B{255, 0, 0, 255}, Color4B{0, 0, 255, 255}));
    root->getChildren().back()->setPosition(Vec2(16, 0));
    static_cast<LayerColor*>(root->getChildren().back().get())->changeWidthAndHeight(16, 64);
    DrawNode* shapes = DrawNode::create();
    const Vec2 triangle[3] = {{40, 0}, {64, 0}, {40, 24}};
    shapes->drawPolygon(triangle, 3, Color4F{1, 1, 1, 0.5f}, 0, Color4F{});
    shapes->drawDot(Vec2(56, 56), 4, Color4F{0, 0, 1, 1});
    root->addChild(shapes);
    render(root);
    EXPECT_EQ(at(4, 4), GREEN);
    // The gradient runs from red at the top to blue at the bottom.
    EXPECT_GT(at(20, 62).r, 240);
    EXPECT_GT(at(20, 1).b, 240);
    EXPECT_TRUE(near(at(20, 32), Pixel{128, 0, 128, 255}, 6)) << at(20, 32);
    EXPECT_TRUE(near(at(42, 2), Pixel{128, 128, 128, 255})) << at(42, 2);
    EXPECT_EQ(at(62, 22), BLACK);
    EXPECT_EQ(at(56, 56), BLUE);
}

TEST_F(Drawing, MotionStreakTrailsBehindAndFades) {
    Node* root = Node::create();
    MotionStreak* streak = MotionStreak::create(0.5f, 1, 6, Color3B{255, 255, 255}, static_cast<Texture2D*>(nullptr));
    root->addChild(streak);
    for (int step = 0; step <= 10; ++step) {
        streak->setPosition(static_cast<float>(8 + step * 4), 32);
        streak->update(1 / 60.0f);
    }
    EXPECT_EQ(streak->pointCount(), 11u);
    render(root);
    EXPECT_GT(at(30, 32).r, 100);
    EXPECT_EQ(at(30, 40), BLACK);
    // Older points are dimmer.
    EXPECT_LT(at(10, 32).r, at(46, 32).r);
    streak->update(1.0f);
    EXPECT_EQ(streak->pointCount(), 1u);
}

} // namespace
} // namespace engine::testing
