/*
 * Checks how a CustomScaleUIButton swaps and zooms its normal, pressed and disabled faces. The
 * fixture puts three frames under fixed names into the sprite frame cache, makeButton loads them
 * by name and adds the button to the scene, and step lets time pass for the zoom. The face being
 * hidden gets its scale at once, while the shown one may need frames, so the tests look both
 * before and after stepping.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../loaders/LoaderStage.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "lib/extension/button/CustomScaleUIButton.h"

namespace {

using lib::extension::ui::CustomScaleUIButton;

constexpr int FACE_SIZE = 16;

class CustomScaleUIButtonTest : public lib::testing::LoaderStage {
protected:
    void SetUp() override {
        LoaderStage::SetUp();
        // Four bytes per pixel, so 16 x 16 x 4 = 1024 bytes of opaque white.
        const std::vector<uint8_t> white(FACE_SIZE * FACE_SIZE * 4, 0xff);
        engine::Texture2D* texture = engine::Texture2D::createWithPixels(white.data(), FACE_SIZE, FACE_SIZE);
        // The three names share one texture and one size, so the faces differ by name alone and
        // the expected scales don't depend on the picture.
        for (const char* name : {"face_normal", "face_pressed", "face_disabled"})
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, engine::Rect{{0, 0}, {FACE_SIZE, FACE_SIZE}}), name);
    }
    CustomScaleUIButton* makeButton(CustomScaleUIButton* button, bool withPressedFace) {
        // An empty name leaves the button without a pressed face, which sends it down another path
        // when highlighted.
        button->loadTextures("face_normal", withPressedFace ? "face_pressed" : "", "face_disabled");
        scene->addChild(button);
        return button;
    }
};

TEST_F(CustomScaleUIButtonTest, CreationTurnsTouchAndThePressActionOn) {
    CustomScaleUIButton* button = CustomScaleUIButton::create();
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_TRUE(button->isPressedActionEnabled());
    // These are the defaults of create() without arguments: a zoom of 0.02 s to 1.1 times the
    // size.
    EXPECT_FLOAT_EQ(button->getScaleDuration(), 0.02f);
    EXPECT_FLOAT_EQ(button->getScaleRate(), 1.1f);
    CustomScaleUIButton* slow = CustomScaleUIButton::create(0.5f, 1.3f);
    EXPECT_FLOAT_EQ(slow->getScaleDuration(), 0.5f);
    EXPECT_FLOAT_EQ(slow->getScaleRate(), 1.3f);
}

TEST_F(CustomScaleUIButtonTest, PressingZoomsThePressedFaceAndReleasingZoomsBack) {
    CustomScaleUIButton* button = makeButton(CustomScaleUIButton::create(), true);
    engine::Node* normal = button->getNormalRenderer();
    engine::Node* pressed = button->getPressedRenderer();
    button->setHighlighted(true);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FLOAT_EQ(normal->getScaleX(), 1.1f) << "the hidden face is set at once";
    EXPECT_LT(pressed->getScaleX(), 1.1f) << "the shown face zooms";
    step(2); // 0.02 s
    EXPECT_FLOAT_EQ(pressed->getScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(pressed->getScaleY(), 1.1f);

    button->setHighlighted(false);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    // The pressed face is hidden again, so it is back at its fitted scale without a step; the
    // normal face gets there through the zoom.
    EXPECT_FLOAT_EQ(pressed->getScaleX(), button->getPressedTextureScale().x);
    step(2);
    EXPECT_FLOAT_EQ(normal->getScaleX(), button->getNormalTextureScale().x);
}

// With no second face to show, the normal one stays visible and takes the rate inside the call, so
// no step is needed in either direction.
TEST_F(CustomScaleUIButtonTest, WithoutAPressedFaceTheNormalFaceJumpsToTheRate) {
    CustomScaleUIButton* button = makeButton(CustomScaleUIButton::create(0.02f, 1.25f), false);
    button->setHighlighted(true);
    EXPECT_TRUE(button->getNormalRenderer()->isVisible());
    EXPECT_FLOAT_EQ(button->getNormalRenderer()->getScaleX(), 1.25f);
    button->setHighlighted(false);
    EXPECT_FLOAT_EQ(button->getNormalRenderer()->getScaleX(), button->getNormalTextureScale().x);
}

TEST_F(CustomScaleUIButtonTest, DisablingShowsTheDisabledFaceAtFittedScales) {
    CustomScaleUIButton* button = makeButton(CustomScaleUIButton::create(), true);
    // Brings the pressed face to its zoomed scale first; otherwise the last check would pass
    // without disabling having put anything back.
    button->setHighlighted(true);
    step(2);
    // No step follows, so the faces and their scales must be right as soon as the call returns.
    button->setBright(false);
    EXPECT_FALSE(button->getNormalRenderer()->isVisible());
    EXPECT_FALSE(button->getPressedRenderer()->isVisible());
    EXPECT_TRUE(button->getDisabledRenderer()->isVisible());
    EXPECT_FLOAT_EQ(button->getPressedRenderer()->getScaleX(), button->getPressedTextureScale().x);
}

} // namespace
