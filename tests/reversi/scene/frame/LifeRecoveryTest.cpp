#include "reversi/scene/frame/LifeRecovery.h"

#include <gtest/gtest.h>

namespace reversi::scene::frame {
namespace {

constexpr int64_t NOW = 1'700'000'000;

TEST(LifeRecoveryTest, StartReadsTheCountdownFromTheLastReply) {
    const struct {
        int64_t remain, contactAgo;
        int32_t life, countdown;
        const char* text;
    } cases[] = {
        {125, 0, 5, 125, "2:05"},
        {100, 40, 5, 60, "1:00"},
        // Due right now: a full interval shows and the point comes a second later.
        {0, 0, 5, 180, "3:00"},
        // Overdue by 10 seconds: that point has come, the next is 170 seconds away.
        {0, 10, 6, 170, "2:50"},
        // Overdue by 400 seconds: three points (10 s, 190 s and 370 s ago), 140 seconds to the fourth.
        {0, 400, 8, 140, "2:20"},
    };
    for (const auto& c : cases) {
        LifeRecovery clock;
        clock.start(5, 20, c.remain, NOW - c.contactAgo, NOW);
        EXPECT_EQ(clock.getLife(), c.life) << c.remain << " " << c.contactAgo;
        EXPECT_EQ(clock.getCountdown(), c.countdown) << c.remain << " " << c.contactAgo;
        EXPECT_EQ(clock.countdownText(), c.text) << c.remain << " " << c.contactAgo;
    }
}

TEST(LifeRecoveryTest, AnOverdueStartNeverPassesTheMaximum) {
    LifeRecovery clock;
    clock.start(18, 20, 0, NOW - 1000, NOW);
    EXPECT_EQ(clock.getLife(), 20);
    EXPECT_FALSE(clock.isRecovering());
}

TEST(LifeRecoveryTest, TicksCountWholeSecondsAndCarryPointsOver) {
    LifeRecovery clock;
    clock.start(5, 20, 100, NOW, NOW);
    // Frames within the same second change nothing.
    EXPECT_FALSE(clock.tick(NOW).stepped);
    EXPECT_EQ(clock.getCountdown(), 100);
    // 400 seconds away: 300 past the first point give 2 points and 60 seconds to go.
    const LifeRecovery::Tick away = clock.tick(NOW + 400);
    EXPECT_TRUE(away.stepped);
    EXPECT_TRUE(away.lifeChanged);
    EXPECT_EQ(clock.getLife(), 7);
    EXPECT_EQ(clock.getCountdown(), 60);
    EXPECT_EQ(clock.countdownText(), "1:00");
    // Reaching zero shows "3:00"; the point comes one second later.
    clock.tick(NOW + 460);
    EXPECT_EQ(clock.countdownText(), "3:00");
    EXPECT_EQ(clock.getLife(), 7);
    EXPECT_TRUE(clock.tick(NOW + 461).lifeChanged);
    EXPECT_EQ(clock.getLife(), 8);
    EXPECT_EQ(clock.countdownText(), "2:59");
}

TEST(LifeRecoveryTest, TheLastPointArrivesAsTheCountdownReachesZero) {
    LifeRecovery clock;
    clock.start(9, 10, 3, NOW, NOW);
    EXPECT_FALSE(clock.tick(NOW + 2).reachedMax);
    const LifeRecovery::Tick last = clock.tick(NOW + 3);
    EXPECT_TRUE(last.reachedMax);
    EXPECT_TRUE(last.lifeChanged);
    EXPECT_EQ(clock.getLife(), 10);
    EXPECT_FALSE(clock.isRecovering());
    EXPECT_FALSE(clock.tick(NOW + 500).stepped);
    EXPECT_EQ(clock.getLife(), 10);
}

TEST(LifeRecoveryTest, NoMaximumMeansNoRecovery) {
    LifeRecovery clock;
    clock.start(0, 0, 50, NOW, NOW);
    EXPECT_FALSE(clock.tick(NOW + 1000).stepped);
    EXPECT_EQ(clock.getLife(), 0);
}

TEST(LifeRecoveryTest, GaugesAndOverMaximumDigits) {
    EXPECT_EQ(LifeRecovery::LifePercent(5, 20), 25);
    EXPECT_EQ(LifeRecovery::LifePercent(12, 10), 100);
    EXPECT_EQ(LifeRecovery::LifePercent(3, 0), 0);
    EXPECT_EQ(LifeRecovery::OverMaxDigits(12), "ab");
    EXPECT_EQ(LifeRecovery::OverMaxDigits(109), "aji");
}

} // namespace
} // namespace reversi::scene::frame
