/*
 * Ends the game from within a touch callback of the running scene and checks that the scene lives
 * until that callback has returned. The scene is entered through the director, a touch is fed to
 * the dispatcher, and the callback calls end() and then writes to its own scene. Resetting the
 * director must finally release everything, which the live object count confirms.
 */
#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A scene whose touch ends the game, then goes on with its own members, as a quit dialog's button does.
class QuittingScene : public Scene {
public:
    static QuittingScene* create() { return makeAutoreleased<QuittingScene>(); }
    bool exited = false;
    int pressesAfterTheEnd = 0;

    void onEnter() override {
        Scene::onEnter();
        TouchListener* listener = TouchListener::create();
        // Accepting the touch is what makes its end arrive at onEnded.
        listener->onBegan = [](Touch&) { return true; };
        listener->onEnded = [this](Touch&) {
            Director::instance().end();
            // Writes through this after end(), so a scene destroyed too early would be used after
            // its death.
            ++pressesAfterTheEnd;
        };
        Director::instance().getTouchDispatcher().addListener(listener, 0, this);
    }
    void onExit() override {
        exited = true;
        Scene::onExit();
    }
};

TEST(Ending, TheGameMayEndInsideACallbackOfItsRunningScene) {
    Director::reset();
    const int before = Ref::liveCount();
    QuittingScene* scene = QuittingScene::create();
    scene->retain();
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(1 / 60.0f);
    // Gives back the test's own reference, so the engine alone decides how long the scene lives.
    scene->release();
    const WeakPtr<QuittingScene> alive(scene);

    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    touches.touchBegan(1, {10, 10});
    touches.touchEnded(1, {10, 10});
    ASSERT_TRUE(alive) << "the scene outlives its own callback";
    EXPECT_EQ(alive->pressesAfterTheEnd, 1);
    EXPECT_TRUE(alive->exited);
    EXPECT_TRUE(Director::instance().hasEnded());
    EXPECT_EQ(Director::instance().getRunningScene(), nullptr);

    Director::reset();
    EXPECT_FALSE(alive);
    EXPECT_EQ(Ref::liveCount(), before);
}

} // namespace
} // namespace engine
