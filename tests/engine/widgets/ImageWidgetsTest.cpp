/*
 * Checks widgets that draw a picture or a text by looking at the renderer node behind each one:
 * its class, size, scale, texture rectangle, colour or string. The fixture builds one small
 * texture in memory and registers two frames of it in the sprite frame cache, so pictures are
 * found by frame name with no image file. The text tests run on the same fixture under an alias.
 * The last test draws a panel through a renderer that records colours, because a tint shows up in
 * the drawn vertices and not in the label's own properties.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"

namespace engine::ui {
namespace {

class ImageWidgets : public ::testing::Test {
protected:
    static constexpr int WIDTH = 40, HEIGHT = 10;
    void SetUp() override {
        Director::reset();
        // Four bytes a pixel, all 255, make an opaque white picture of 40 x 10. Both frames are
        // cut from this one texture, and "half" takes its left 20 columns.
        const std::vector<uint8_t> pixels(WIDTH * HEIGHT * 4, 255);
        Texture2D* texture = Texture2D::createWithPixels(pixels.data(), WIDTH, HEIGHT);
        SpriteFrameCache::getInstance().addSpriteFrame(
            SpriteFrame::createWithTexture(texture, Rect{{0, 0}, {WIDTH, HEIGHT}}), "bar");
        SpriteFrameCache::getInstance().addSpriteFrame(
            SpriteFrame::createWithTexture(texture, Rect{{0, 0}, {WIDTH / 2, HEIGHT}}), "half");
    }
    void TearDown() override {
        AutoreleasePool::current().clear(); // the end of the last frame, also when no director ran one
        SpriteFrameCache::reset();
        Director::reset();
    }
};

TEST_F(ImageWidgets, ImageViewSwapsPicturesAndTheNineSliceSwitch) {
    ImageView* image = ImageView::create("bar");
    EXPECT_EQ(image->getContentSize(), (Size{40, 10})) << "takes the picture's size";
    Node* first = image->getVirtualRenderer();
    ASSERT_NE(dynamic_cast<Sprite*>(first), nullptr);
    image->loadTexture("half");
    EXPECT_EQ(image->getContentSize(), (Size{40, 10})) << "keeps its size";
    // The widget stays 40 wide while the new frame is 20 wide, so the renderer is stretched by 40
    // / 20 = 2.
    EXPECT_EQ(image->getVirtualRenderer()->getScaleX(), 2);
    image->setScale9Enabled(true);
    // The switch puts another node in place of the plain sprite, so the renderer is fetched again;
    // pointers taken earlier no longer name the node that draws.
    auto* slices = dynamic_cast<Scale9Sprite*>(image->getVirtualRenderer());
    ASSERT_NE(slices, nullptr);
    EXPECT_EQ(slices->getContentSize(), (Size{40, 10}));
    EXPECT_EQ(slices->getParent(), image);
    EXPECT_EQ(image->getChildrenCount(), 1u) << "the old face left";

    // Capturing starts here, so the one problem counted below comes from the missing picture and
    // not from the swaps above.
    testing_support::LogCapture logs;
    image->setScale9Enabled(false);
    image->loadTexture("nowhere.png");
    EXPECT_EQ(logs.problems(), 1u) << "a missing picture is logged once";
    EXPECT_EQ(image->getVirtualRenderer()->typeName(), std::string("Node")) << "and draws nothing";
}

TEST_F(ImageWidgets, AnImageViewsRendererPlaysFrameAnimations) {
    Director::instance().runWithScene(Scene::create());
    ImageView* image = ImageView::create("bar");
    Director::instance().getRunningScene()->addChild(image);
    auto* sprite = static_cast<Sprite*>(image->getVirtualRenderer());
    SpriteFrame* bar = SpriteFrameCache::getInstance().findSpriteFrame("bar");
    SpriteFrame* half = SpriteFrameCache::getInstance().findSpriteFrame("half");
    sprite->runAction(Animate::create(Animation::createWithSpriteFrames({half, bar}, 0.1f)));
    // A frame of no length comes first, then the time is counted: 0.05 s falls in the first
    // picture's 0.1 s, and 0.05 + 0.1 = 0.15 s falls in the second's. Both checks stay half a
    // picture away from a change, so rounding can't tip them over.
    Director::instance().mainLoop(0);
    Director::instance().mainLoop(0.05f);
    EXPECT_TRUE(sprite->isFrameDisplayed(half));
    Director::instance().mainLoop(0.1f);
    EXPECT_TRUE(sprite->isFrameDisplayed(bar));
}

TEST_F(ImageWidgets, LoadingBarCropsItsPictureFromEitherSide) {
    LoadingBar* bar = LoadingBar::create("bar", 25);
    auto* sprite = dynamic_cast<Sprite*>(bar->getVirtualRenderer());
    ASSERT_NE(sprite, nullptr);
    // 25 percent of 40 is 10, so the left 10 columns show, standing at x 0 and half way up the
    // height of 10.
    EXPECT_EQ(sprite->getTextureRect(), (Rect{{0, 0}, {10, 10}}));
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 5));
    bar->setDirection(E_LoadingBarDirection::Right);
    // Filling from the right keeps the last 10 columns, from 40 - 10 = 30, and the sprite stands
    // at the right edge, x 40. Cropping without moving the sprite would show the right piece in
    // the wrong place.
    EXPECT_EQ(sprite->getTextureRect(), (Rect{{30, 0}, {10, 10}}));
    EXPECT_EQ(sprite->getPosition(), Vec2(40, 5));
    // A percent below zero is held at 0. The filled rectangle then has no width but still starts
    // at the right edge, since the direction is unchanged.
    bar->setPercent(-5);
    EXPECT_EQ(bar->getPercent(), 0);
    EXPECT_EQ(sprite->getTextureRect().size.width, 0);
    EXPECT_EQ(bar->getFilledRect(), (Rect{{40, 0}, {0, 10}}));
}

TEST_F(ImageWidgets, NineSliceSliderStretchesItsBars) {
    Slider* slider = Slider::create();
    slider->setScale9Enabled(true);
    slider->loadBarTexture("bar");
    slider->loadProgressBarTexture("bar");
    slider->setContentSize({200, 20});
    slider->setPercent(30);
    auto* bar = dynamic_cast<Scale9Sprite*>(slider->getVirtualRenderer());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), (Size{200, 20}));
    // 30 percent of the 200 width is 60, and the ball rides at half the height of 20.
    EXPECT_EQ(slider->getBallPosition(), Vec2(60, 10));
}

} // namespace
} // namespace engine::ui

namespace engine::ui {
namespace {

using TextWidgets = ImageWidgets;

// Gives null both for a null node and for a node of another class, so one check on the result
// covers the two.
Label* labelOf(Node* node) { return dynamic_cast<Label*>(node); }

TEST_F(TextWidgets, TextsMeasureThemselvesUnlessGivenAnArea) {
    Text* text = Text::create("ab", "", 20);
    ASSERT_NE(labelOf(text->getVirtualRenderer()), nullptr);
    const Size two = text->getContentSize();
    EXPECT_GT(two.width, 0);
    EXPECT_GT(two.height, 0);
    text->setText("abab");
    EXPECT_GT(text->getContentSize().width, two.width);
    text->setTextAreaSize({300, 100});
    // A given area replaces the measured size, and the label gets the same dimensions to lay its
    // text out in.
    EXPECT_EQ(text->getContentSize(), (Size{300, 100}));
    EXPECT_EQ(labelOf(text->getVirtualRenderer())->getDimensions(), (Size{300, 100}));

    testing_support::LogCapture logs;
    Text* fallback = Text::create("ok", "no such font family", 20);
    EXPECT_NE(fallback->getVirtualRenderer(), nullptr) << "the default font stands in";
    EXPECT_GT(fallback->getContentSize().width, 0);
}

TEST_F(TextWidgets, ButtonTitlesAndFieldsShowTheirTextThroughLabels) {
    Button* button = Button::create("bar");
    EXPECT_EQ(button->getTitleRenderer(), nullptr) << "no label without a title";
    button->setTitleText("OK");
    button->setTitleColor({255, 0, 0});
    button->enableTitleOutline({0, 0, 0, 255}, 2);
    Label* title = labelOf(button->getTitleRenderer());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "OK");
    // The title colour is set with three channels; the label reports it with full alpha.
    EXPECT_EQ(title->getTextColor(), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(title->getOutlineSize(), 2);
    // Half of the button's 40 x 10, the size it took from its picture.
    EXPECT_EQ(title->getPosition(), Vec2(20, 5)) << "centred on the button";

    TextField* field = TextField::create();
    field->setPlaceHolder("name");
    // With no text entered, the field's label shows the place holder.
    EXPECT_EQ(labelOf(field->getVirtualRenderer())->getString(), "name");
    field->setPasswordEnabled(true);
    field->setText("abc");
    // The label holds one star for each of the three characters, so the password itself is not in
    // the drawn string.
    EXPECT_EQ(labelOf(field->getVirtualRenderer())->getString(), "***");
}

} // namespace
} // namespace engine::ui

namespace engine::ui {
namespace {

// Keeps the colour of every quad drawn, with no GL.
class QuadColours : public Renderer {
public:
    void beginFrame(const Color4F&) override {}
    void endFrame() override {}
    void drawQuads(const Texture2D*, const Vertex* vertices, std::size_t quads, BlendFunc) override {
        // A quad has four vertices in a row, so quad i starts at vertex i * 4. The first corner's
        // colour stands for the whole quad, which is enough while a quad has one colour.
        for (std::size_t i = 0; i < quads; ++i) colours.push_back(vertices[i * 4].color);
    }
    void drawTriangles(const Texture2D*, const Vertex*, std::size_t, const uint16_t*, std::size_t, BlendFunc) override {
    }
    void beginStencil(float, bool) override {}
    void endStencil() override {}
    void popClip() override {}
    // Counts quads and not calls: one drawQuads call with three quads adds three.
    std::size_t drawCalls() const override { return colours.size(); }
    std::vector<Color4B> colours;
};

TEST_F(TextWidgets, ATintedPanelDimsTheTextsInsideIt) {
    Layout* panel = Layout::create();
    Text* text = Text::create("dim", "", 20);
    text->setColor({255, 0, 0});
    panel->addChild(text);
    panel->setColor({128, 128, 128});
    QuadColours renderer;
    // Visited directly, with no director or scene. An identity matrix, full opacity and a white
    // parent colour add nothing, so a tint in the result comes from the panel or the text.
    panel->visit(renderer, Mat4(1.0f), 255, colors::White);
    // The whole text arrives as one quad and the panel itself adds none, so index 0 below is the
    // text.
    ASSERT_EQ(renderer.colours.size(), 1u);
    // The glyphs are painted red; the tint reaches the quad that shows them.
    EXPECT_EQ(renderer.colours[0].r, 128);
    // The tint belongs to drawing alone: the label still reports the full red it was given, while
    // its quad is dimmed to 128.
    EXPECT_EQ(static_cast<Label*>(text->getVirtualRenderer())->getTextColor(), (Color4B{255, 0, 0, 255}));
}

} // namespace
} // namespace engine::ui
