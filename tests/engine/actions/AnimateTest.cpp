/*
 * Plays a three-image animation on a sprite and checks which image is displayed as time passes,
 * and what is left when it ends or is stopped. The fixture cuts four frames from one small texture
 * and shows the last on the sprite; walk() uses only the other three, so a restored original
 * cannot be mistaken for an animation frame. Times are chosen to fall between image changes.
 */
#include <vector>

#include "engine/scene/StageFixture.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine::stage_test {
namespace {

constexpr int SHEET = 4;
constexpr int CELL = 2;

class AnimateTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Four bytes for each of the 16 pixels, so 64 bytes, all opaque white. The frames look
        // alike and are told apart by their cells.
        const std::vector<uint8_t> pixels(SHEET * SHEET * 4, 255);
        Texture2D* sheet = Texture2D::createWithPixels(pixels.data(), SHEET, SHEET);
        for (int i = 0; i < 4; ++i) {
            // Cells run row by row: i = 3 gives column 1 and row 1, so its origin is (2, 2).
            const Rect cell{{static_cast<float>(i % 2 * CELL), static_cast<float>(i / 2 * CELL)}, {CELL, CELL}};
            frames_.emplace_back(SpriteFrame::createWithTexture(sheet, cell));
        }
        sprite_ = Sprite::createWithSpriteFrame(frames_[3]);
        scene_->addChild(sprite_);
    }
    // The first three frames, a tenth of a second each.
    Animation* walk(unsigned loops, bool restore) {
        Animation* animation =
            Animation::createWithSpriteFrames({frames_[0].get(), frames_[1].get(), frames_[2].get()}, 0.1f, loops);
        animation->setRestoreOriginalFrame(restore);
        return animation;
    }

    std::vector<RefPtr<SpriteFrame>> frames_;
    // Not counted here; the scene keeps the sprite alive, so a test that removes it needs a
    // reference of its own.
    Sprite* sprite_ = nullptr;
};

TEST_F(AnimateTest, FramesFollowTheirDelaysOverEveryLoopAndTheOriginalComesBack) {
    sprite_->runAction(Animate::create(walk(2, true)));
    // Half a frame's delay in, then one delay at a time: well clear of every change.
    frames(1, 0.05f);
    const int expected[] = {0, 1, 2, 0, 1, 2};
    for (int shown : expected) {
        SCOPED_TRACE(shown);
        EXPECT_TRUE(sprite_->isFrameDisplayed(frames_[shown]));
        EXPECT_EQ(sprite_->getNumberOfRunningActions(), 1u);
        // The last of the six checks is at 0.55 s. This step then passes 0.6 s, the length of two
        // loops, and ends the action.
        frames(1, 0.1f);
    }
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(sprite_->isFrameDisplayed(frames_[3])) << "restored after the last loop";
}

TEST_F(AnimateTest, StoppingRestoresAndWithoutRestoreTheLastFrameStays) {
    Action* running = sprite_->runAction(Animate::create(walk(1, true)));
    frames(1, 0.15f);
    EXPECT_TRUE(sprite_->isFrameDisplayed(frames_[1]));
    sprite_->stopAction(running);
    EXPECT_TRUE(sprite_->isFrameDisplayed(frames_[3]));

    // RemoveSelf takes the sprite off the scene, and this reference keeps it alive for the checks
    // after that.
    RefPtr<Sprite> keep(sprite_);
    sprite_->runAction(Sequence::create(Animate::create(walk(1, false)), RemoveSelf::create(false)));
    // 0.35 s is just past the three images, so the animation and the removal happen in one frame.
    frames(1, 0.35f);
    EXPECT_TRUE(sprite_->isFrameDisplayed(frames_[2]));
    EXPECT_EQ(sprite_->getParent(), nullptr);
}

TEST_F(AnimateTest, AnAnimationOnANodeThatIsNoSpriteJustTakesItsTime) {
    Node* plain = staged();
    // The animation lasts 0.3 s, so it still runs at 0.2 s and is over at 0.4 s. Running a clone
    // checks that the copy keeps that length.
    plain->runAction(Animate::create(walk(1, true))->clone());
    frames(1, 0.2f);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 1u);
    frames(1, 0.2f);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

} // namespace
} // namespace engine::stage_test
