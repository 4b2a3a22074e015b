// The zodezer's schedule: which slot of which window a player sees, and what the quest top and the area
// list make of it.
#include <gtest/gtest.h>

#include <string>

#include "lib/orm/MAreaGuerrilla.h"
#include "lib/orm/Util.h"
#include "reversi/DataFixture.h"
#include "reversi/scene/frame/contents/quest/ZodezerSchedule.h"

namespace {

using reversi::scene::frame::contents::quest::ZodezerSchedule;
using E_Result = ZodezerSchedule::E_Result;
constexpr int64_t DAY = ZodezerSchedule::SECONDS_PER_DAY;
constexpr int64_t MINUTE = 60;
constexpr int64_t HOUR = 3600;

// Today at a local time of day.
int64_t at(const std::string& hms) { return ZodezerSchedule::TodayAt(DAY * 20000 + 12 * HOUR, hms); }

// A schedule opened at today's midnight with one window at 10:00 of 4 slots of 30 minutes (10:00-12:00),
// areas 7 and 8 taking turns.
lib::orm::MAreaGuerrilla oneWindow() {
    lib::orm::MAreaGuerrilla record;
    record.setDivideCnt(4);
    record.setAreaIds("7,8");
    record.setStartTime1("10:00:00");
    record.setPeriodMinute1(30);
    record.setOpenedAt(at("00:00:00"));
    record.setClosedAt(at("00:00:00") + 30 * DAY);
    return record;
}

// A player id whose slot on the schedule's first day is `slot` of 4.
constexpr int64_t playerInSlot(int64_t slot) { return 4000 + slot; }

TEST(ZodezerSchedule, PlayerSeesOnlyTheirSlotOfTheWindow) {
    struct Case {
        const char* what;
        int64_t player;
        const char* now;
        E_Result result;
        int64_t remaining;
    };
    const Case cases[] = {
        {"slot 2 before the window", playerInSlot(2), "09:00:00", E_Result::WAITING, 2 * HOUR},
        {"slot 2 while slot 0 runs", playerInSlot(2), "10:15:00", E_Result::WAITING, 45 * MINUTE},
        {"slot 2 at its start", playerInSlot(2), "11:00:00", E_Result::OPEN, 30 * MINUTE},
        {"slot 2 inside", playerInSlot(2), "11:20:00", E_Result::OPEN, 10 * MINUTE},
        {"neighbour id is the next slot", playerInSlot(3), "11:20:00", E_Result::WAITING, 10 * MINUTE},
        // Others' slots still run; tomorrow counts from the window start, not from the player's slot.
        {"slot 0 over, window running", playerInSlot(0), "11:00:00", E_Result::TOMORROW, 23 * HOUR},
        {"whole window over", playerInSlot(2), "12:30:00", E_Result::DAY_OVER, 0},
    };
    for (const Case& c : cases) {
        const ZodezerSchedule::Outcome outcome = ZodezerSchedule::Evaluate(oneWindow(), c.player, at(c.now));
        EXPECT_EQ(outcome.result, c.result) << c.what;
        EXPECT_EQ(outcome.remaining, c.remaining) << c.what;
    }
}

TEST(ZodezerSchedule, SlotAndAreaMoveOnEveryDay) {
    lib::orm::MAreaGuerrilla record = oneWindow();
    record.setStartTime2("20:00:00");
    record.setPeriodMinute2(15);
    record.setAreaIds("7,8,9");
    // Day 0: slot 1 of the evening window runs 20:15-20:30.
    auto dayZero = ZodezerSchedule::Evaluate(record, playerInSlot(1), at("20:20:00"));
    EXPECT_EQ(dayZero.result, E_Result::OPEN);
    EXPECT_EQ(dayZero.areaId, 7u);
    // A day later two windows have passed: the same player is in slot 3 (20:45-21:00), the next area's turn.
    record.setOpenedAt(record.getOpenedAt() - DAY);
    auto dayOne = ZodezerSchedule::Evaluate(record, playerInSlot(1), at("20:20:00"));
    EXPECT_EQ(dayOne.result, E_Result::WAITING);
    EXPECT_EQ(dayOne.remaining, 25 * MINUTE);
    EXPECT_EQ(dayOne.areaId, 9u);
    // On day one this player has slot 0: the morning slot is over while the window runs, so the evening
    // window's slot is the one to wait for.
    auto between = ZodezerSchedule::Evaluate(record, playerInSlot(2), at("11:00:00"));
    EXPECT_EQ(between.result, E_Result::WAITING);
    EXPECT_EQ(between.remaining, 9 * HOUR);
}

TEST(ZodezerSchedule, OneSlotAndNoWindowCases) {
    lib::orm::MAreaGuerrilla single = oneWindow();
    single.setDivideCnt(1);
    auto waiting = ZodezerSchedule::Evaluate(single, playerInSlot(3), at("09:59:00"));
    EXPECT_EQ(waiting.result, E_Result::WAITING);
    EXPECT_EQ(waiting.remaining, MINUTE);

    lib::orm::MAreaGuerrilla none = oneWindow();
    none.setPeriodMinute1(0);
    none.setStartTime2("20:00:00");
    none.setPeriodMinute2(15); // after an ended list: not a window
    auto outcome = ZodezerSchedule::Evaluate(none, playerInSlot(0), at("20:05:00"));
    EXPECT_EQ(outcome.result, E_Result::DAY_OVER);
    EXPECT_TRUE(ZodezerSchedule::OpensAreaList(outcome));
    EXPECT_EQ(ZodezerSchedule::AreaListRemaining(outcome), 0);
}

TEST(ZodezerSchedule, CallersReadTheOutcome) {
    using Outcome = ZodezerSchedule::Outcome;
    EXPECT_TRUE(ZodezerSchedule::OpensAreaList(Outcome{E_Result::OPEN, 600, 0}));
    EXPECT_FALSE(ZodezerSchedule::OpensAreaList(Outcome{E_Result::WAITING, 600, 0}));
    EXPECT_FALSE(ZodezerSchedule::OpensAreaList(Outcome{E_Result::TOMORROW, 600, 0}));
    EXPECT_TRUE(ZodezerSchedule::OpensAreaList(Outcome{E_Result::TOMORROW, 0, 0}));
    EXPECT_EQ(ZodezerSchedule::AreaListRemaining(Outcome{E_Result::OPEN, 600, 0}), 600);
    EXPECT_EQ(ZodezerSchedule::AreaListRemaining(Outcome{E_Result::WAITING, 600, 0}), 0);

    // Hours only above an hour; minutes whenever seconds are left, seconds themselves dropped.
    const std::pair<int64_t, const char*> waits[] = {
        {3600, "60分"},      {3661, "1時間1分"}, {7200 + 59, "2時間0分"},     {7200, "2時間"},
        {3 * 3600, "3時間"}, {59, "0分"},        {2 * 3600 + 125, "2時間2分"}};
    for (const auto& [remaining, shown] : waits)
        EXPECT_EQ(ZodezerSchedule::WaitingText(remaining), std::string("ゾデザー出現まで\r\n残り【") + shown + "】！！")
            << remaining;
}

TEST(ZodezerSchedule, AccessorsCoverFourWindows) {
    lib::orm::MAreaGuerrilla record = oneWindow();
    record.setStartTime4("23:00:00");
    record.setPeriodMinute4(5);
    EXPECT_EQ(ZodezerSchedule::getZodezerStartTime(record, 3), "23:00:00");
    EXPECT_EQ(ZodezerSchedule::getZodezerPeriodMinute(record, 3), 5);
    EXPECT_EQ(ZodezerSchedule::getZodezerStartTime(record, 4), "");
    EXPECT_EQ(ZodezerSchedule::getZodezerPeriodMinute(record, 4), -1);
}

// The stored master rows carry the fixed time of the fixture for opened_at and closed_at.
class ScheduleRecords : public reversi_test::DataFixture {
protected:
    static int64_t storedTime() { return lib::orm::Util::getTimestampFromFormatString("2015-06-01 00:00:00"); }
};

TEST_F(ScheduleRecords, FindsTheFirstRecordInForce) {
    lib::orm::MAreaGuerrilla usable = oneWindow();
    storeMaster(usable, 1);
    usable.setAreaIds("3");
    storeMaster(usable, 2);
    const auto found = ZodezerSchedule::FindRecordInForce(storedTime());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->getAreaIds(), "7,8");
    // Past the records' end the search passes them all and runs into an id that cannot be read.
    EXPECT_FALSE(ZodezerSchedule::FindRecordInForce(storedTime() + 1).has_value());
}

TEST_F(ScheduleRecords, RecordThatWouldDivideByZeroCountsAsUnreadable) {
    lib::orm::MAreaGuerrilla noSlots = oneWindow();
    noSlots.setDivideCnt(0);
    storeMaster(noSlots, 1);
    EXPECT_FALSE(ZodezerSchedule::FindRecordInForce(storedTime()).has_value());
    lib::orm::MAreaGuerrilla noAreas = oneWindow();
    noAreas.setAreaIds("");
    storeMaster(noAreas, 1);
    EXPECT_FALSE(ZodezerSchedule::FindRecordInForce(storedTime()).has_value());
}

} // namespace
