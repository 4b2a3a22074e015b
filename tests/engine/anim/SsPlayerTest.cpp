/*
 * Loads a small cloud animation, puts it on the stage and checks the pose of its parts, its frame
 * counter and its end callback. Time comes from the stage in steps of 1/60 s, or a test picks a
 * frame directly with setFrame(). A last test feeds broken descriptions to the loader and counts
 * what it logs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SsPlayer.h"
#include "engine/timeline/TimelineStage.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// The clouds run at 10 frames a second: six steps of 1/60 s make one frame.
constexpr int STEPS_PER_FRAME = 6;

class SsPlayerTest : public testing::StageTest {
protected:
    // A helper that returns a value cannot use ASSERT, so it only records a failed load and
    // returns null; callers have to check the result before using it.
    SsPlayer* onStage() {
        SsPlayer* player = SsPlayer::create("anim/clouds.ssba");
        EXPECT_NE(player, nullptr);
        if (player) scene->addChild(player);
        return player;
    }
    // A hair over `frames` frames, so that float steps never fall just short.
    void stepFrames(int frames) { step(frames * STEPS_PER_FRAME + 1); }
};

TEST_F(SsPlayerTest, PosesPartsBetweenKeysAndHoldsTheLastKey) {
    SsPlayer* player = onStage();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getContentSize(), (Size{640, 400}));
    Node* cloud = player->getPart("cloud");
    Node* sun = player->getPart("sun");
    ASSERT_NE(cloud, nullptr);
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(cloud->getLocalZOrder(), 2);
    EXPECT_EQ(player->getPart("moon"), nullptr);
    EXPECT_EQ(cloud->getPosition(), Vec2(0, 50)) << "frame 0 shows at once";

    stepFrames(2);
    EXPECT_EQ(player->getFrame(), 2);
    EXPECT_FLOAT_EQ(cloud->getPositionX(), 40);
    EXPECT_FLOAT_EQ(cloud->getPositionY(), 50) << "a key without y keeps the previous y";
    EXPECT_EQ(cloud->getOpacity(), 255);

    // Frame 7 has no key of its own here, so scale and opacity must be mixed from the keys around
    // it.
    player->setFrame(7); // half-way from frame 5 to 9
    EXPECT_FLOAT_EQ(cloud->getScaleX(), 1.5f);
    EXPECT_EQ(cloud->getOpacity(), 128);
    EXPECT_FLOAT_EQ(cloud->getPositionX(), 100);
    EXPECT_FLOAT_EQ(sun->getRotation(), 45) << "one key holds throughout";
}

TEST_F(SsPlayerTest, LoopsOrStopsAtTheEndOnce) {
    // The end callback takes the player off the scene, so this reference is what keeps it alive
    // for the checks that follow.
    RefPtr<SsPlayer> player = onStage();
    ASSERT_NE(player, nullptr);
    stepFrames(10);
    EXPECT_EQ(player->getFrame(), 0) << "ten frames of a looping animation come round again";

    int ends = 0;
    player->setLoop(false);
    player->setEndCallback([&](SsPlayer* ended) {
        ++ends;
        ended->removeFromParent();
    });
    player->play();
    // Frames are numbered 0 to 9, and the end is reported on reaching frame 9, not after that
    // frame has had its own tenth of a second.
    stepFrames(9);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->getParent(), nullptr) << "removed inside its own end callback";
}

TEST_F(SsPlayerTest, PauseAndTimeScaleHoldOrSlowTheFrames) {
    SsPlayer* player = onStage();
    ASSERT_NE(player, nullptr);
    player->pauseAnimation();
    stepFrames(3);
    EXPECT_EQ(player->getFrame(), 0);
    player->resumeAnimation();
    stepFrames(3);
    EXPECT_EQ(player->getFrame(), 3);
    player->pause(); // the node's own pause stands it still as well
    stepFrames(3);
    EXPECT_EQ(player->getFrame(), 3);
    player->resume();
    // At half speed the next 25 steps count as 12.5. With the 19 played before, that makes 31.5
    // steps, or 5.25 frames, so frame 5 is shown.
    Director::instance().getScheduler().setTimeScale(0.5f);
    stepFrames(4);
    EXPECT_EQ(player->getFrame(), 5);
}

TEST_F(SsPlayerTest, BadAnimationsGiveNullAndOneLogLine) {
    // The texts range from input that does not parse to valid JSON with values out of range. With
    // 4 frames the last valid key is 3, so a key at 4 must be refused.
    const struct {
        const char* name;
        std::string json;
    } cases[] = {
        {"not JSON", "clouds"},
        {"truncated", R"({"fps": 10, "frames": 10, "parts": [{"name": "a", "keys": [{"f": 0)"},
        {"no fps", R"({"frames": 10})"},
        {"no frames", R"({"fps": 30})"},
        {"negative frames", R"({"fps": 30, "frames": -4})"},
        {"part without keys", R"({"fps": 30, "frames": 4, "parts": [{"name": "a"}]})"},
        {"key past the end", R"({"fps": 30, "frames": 4, "parts": [{"name": "a", "keys": [{"f": 4}]}]})"},
        {"key of the wrong type",
         R"({"fps": 30, "frames": 4, "parts": [{"name": "a", "keys": [{"f": 0, "x": "1"}]}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case starts its counts at zero. One line that is also one problem
        // means the loader reports the first fault and nothing more.
        testing_support::LogCapture log;
        EXPECT_EQ(SsPlayer::createWithText(c.json, c.name), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.problems(), 1u);
    }
    testing_support::LogCapture log;
    // A missing file takes the same way out, and the log line has to name it.
    EXPECT_EQ(SsPlayer::create("anim/absent.ssba"), nullptr);
    EXPECT_TRUE(log.contains("anim/absent.ssba"));
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
} // namespace engine
