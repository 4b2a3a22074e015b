// One draw call per run of quads that share a texture and a blend.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine::testing {
namespace {

using Batching = GLFixture;

Sprite* frameSprite(const char* name, float x) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    sprite->setPosition(x, 32);
    return sprite;
}

TEST_F(Batching, SpritesOfOneAtlasAreOneDrawCallAndEachSwitchAddsOne) {
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    struct Case {
        const char* order; // r, g: frames of the sheet; o: another texture; a: the sheet, blended additively
        std::size_t drawCalls;
    };
    // The count is the number of runs, not of textures: "rorr" splits into r, o and rr, which
    // makes 3, although only two textures are involved. An empty root draws nothing.
    const Case cases[] = {{"rgrgrgrgrgrgrgrgrgrg", 1}, {"rrrrrrrrrro", 2}, {"rorr", 3}, {"rrra", 2}, {"", 0}};
    for (const Case& c : cases) {
        Node* root = Node::create();
        float x = 0;
        for (const char* p = c.order; *p; ++p, x += 3) {
            // An 'a' falls through to the red frame and then gets another blend, so it differs
            // from its neighbours in blend alone.
            Sprite* sprite = *p == 'o' ? Sprite::create("other.png") : frameSprite(*p == 'g' ? "green" : "red", x);
            if (*p == 'a') sprite->setBlendFunc(BlendFunc::ADDITIVE);
            root->addChild(sprite);
        }
        render(root);
        EXPECT_EQ(drawCalls_, c.drawCalls) << c.order;
    }
}

TEST_F(Batching, TexturelessShapesShareTheWhiteTextureAndBatchTogether) {
    Node* root = Node::create();
    for (int i = 0; i < 5; ++i) {
        // Layers and plain sprites alternate, so a single draw call for the ten nodes is possible
        // only if both kinds use the same texture and blend.
        root->addChild(LayerColor::create(Color4B{10, 20, 30, 255}, 4, 4));
        Sprite* plain = Sprite::create();
        // A sprite without a texture has no picture to take its size from, so the rectangle
        // supplies one.
        plain->setTextureRect(Rect{{0, 0}, {4, 4}});
        root->addChild(plain);
    }
    render(root);
    EXPECT_EQ(drawCalls_, 1u);
}

TEST_F(Batching, BatchNodeCapacityGrowsWithItsChildren) {
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png", 2);
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->getCapacity(), 2u);
    for (int i = 0; i < 5; ++i) batch->addChild(Sprite::createWithTexture(batch->getTexture()));
    // Five children do not fit in 2 or 4; doubling from 2 reaches 8.
    EXPECT_EQ(batch->getCapacity(), 8u);
    Node* root = Node::create();
    root->addChild(batch);
    render(root);
    EXPECT_EQ(drawCalls_, 1u);
}

TEST_F(Batching, ChangedPixelsAreUploadedAgainAtTheNextDraw) {
    const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    Texture2D* texture = Texture2D::createWithPixels(red, 1, 1);
    Sprite* sprite = Sprite::createWithTexture(texture);
    // Anchored at its corner and scaled by 8, the single pixel covers 0 to 8 on both axes, so the
    // sample at (4, 4) lies well inside.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScale(8);
    Node* root = Node::create();
    root->addChild(sprite);
    render(root);
    EXPECT_EQ(at(4, 4), (Pixel{255, 0, 0, 255}));
    // The texture and the sprite stay the same objects, so blue can appear only if the new pixels
    // replace those already drawn once.
    texture->updatePixels(blue, 1, 1);
    render(root);
    EXPECT_EQ(at(4, 4), (Pixel{0, 0, 255, 255}));
}

} // namespace
} // namespace engine::testing
