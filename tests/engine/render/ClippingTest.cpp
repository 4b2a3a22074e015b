// Clipping by a stencil node: by its shape, by the alpha of its pixels, inverted, moving, nested.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

namespace engine::testing {
namespace {

using Clipping = GLFixture;

// A clipping node over the whole surface showing a red layer through `stencil`.
ClippingNode* redThrough(Node* stencil) {
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->addChild(LayerColor::create(Color4B{255, 0, 0, 255}, 64, 64));
    return clip;
}

// mask.png is 8 x 8: its left half opaque, its right half at alpha 64 (a quarter).
Sprite* maskAt(float x, float y) {
    Sprite* mask = placed(Sprite::create("mask.png"), x, y, 4); // 32 x 32
    return mask;
}

TEST_F(Clipping, AlphaThresholdDecidesWhichStencilPixelsCount) {
    struct Case {
        float threshold;
        bool rightHalfShows;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.5f, false}, Case{0.1f, true}}) {
        Node* root = Node::create();
        ClippingNode* clip = redThrough(maskAt(0, 0));
        clip->setAlphaThreshold(c.threshold);
        root->addChild(clip);
        render(root);
        EXPECT_EQ(at(8, 16), RED) << "threshold " << c.threshold;
        EXPECT_EQ(at(24, 16), c.rightHalfShows ? RED : BLACK) << "threshold " << c.threshold;
        EXPECT_EQ(at(40, 16), BLACK) << "threshold " << c.threshold;
        EXPECT_EQ(at(8, 40), BLACK) << "threshold " << c.threshold;
    }
}

TEST_F(Clipping, InvertedShowsOnlyOutsideTheStencil) {
    Node* root = Node::create();
    ClippingNode* clip = redThrough(maskAt(0, 0));
    clip->setAlphaThreshold(0.5f);
    clip->setInverted(true);
    root->addChild(clip);
    render(root);
    expectPixels({{8, 16, BLACK}, {24, 16, RED}, {40, 40, RED}});
}

TEST_F(Clipping, MovingStencilMovesTheWindowAndDrawsNothingOfItsOwn) {
    Node* root = Node::create();
    Sprite* mask = maskAt(0, 0);
    ClippingNode* clip = redThrough(mask);
    clip->setAlphaThreshold(0.5f);
    root->addChild(clip);
    root->addChild(LayerColor::create(Color4B{0, 0, 0, 0}, 1, 1)); // drawing goes on after the clip ends
    render(root);
    EXPECT_EQ(at(8, 8), RED);
    mask->setPosition(32, 32);
    render(root);
    EXPECT_EQ(at(8, 8), BLACK);
    EXPECT_EQ(at(40, 40), RED);
    // The stencil's own pixels are not drawn: with the layer gone nothing shows.
    clip->removeAllChildren();
    render(root);
    EXPECT_EQ(at(40, 40), BLACK);
}

TEST_F(Clipping, NestedClipsIntersectAndDrawingAfterThemIsUnclipped) {
    Node* root = Node::create();
    Sprite* outerMask = placed(Sprite::create("white.png"), 0, 0, 16); // 32 x 32 from the origin
    ClippingNode* outer = ClippingNode::create(outerMask);
    Sprite* innerMask = placed(Sprite::create("white.png"), 16, 16, 16); // 32 x 32 from (16, 16)
    outer->addChild(redThrough(innerMask));
    root->addChild(outer);
    Sprite* after = placed(Sprite::create("white.png"), 56, 56, 4);
    root->addChild(after);
    render(root);
    expectPixels({{24, 24, RED}, {8, 8, BLACK}, {40, 40, BLACK}});
    EXPECT_EQ(at(60, 60), (Pixel{255, 255, 255, 255}));
}

} // namespace
} // namespace engine::testing
