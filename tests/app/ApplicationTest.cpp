/*
 * Tests how the application drives the game: launch, the frame loop, background and foreground,
 * pacing and display settings. Each test builds an Application around a RecordingDelegate, which
 * writes what it is told into the journal, and some add a FakeHost that counts the loop's calls in
 * place of a window. Results are read from the journal, the host's counters and the Director
 * singleton. The singletons outlive a single test, so the fixture resets them before and after
 * each one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Counts what the application tells the game.
struct Journal {
    // Kept in order of arrival, so comparing the whole vector checks both the sequence and that
    // nothing came twice.
    std::vector<std::string> events;
};

class RecordingDelegate : public ApplicationDelegate {
public:
    // With `starts` false the delegate reports a failed launch and runs no scene. The journal is
    // held by reference and must outlive the delegate.
    RecordingDelegate(Journal& journal, bool starts = true) : journal_(journal), starts_(starts) {}
    bool applicationDidFinishLaunching() override {
        journal_.events.push_back("launch");
        if (starts_) Director::instance().runWithScene(Scene::create());
        return starts_;
    }
    void applicationDidEnterBackground() override { journal_.events.push_back("background"); }
    void applicationWillEnterForeground() override { journal_.events.push_back("foreground"); }

private:
    Journal& journal_;
    bool starts_;
};

// A window stand-in: counts frames shown and waits, and quits after a number of polls.
class FakeHost : public ApplicationHost {
public:
    int polls = 0, presents = 0, waits = 0;
    // polls counts up from 1, so -1 is never reached and the host does not quit by itself.
    int quitAfterPolls = -1;
    // Counts first, then compares: with quitAfterPolls at 5, polls 1 to 4 return true and the
    // fifth returns false.
    bool pollEvents(Application&) override { return ++polls != quitAfterPolls; }
    void present() override { ++presents; }
    // Returns at once instead of sleeping, so a loop that waits in the background costs the tests
    // no time.
    void waitForEvents(double) override { ++waits; }
};

class ApplicationTest : public ::testing::Test {
protected:
    // The writable path goes in after the reset, which would otherwise discard it. It points
    // preferences and files at this test's own folder.
    void SetUp() override {
        Director::reset();
        FileUtils::reset();
        UserDefault::reset();
        FileUtils::getInstance().setWritablePath(folder_.path());
    }
    void TearDown() override {
        Director::reset();
        UserDefault::reset();
        FileUtils::reset();
    }
    // Delegates refer to this journal. They belong to applications local to the test bodies, which
    // are gone before the fixture's members.
    Journal journal_;
    testing_support::TempFolder folder_;
};

// 120 frames of 1/60 s make 2.0 s of game time. The second launch returns true as well, but the
// journal at the end holds a single "launch".
TEST_F(ApplicationTest, TheSteppedClockAdvancesOneSixtiethPerFrame) {
    Application application(std::make_unique<RecordingDelegate>(journal_), E_RunMode::Stepped);
    EXPECT_EQ(Application::getInstance(), &application);
    ASSERT_TRUE(application.launch());
    ASSERT_TRUE(application.launch()); // once only
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(application.run(120), 120u);
    EXPECT_EQ(Director::instance().getFrameCount(), 120u);
    EXPECT_NEAR(Director::instance().getTime(), 2.0, 1e-5); // the director takes float steps
    // Two seconds of game time, without sleeping for them.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(journal_.events, std::vector<std::string>{"launch"});
}

// The delegate is asked to fail, after which both step and run refuse: run(10) reports 0 frames.
TEST_F(ApplicationTest, AFailedStartRunsNoFrame) {
    Application application(std::make_unique<RecordingDelegate>(journal_, false), E_RunMode::Stepped);
    EXPECT_FALSE(application.launch());
    EXPECT_FALSE(application.step());
    EXPECT_EQ(application.run(10), 0u);
}

TEST_F(ApplicationTest, TheLoopEndsWithTheDirectorOrWhenTheHostQuits) {
    {
        // The inner block destroys this application before the second one is built, so getInstance
        // can name the second at the end.
        Application application(std::make_unique<RecordingDelegate>(journal_), E_RunMode::Stepped);
        ASSERT_TRUE(application.launch());
        int frames = 0;
        // The frame that calls end still counts, so run returns 4, and the step after it is
        // refused.
        Director::instance().getScheduler().scheduleUpdate(Director::instance().getRunningScene(), 0, [&](float) {
            if (++frames == 4) Director::instance().end();
        });
        EXPECT_EQ(application.run(), 4u);
        EXPECT_FALSE(application.step());
    }
    auto host = std::make_unique<FakeHost>();
    // The reference is taken before the pointer is moved away. The move changes the owner, not the
    // address, so the counters stay readable while the application lives.
    FakeHost& fake = *host;
    fake.quitAfterPolls = 5;
    Application windowed(std::make_unique<RecordingDelegate>(journal_), E_RunMode::Offscreen, std::move(host));
    ASSERT_TRUE(windowed.launch());
    // The fifth poll quits before its frame.
    EXPECT_EQ(windowed.run(), 4u);
    // One present for each frame that ran, and none for the poll that quit.
    EXPECT_EQ(fake.presents, 4);
    EXPECT_EQ(Application::getInstance(), &windowed);
}

// Enters each state twice and expects one event for it. run(3) comes back although no frame is
// drawn, so in the background its count covers turns of the loop.
TEST_F(ApplicationTest, TheBackgroundStopsFramesTellsTheGameOnceAndKeepsThePreferences) {
    auto host = std::make_unique<FakeHost>();
    FakeHost& fake = *host;
    Application application(std::make_unique<RecordingDelegate>(journal_), E_RunMode::Window, std::move(host));
    ASSERT_TRUE(application.launch());
    application.run(2);
    UserDefault::getInstance().setStringForKey("service_uiid", "kept");
    application.enterBackground();
    application.enterBackground();
    // Taken after the background call, so that the frames of run(2) are already in it.
    const uint64_t frames = Director::instance().getFrameCount();
    application.run(3);
    // No frame drawn: each loop slept on the events instead.
    EXPECT_EQ(Director::instance().getFrameCount(), frames);
    EXPECT_EQ(fake.waits, 3);
    // The background flushed what a kill there would otherwise lose.
    UserDefault::reset();
    EXPECT_EQ(UserDefault::getInstance().getStringForKey("service_uiid"), "kept");
    application.enterForeground();
    application.enterForeground();
    application.run(1);
    EXPECT_EQ(Director::instance().getFrameCount(), frames + 1);
    EXPECT_EQ(journal_.events, (std::vector<std::string>{"launch", "background", "foreground"}));
}

// The fake host does not sleep, so the delay measured here comes from the application's own
// pacing. Six frames have five gaps between them, at least 5 × 0.02 = 0.1 s.
TEST_F(ApplicationTest, AWindowSleepsBetweenFramesAndFollowsTheWallClock) {
    constexpr int FRAMES = 6;
    constexpr double INTERVAL = 1.0 / 50;
    Application application(std::make_unique<RecordingDelegate>(journal_), E_RunMode::Window,
                            std::make_unique<FakeHost>());
    ASSERT_TRUE(application.launch());
    application.setAnimationInterval(INTERVAL);
    application.setAnimationInterval(0); // refused: keeps the last good interval
    EXPECT_DOUBLE_EQ(application.getAnimationInterval(), INTERVAL);
    const auto started = std::chrono::steady_clock::now();
    application.run(FRAMES);
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GE(spent, (FRAMES - 1) * INTERVAL);
    // The game's time is the time that passed (the first frame counts as one interval).
    EXPECT_NEAR(Director::instance().getTime(), spent, 2 * INTERVAL);
}

// A frame of 1280 × 1920 over a design of 640 × 960 gives a scale of 2. The zero width is refused
// as a whole, so the earlier size stays. This application has no host, and its screenshot call
// reports false.
TEST_F(ApplicationTest, TheDisplayReachesTheDirector) {
    Application application(std::make_unique<RecordingDelegate>(journal_), E_RunMode::Stepped);
    application.setFrameSize({1280, 1920});
    application.setFrameSize({0, 100}); // ignored
    application.setDpi(220);
    Director::instance().setDesignResolutionSize(640, 960, E_ResolutionPolicy::ShowAll);
    EXPECT_EQ(Director::instance().getFrameSize(), (Size{1280, 1920}));
    EXPECT_FLOAT_EQ(Director::instance().getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(Director::instance().getDpi(), 220);
    EXPECT_FALSE(application.saveScreenshot(folder_.path() + "none.png"));
}

} // namespace
} // namespace engine
