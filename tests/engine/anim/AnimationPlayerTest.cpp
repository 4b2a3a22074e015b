/*
 * Steps a player through a list of image paths and checks the current path, the frame index and
 * the callbacks. Time comes from the stage in steps of 1/60 s, which stepFrames() counts out in
 * whole images. Creation, looping, pausing and the replacement of the path generator are covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/timeline/TimelineStage.h"

namespace engine {
namespace {

// Each image shows for a tenth of a second: six steps of 1/60 s.
constexpr float FRAME_DURATION = 0.1f;
constexpr int STEPS_PER_FRAME = 6;

class AnimationPlayerTest : public testing::StageTest {
protected:
    // The extra step keeps rounding from falling just short of a change. Extras add up over calls,
    // but stay well below the six steps of one image in these tests.
    void stepFrames(int frames) { step(frames * STEPS_PER_FRAME + 1); }
};

TEST_F(AnimationPlayerTest, ShowsTheImagesInTurnThroughAReplaceableGenerator) {
    // Two digits, four images, counting from 1.
    const std::vector<std::string> images = AnimationPlayer::numberedImages("fx/hit_", 2, ".png", 4, 1);
    EXPECT_EQ(images, (std::vector<std::string>{"fx/hit_01.png", "fx/hit_02.png", "fx/hit_03.png", "fx/hit_04.png"}));
    RefPtr<AnimationPlayer> player = AnimationPlayer::create(images, FRAME_DURATION);
    ASSERT_TRUE(player);
    std::vector<int> shown;
    player->setFrameCallback([&](AnimationPlayer*, int frame) { shown.push_back(frame); });
    int ends = 0;
    player->setEndCallback([&](AnimationPlayer*) { ++ends; });
    EXPECT_EQ(player->getCurrentPath(), "fx/hit_01.png");
    scene->addChild(player);

    stepFrames(1);
    EXPECT_EQ(player->getCurrentPath(), "fx/hit_02.png");
    // The generator receives the listed path and its index, which counts from 0, so the second
    // image comes with 1.
    player->setPathGenerator(
        [](const std::string& image, int index) { return "red/" + image + "#" + std::to_string(index); });
    EXPECT_EQ(player->getCurrentPath(), "red/fx/hit_02.png#1") << "the new generator shows at once";
    stepFrames(1);
    EXPECT_EQ(player->getCurrentPath(), "red/fx/hit_03.png#2");
    // More than the list has left: the player has to stop at index 3 and report its end once.
    // Index 0 was on show before any step, so the callback saw only 1, 2 and 3.
    stepFrames(5);
    EXPECT_EQ(player->getFrame(), 3) << "holds the last image";
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationPlayerTest, PauseStandsStillAndResumeGoesOnFromTheSameImage) {
    RefPtr<AnimationPlayer> player =
        AnimationPlayer::create(AnimationPlayer::numberedImages("a", 1, ".png", 3), FRAME_DURATION, true);
    ASSERT_TRUE(player);
    scene->addChild(player);
    stepFrames(1);
    player->pauseAnimation();
    stepFrames(5);
    EXPECT_EQ(player->getFrame(), 1);
    player->resumeAnimation();
    // 7 steps before the pause and 13 after it make 20, just past the 18 of one round. Had the
    // paused steps counted, the total would be 51 and the index 2.
    stepFrames(2);
    EXPECT_EQ(player->getFrame(), 0) << "looped round";
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(AnimationPlayerTest, RefusesAnEmptyListOrNoDuration) {
    EXPECT_EQ(AnimationPlayer::create({}, FRAME_DURATION), nullptr);
    EXPECT_EQ(AnimationPlayer::create({"a.png"}, 0), nullptr);
}

} // namespace
} // namespace engine
