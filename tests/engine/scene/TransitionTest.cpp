/*
 * Follows scene changes step by step, with and without a fade, by letting scenes and fades write
 * their hooks into one shared log. The tests hand the next scene to replaceScene, step frames by
 * hand and compare the log with the expected order. One fade subclass reports its steps, and
 * another holds the covered screen until a flag is set. A recording renderer reads the alpha of
 * the cover, and the fixture compares live object counts at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Records its stage hooks and counts its own per-frame updates and timer ticks.
class LoggingScene : public Scene {
public:
    // The log is set here because the hooks write through it without asking; it is not owned and
    // must outlive the scene.
    static LoggingScene* create(Log* log, const std::string& name) {
        LoggingScene* scene = makeAutoreleased<LoggingScene>();
        scene->log_ = log;
        scene->name_ = name;
        return scene;
    }
    // The base runs before the log line, so a line means that the base step is complete. The
    // update and the timer start on entry, and their counts show whether the scene is getting
    // frame time.
    void onEnter() override {
        Scene::onEnter();
        log_->push_back(name_ + ".enter");
        scheduleUpdate();
        schedule([this](float) { ++ticks; }, "tick", 0.1f);
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        log_->push_back(name_ + ".didFinish");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        log_->push_back(name_ + ".exitStart");
    }
    void onExit() override {
        Scene::onExit();
        log_->push_back(name_ + ".exit");
    }
    void update(float) override { ++updates; }

    int updates = 0;
    int ticks = 0;

private:
    Log* log_ = nullptr;
    std::string name_;
};

// The engine's fade with its steps observed.
class ObservedFade : public TransitionFade {
public:
    static ObservedFade* create(float duration, Scene* scene, Log* log) {
        ObservedFade* fade = makeAutoreleased<ObservedFade>(duration, scene, colors::Black);
        if (fade) fade->log_ = log;
        return fade;
    }
    void hideOutShowIn() override {
        TransitionFade::hideOutShowIn();
        // Logged after the base call, so the scenes have been swapped by the time the line
        // appears.
        log_->push_back("covered");
    }
    void finish() override {
        // Logged before the base call, so the line stands ahead of the exit and didFinish lines
        // that follow from it.
        log_->push_back("finish");
        TransitionFade::finish();
    }

private:
    Log* log_ = nullptr;
};

// A fade that, once the screen is covered, waits until the incoming scene says it is ready.
class CoveredFade : public TransitionFade {
public:
    // The flag is read again on each poll, so it must outlive the fade.
    static CoveredFade* create(float duration, Scene* scene, Log* log, const bool* proceed) {
        CoveredFade* fade = makeAutoreleased<CoveredFade>(duration, scene, colors::Black);
        if (fade) {
            fade->log_ = log;
            fade->proceed_ = proceed;
        }
        return fade;
    }
    void onEnter() override {
        // Bypasses TransitionFade::onEnter and leaves the steps and their timing to the sequence
        // built below.
        TransitionScene::onEnter();
        inScene_->setVisible(false);
        Node* cover = Node::create();
        addChild(cover, COVER_Z);
        // With a duration of 0.5 the swap comes after 0.25 s. The last step starts a timer with
        // interval 0, so from then on the end depends on the flag and not on elapsed time.
        cover->runAction(Sequence::create(DelayTime::create(duration_ / 2),
                                          CallFunc::create(this, &TransitionScene::hideOutShowIn),
                                          CallFunc::create([this] {
                                              log_->push_back("fadeInFinish");
                                              schedule([this](float) { check(); }, "proceed", 0);
                                          })));
    }

private:
    void check() {
        if (!*proceed_) return;
        // Stops the poll before finishing, so a later tick cannot finish the transition again.
        unschedule("proceed");
        log_->push_back("finish");
        finish();
    }
    Log* log_ = nullptr;
    const bool* proceed_ = nullptr;
};

// Keeps the alpha of the last quad drawn in each frame: the cover, when it shows, is drawn last.
class CoverProbe : public Renderer {
public:
    // No alpha is negative, so -1 marks a frame in which no quad was drawn.
    void beginFrame(const Color4F&) override { lastAlpha = -1; }
    void endFrame() override {}
    void drawQuads(const Texture2D*, const Vertex* vertices, std::size_t count, BlendFunc) override {
        // Each call overwrites the one before; an empty call leaves the value alone.
        if (count > 0) lastAlpha = vertices[0].color.a;
    }
    void drawTriangles(const Texture2D*, const Vertex*, std::size_t, const uint16_t*, std::size_t, BlendFunc) override {
    }
    void beginStencil(float, bool) override {}
    void endStencil() override {}
    void popClip() override {}
    std::size_t drawCalls() const override { return 0; }

    int lastAlpha = -1;
};

class TransitionTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.0f;

    void SetUp() override {
        Director::reset();
        // The shared white texture lives for the whole run once drawn.
        Texture2D::white();
        // Counted before any scene of the test exists, so TearDown can expect exactly this number
        // again.
        before_ = Ref::liveCount();
        old_ = LoggingScene::create(&log_, "old");
        Director::instance().runWithScene(old_);
        incoming_ = LoggingScene::create(&log_, "new");
        // Drops what the old scene logged on its own entry, so the tests start at the change.
        log_.clear();
    }
    void TearDown() override {
        // The fixture's own references go first, as they would keep both scenes in the live count.
        old_.reset();
        incoming_.reset();
        Director::reset();
        EXPECT_EQ(Ref::liveCount(), before_) << "nothing leaks";
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) Director::instance().mainLoop(FRAME);
    }
    // Taps the middle of the screen; true if the incoming scene's listener heard it.
    bool tapReachesIncoming() {
        bool heard = false;
        TouchListener* listener = TouchListener::create();
        listener->onBegan = [&heard](Touch&) { return heard = true; };
        TouchDispatcher& touches = Director::instance().getTouchDispatcher();
        touches.addListener(listener, 0, incoming_);
        touches.touchBegan(1, {320, 480});
        touches.touchEnded(1, {320, 480});
        // Removed before returning, because the callback refers to a local variable.
        touches.removeListener(listener);
        return heard;
    }

    // Declared before the scene pointers and so destroyed after them, since the scenes hold its
    // address.
    Log log_;
    RefPtr<LoggingScene> old_;
    RefPtr<LoggingScene> incoming_;
    int before_ = 0;
};

TEST_F(TransitionTest, FadeEntersTheIncomingSceneFirstAndEndsItsTransitionLast) {
    Director& director = Director::instance();
    director.replaceScene(ObservedFade::create(1.0f, incoming_, &log_));
    frames(1);
    ASSERT_TRUE(director.getRunningScene()->isTransition());
    EXPECT_EQ(log_, (Log{"old.exitStart", "new.enter"}));
    EXPECT_FALSE(tapReachesIncoming()) << "touches are off during a transition";
    // Thirty frames more pass the midpoint at 0.5 s. The 40 after that bring the total to 71
    // frames, about 1.18 s, beyond the end of the fade.
    frames(30);
    EXPECT_EQ(log_.back(), "covered");
    EXPECT_FALSE(incoming_->isVisible() && old_->isVisible());
    frames(40);
    EXPECT_EQ(director.getRunningScene(), incoming_);
    EXPECT_EQ(log_, (Log{"old.exitStart", "new.enter", "covered", "finish", "old.exit", "new.didFinish"}));
    EXPECT_GT(incoming_->updates, 50) << "the incoming scene ticks while it is covered";
    EXPECT_GT(incoming_->ticks, 5);
    EXPECT_TRUE(tapReachesIncoming());
}

TEST_F(TransitionTest, TheFadeCoverDarkensThenClearsTheScreen) {
    CoverProbe probe;
    Director& director = Director::instance();
    director.setRenderer(&probe);
    director.replaceScene(TransitionFade::create(1.0f, incoming_));
    // The cover gains about 255 / 30 = 8.5 per frame over the first half second, so the margin of
    // 10 covers one frame either way.
    frames(16);
    EXPECT_NEAR(probe.lastAlpha, 128, 10) << "halfway into the fade-in";
    frames(14);
    EXPECT_GT(probe.lastAlpha, 240);
    frames(31);
    EXPECT_EQ(director.getRunningScene(), incoming_);
    EXPECT_EQ(probe.lastAlpha, -1) << "nothing drawn over the new scene";
    // The probe lives on this function's stack, so the director must let go of it before the test
    // returns.
    director.setRenderer(nullptr);
}

TEST_F(TransitionTest, AFadeOfNoDurationCompletesAtItsFirstFrame) {
    Director::instance().replaceScene(ObservedFade::create(0, incoming_, &log_));
    // The log matches that of the one-second fade: a zero duration removes the waiting and skips
    // no step.
    frames(2);
    EXPECT_EQ(Director::instance().getRunningScene(), incoming_);
    EXPECT_EQ(log_, (Log{"old.exitStart", "new.enter", "covered", "finish", "old.exit", "new.didFinish"}));
}

TEST_F(TransitionTest, WithoutATransitionTheSceneEntersAndFinishesAtOnce) {
    Director::instance().replaceScene(incoming_);
    frames(1);
    // The old scene is gone before the new one enters, unlike in a fade, where both are on the
    // stage for a while.
    EXPECT_EQ(log_, (Log{"old.exitStart", "old.exit", "new.enter", "new.didFinish"}));
}

TEST_F(TransitionTest, ACoveredFadeWaitsForTheIncomingSceneWhileItsTimersRun) {
    bool proceed = false;
    Director::instance().replaceScene(CoveredFade::create(0.5f, incoming_, &log_, &proceed));
    // Two seconds is four times the duration, so time alone would have ended the fade by now.
    frames(120);
    EXPECT_EQ(log_, (Log{"old.exitStart", "new.enter", "fadeInFinish"}));
    EXPECT_TRUE(Director::instance().getRunningScene()->isTransition());
    // A 0.1 s timer can tick about 20 times in 2 s, so more than 10 shows that it kept running
    // through the wait.
    const int ticksWhileCovered = incoming_->ticks;
    EXPECT_GT(ticksWhileCovered, 10);
    proceed = true;
    // Gives the poll a frame to see the flag and the change another to settle.
    frames(2);
    EXPECT_EQ(log_, (Log{"old.exitStart", "new.enter", "fadeInFinish", "finish", "old.exit", "new.didFinish"}));
    EXPECT_EQ(Director::instance().getRunningScene(), incoming_);
}

TEST_F(TransitionTest, ATransitionReplacedBeforeItEndsTakesItsSceneOffTheStage) {
    Director& director = Director::instance();
    director.replaceScene(ObservedFade::create(1.0f, incoming_, &log_));
    // Ten frames are about 0.17 s, well before the midpoint, so neither "covered" nor "finish" may
    // appear.
    frames(10);
    LoggingScene* third = LoggingScene::create(&log_, "third");
    director.replaceScene(third);
    frames(1);
    EXPECT_EQ(director.getRunningScene(), third);
    EXPECT_FALSE(incoming_->isRunning());
    EXPECT_FALSE(old_->isRunning());
    // The old scene had its exitStart when the fade began and now gets only its exit. The incoming
    // scene gets both exit hooks but no didFinish, since its transition was never completed.
    EXPECT_EQ(log_, (Log{"old.exitStart", "new.enter", "old.exit", "new.exitStart", "new.exit", "third.enter",
                         "third.didFinish"}));
}

} // namespace
} // namespace engine
