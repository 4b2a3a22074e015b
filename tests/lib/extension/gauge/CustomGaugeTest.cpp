/*
 * Drives a CustomGauge frame by frame and checks its percentage, status and callbacks. A level
 * holds 100 units and the bar shows the part within the current level, so a value of 130 shows 30
 * percent. add queues an increase, nextProcess starts it or hurries a running one, frames carry it
 * on, and forceFinish jumps to the end. Owner notes the three callbacks in one list, so a test
 * compares their order as well as their number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../loaders/LoaderStage.h"
#include "engine/render/Texture2D.h"
#include "lib/extension/gauge/CustomGauge.h"

namespace {

using engine::RefPtr;
using lib::extension::CustomGauge;

constexpr int BAR_WIDTH = 200;
constexpr int BAR_HEIGHT = 8;

class Owner : public engine::Ref {
public:
    // Does no work; Owner is made through makeAutoreleased, and its list starts empty.
    bool init() { return true; }
    void finishNormal() { events.push_back("normal"); }
    void gaugeMax() { events.push_back("max"); }
    void maxFully() { events.push_back("fully"); }
    std::vector<std::string> events;
};

class CustomGaugeTest : public lib::testing::LoaderStage {
protected:
    CustomGauge* makeGauge(float start, float maximum) {
        // One white RGBA picture serves the three sprites, which therefore have the same size.
        const std::vector<uint8_t> white(BAR_WIDTH * BAR_HEIGHT * 4, 0xff);
        auto sprite = [&] {
            return engine::Sprite::createWithTexture(
                engine::Texture2D::createWithPixels(white.data(), BAR_WIDTH, BAR_HEIGHT));
        };
        CustomGauge* gauge = CustomGauge::create(sprite(), sprite(), sprite(), start, maximum);
        gauge->registerCallbackOnFinishNormal(owner.get(), &Owner::finishNormal);
        gauge->registerCallbackOnGaugeMax(owner.get(), &Owner::gaugeMax);
        gauge->registerCallbackOnFinishGaugeMaxFully(owner.get(), &Owner::maxFully);
        scene->addChild(gauge);
        return gauge;
    }
    // Steps until the gauge is idle; gives the seconds it took.
    float runToIdle(CustomGauge* gauge) {
        // The cap keeps a gauge that never becomes idle from hanging the test. The loop then ends
        // after 600 frames without reporting anything, so callers have to check the outcome
        // themselves.
        int frames = 0;
        while (gauge->getStatus() != CustomGauge::Idle && frames < MAX_FRAMES) {
            step();
            ++frames;
        }
        return frames * FRAME;
    }
    static constexpr int MAX_FRAMES = 600;
    // The reference keeps the owner alive for the whole test, while gauges may still call it.
    RefPtr<Owner> owner = engine::makeAutoreleased<Owner>();
};

TEST_F(CustomGaugeTest, StartsPartFilledAtTheStartValue) {
    CustomGauge* gauge = makeGauge(130, 500);
    EXPECT_NEAR(gauge->getCurrentPercent(), 30, 1e-3);
    EXPECT_EQ(gauge->getMaskNode()->getContentSize().width, BAR_WIDTH);
}

TEST_F(CustomGaugeTest, AnIncreaseOverTwoLevelsReportsEachFullLevelThenTheEnd) {
    CustomGauge* gauge = makeGauge(30, 250);
    gauge->add(200);
    // 30 + 200 stays below 250, so the whole increase is queued.
    EXPECT_EQ(gauge->getTmpRemainPercentIncrease(), 200);
    EXPECT_EQ(gauge->nextProcess(), CustomGauge::Started);
    // 70 + 100 + 30 units at 400 units a second.
    const float seconds = runToIdle(gauge);
    // 200 units at that speed take 0.5 s; the gauge is only looked at once per frame, hence the
    // tolerance of two frames.
    EXPECT_NEAR(seconds, 0.5f, 2 * FRAME);
    // 70 units end the first level and 100 the second, each reported as "max"; the last 30 stop
    // inside a level and give "normal".
    EXPECT_EQ(owner->events, (std::vector<std::string>{"max", "max", "normal"}));
    EXPECT_EQ(gauge->getCurrentValue(), 230);
    EXPECT_NEAR(gauge->getCurrentPercent(), 30, 1e-3);
    EXPECT_EQ(gauge->getTmpRemainPercentIncrease(), 0);
}

TEST_F(CustomGaugeTest, TheFirstLevelEndsAfterItsShareOfTheTime) {
    CustomGauge* gauge = makeGauge(30, 250);
    gauge->add(200);
    gauge->nextProcess();
    // The first 70 of 400 units a second take 0.175 s, so nothing may have come after 0.15 s and
    // "max" must have come after 0.2 s.
    stepSeconds(0.15f);
    EXPECT_TRUE(owner->events.empty());
    stepSeconds(0.05f);
    EXPECT_EQ(owner->events, std::vector<std::string>{"max"});
}

TEST_F(CustomGaugeTest, ReachingTheMaximumReportsOnlyTheMaximum) {
    CustomGauge* gauge = makeGauge(30, 100);
    gauge->add(100);
    EXPECT_EQ(gauge->getTmpRemainPercentIncrease(), 70) << "clamped to the room below the maximum";
    gauge->nextProcess();
    runToIdle(gauge);
    // The end of the level is also the maximum here, and neither "max" nor "normal" may come along
    // with "fully".
    EXPECT_EQ(owner->events, std::vector<std::string>{"fully"});
    EXPECT_NEAR(gauge->getCurrentPercent(), 100, 1e-3);
}

TEST_F(CustomGaugeTest, IdleGaugeWithNothingQueuedDoesNothing) {
    CustomGauge* gauge = makeGauge(30, 250);
    gauge->add(0);
    EXPECT_EQ(gauge->getTmpRemainPercentIncrease(), 0);
    EXPECT_EQ(gauge->nextProcess(), CustomGauge::Nothing);
    gauge->forceFinish();
    EXPECT_NEAR(gauge->getCurrentPercent(), 30, 1e-3) << "add(0) left the total alone";
    step(30);
    EXPECT_TRUE(owner->events.empty());
}

TEST_F(CustomGaugeTest, DrivingAFillingGaugeJumpsToTheSegmentEnd) {
    CustomGauge* gauge = makeGauge(30, 250);
    gauge->add(50);
    gauge->nextProcess();
    step();
    // The gauge is still filling after one frame, so this call ends the segment instead of
    // starting another. No step follows: 30 + 50 = 80 percent and the callback are there on
    // return.
    EXPECT_EQ(gauge->nextProcess(), CustomGauge::FastForwarded);
    EXPECT_EQ(owner->events, std::vector<std::string>{"normal"}) << "the segment ends inside the call";
    EXPECT_EQ(gauge->getStatus(), CustomGauge::Idle);
    EXPECT_NEAR(gauge->getCurrentPercent(), 80, 1e-3);
}

TEST_F(CustomGaugeTest, ForceFinishShowsStartPlusEverythingAddedWithoutCallbacks) {
    const struct {
        float start, maximum, added, percent;
    } cases[] = {
        {30, 250, 200, 30},  // mid-way through the first level: 230 shows 30, not the animated value's
        {30, 250, 300, 100}, // past the maximum: the whole bar
        {130, 500, 40, 70},
    };
    for (const auto& c : cases) {
        // The owner is shared by the cases, so calls noted for an earlier gauge are dropped first.
        owner->events.clear();
        CustomGauge* gauge = makeGauge(c.start, c.maximum);
        gauge->add(c.added);
        gauge->nextProcess();
        step(2);
        // Read before forceFinish, which moves the bar but is expected to leave this remainder as
        // it was.
        const float pending = gauge->getTmpRemainPercentIncrease();
        gauge->forceFinish();
        // In the last case 130 + 40 = 170, which shows as 70.
        EXPECT_NEAR(gauge->getCurrentPercent(), c.percent, 1e-3) << c.start << "+" << c.added;
        EXPECT_EQ(gauge->getStatus(), CustomGauge::Idle);
        EXPECT_EQ(gauge->getTmpRemainPercentIncrease(), pending);
        // A second of further frames shows that no callback arrives late from the stopped
        // animation.
        step(60);
        EXPECT_TRUE(owner->events.empty());
    }
}

TEST_F(CustomGaugeTest, ResetCallbacksSilencesTheOwnerAndResetEmptiesTheBar) {
    CustomGauge* gauge = makeGauge(30, 250);
    gauge->resetCallbacks();
    gauge->add(200);
    gauge->nextProcess();
    // The gauge still fills and becomes idle without callbacks; just the reports are gone.
    runToIdle(gauge);
    EXPECT_TRUE(owner->events.empty());
    gauge->reset();
    // Reset goes to 0, not back to the start value of 30.
    EXPECT_EQ(gauge->getCurrentValue(), 0);
    EXPECT_NEAR(gauge->getCurrentPercent(), 0, 1e-3);
}

} // namespace
