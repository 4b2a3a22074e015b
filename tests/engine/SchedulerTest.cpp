#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

class Counter : public Ref {
public:
    static Counter* make() { return new Counter(); }
    int ticks = 0;
    void tick(float) { ++ticks; }
    ~Counter() override { ++destroyed; }
    static inline int destroyed = 0;
};

TEST(Scheduler, UpdatesRunByPriorityThenOrderOfScheduling) {
    Scheduler scheduler;
    std::vector<std::string> calls;
    RefPtr<Counter> a(Counter::make()), b(Counter::make()), c(Counter::make());
    a->release(), b->release(), c->release();
    scheduler.scheduleUpdate(a, 5, [&](float) { calls.push_back("a"); });
    scheduler.scheduleUpdate(b, -1, [&](float) { calls.push_back("b"); });
    scheduler.scheduleUpdate(c, 5, [&](float) { calls.push_back("c"); });
    scheduler.update(1 / 60.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c"}));
}

TEST(Scheduler, TargetUnscheduledAndReleasedInsideItsOwnCallbackDiesAfterIt) {
    Scheduler scheduler;
    Counter::destroyed = 0;
    Counter* owner = Counter::make();
    Counter* helper = Counter::make();
    // The helper's update drops the last outside reference and unschedules itself, then schedules a new one.
    scheduler.scheduleUpdate(helper, 0, [&, helper](float) {
        scheduler.unscheduleUpdate(helper);
        helper->release();
        EXPECT_EQ(Counter::destroyed, 0) << "destroyed inside its own callback";
        scheduler.scheduleUpdate(owner, 0, Scheduler::Tick(owner, &Counter::tick));
    });
    scheduler.update(0.016f);
    EXPECT_EQ(Counter::destroyed, 1);
    EXPECT_EQ(owner->ticks, 0) << "entries added during a tick start on the next one";
    scheduler.update(0.016f);
    EXPECT_EQ(owner->ticks, 1);
    scheduler.unscheduleAll();
    owner->release();
}

TEST(Scheduler, DelayedOneShotsFireOnALaterFrameAndDoNotCollapse) {
    Scheduler scheduler;
    RefPtr<Counter> target(Counter::make());
    target->release();
    int fired = 0;
    for (int i = 0; i < 10; ++i) scheduler.performLater(target, 0.0f, [&](float) { ++fired; });
    scheduler.scheduleOnce(
        target, "once", [&](float) { fired += 100; }, 0.01f);
    EXPECT_EQ(fired, 0);
    scheduler.update(0.005f);
    EXPECT_EQ(fired, 10);
    scheduler.update(0.005f);
    EXPECT_EQ(fired, 110);
    scheduler.update(0.5f);
    EXPECT_EQ(fired, 110);
    EXPECT_EQ(scheduler.entryCount(), 0u);
}

TEST(Scheduler, RepeatCountIntervalPauseAndTimeScale) {
    Scheduler scheduler;
    RefPtr<Counter> target(Counter::make());
    target->release();
    int fired = 0;
    scheduler.schedule(
        target, "step", [&](float) { ++fired; }, 0.1f, 2, 0.0f);
    scheduler.setTimeScale(0.5f);
    for (int i = 0; i < 4; ++i) scheduler.update(0.1f); // 0.05 s each
    EXPECT_EQ(fired, 2);                                // at 0 and after 0.1 s
    scheduler.pauseTarget(target);
    for (int i = 0; i < 10; ++i) scheduler.update(0.1f);
    EXPECT_EQ(fired, 2);
    scheduler.resumeTarget(target);
    for (int i = 0; i < 10; ++i) scheduler.update(0.1f);
    EXPECT_EQ(fired, 3) << "one first run and two repeats";
    EXPECT_FALSE(scheduler.isScheduled(target, "step"));
}

} // namespace
} // namespace engine
