/*
 * Checks the elapsed-time texts and the time recorder against a wall clock frozen at NOW, so that
 * results don't depend on the machine's time. The recorder is a singleton, so TearDown clears it
 * as well as the clock; otherwise moments stored by one test would be seen by the next.
 */
#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "lib/extension/chrono/Chrono.h"
#include "lib/extension/util/TimeRecorderSingleton.h"

namespace {

namespace chrono = lib::extension::chrono;
using lib::extension::util::TimeRecorderSingleton;

constexpr double NOW = 1798444800; // 2026-12-28 00:00:00 UTC

class ChronoTest : public ::testing::Test {
protected:
    void SetUp() override { engine::wallclock::freezeAt(NOW); }
    void TearDown() override {
        engine::wallclock::reset();
        TimeRecorderSingleton::GetInstance()->Clear();
    }
};

// The largest fitting unit is used and rounded towards zero. Minutes go in steps of ten: 3599 /
// 600 gives 5, shown as 50, and -700 / 600 gives -1, shown as -10.
TEST_F(ChronoTest, HowLongAgoAtEveryBoundary) {
    const struct {
        int64_t secondsAgo;
        const char* text;
    } cases[] = {
        {-599, "0分前"},  {-700, "-10分前"}, {0, "0分前"},        {599, "0分前"},   {600, "10分前"},
        {3599, "50分前"}, {3600, "1時間前"}, {86399, "23時間前"}, {86400, "1日前"}, {86400 * 400, "400日前"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chrono::GetElapsedTimeString(static_cast<int64_t>(NOW) - c.secondsAgo), c.text) << c.secondsAgo;
}

TEST_F(ChronoTest, PatternsWriteDaysHoursMinutesSeconds) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Lower-case letters pad to two digits but
    // cut nothing, as 123 days show.
    EXPECT_EQ(chrono::ElapsedTimeToString(90061, "D:H:M:S"), "1:1:1:1");
    EXPECT_EQ(chrono::ElapsedTimeToString(90061, "d:h:m:s"), "01:01:01:01");
    EXPECT_EQ(chrono::ElapsedTimeToString(3725, "h:m"), "01:02");
    EXPECT_EQ(chrono::ElapsedTimeToString(86400 * 123, "d日"), "123日");
}

TEST_F(ChronoTest, RecorderKeepsNamedMomentsOnTheProgramClock) {
    auto* recorder = TimeRecorderSingleton::GetInstance();
    EXPECT_EQ(recorder->GetTime("get_mission_time"), 0);
    // An unknown name counts as moment 0, so the elapsed time is the whole clock value.
    EXPECT_EQ(recorder->GetElapsedTime("get_mission_time"), static_cast<int64_t>(NOW));
    recorder->SetTime("get_mission_time");
    engine::wallclock::advance(90);
    EXPECT_EQ(recorder->GetElapsedTime("get_mission_time"), 90);
    recorder->Clear();
    EXPECT_EQ(recorder->GetTime("get_mission_time"), 0);
    EXPECT_DOUBLE_EQ(chrono::GetTimeOfDaySec(), NOW + 90);
}

} // namespace
