/*
 * Runs one removal scenario through a table of callback kinds, to show that a node can leave the
 * stage while the engine is still calling it. Each row arms two nodes before they are staged and
 * then triggers the callback; each node must be called once, leave the scene and be destroyed.
 * Live object counts taken around the row show whether anything stays behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float FRAME = 1 / 60.0f;
const char* const NOTE = "close";

// A node that takes itself off the stage from inside one of its callbacks.
class SelfRemover : public Node {
public:
    // The counter must outlive the node, because the destructor adds to it.
    static SelfRemover* create(int* destroyed) {
        SelfRemover* node = makeAutoreleased<SelfRemover>();
        node->destroyed_ = destroyed;
        return node;
    }
    // Counts the call before removing anything, so a second call after the removal would show up
    // as 2.
    void leave() {
        ++calls;
        NotificationCenter::getInstance().removeAllObservers(this);
        removeFromParentAndCleanup(true);
    }
    void update(float) override { leave(); }
    void onEnter() override {
        Node::onEnter();
        if (leaveOnEnter) leave();
    }

    int calls = 0;
    bool leaveOnEnter = false;

protected:
    ~SelfRemover() override { ++*destroyed_; }

private:
    int* destroyed_ = nullptr;
};

struct RemovalCase {
    const char* name;
    // Sets the callback up on a node that is not yet on the stage.
    std::function<void(SelfRemover&)> arm;
    // Makes the callback happen once the node is on the stage.
    std::function<void()> trigger;
};

std::vector<RemovalCase> removalCases() {
    auto frames = [] {
        // Three frames give 0.05 s, enough for the one-frame delay and the 0.01 s timer, with time
        // left in which a stale callback would be counted again.
        for (int i = 0; i < 3; ++i) Director::instance().mainLoop(FRAME);
    };
    return {
        {"action call",
         [](SelfRemover& n) {
             // The trailing move leaves the sequence unfinished when the node goes, so the rest of
             // it has to be dropped in mid-run.
             n.runAction(Sequence::create(DelayTime::create(FRAME), CallFunc::create(&n, &SelfRemover::leave),
                                          MoveBy::create(1, 1, 1)));
         },
         frames},
        {"scheduler tick", [](SelfRemover& n) { n.scheduleUpdate(); }, frames},
        {"timer",
         [](SelfRemover& n) {
             n.schedule(
                 [&n](float) {
                     // The next line still reads the captured node after this key is gone, so the
                     // scheduler has to keep a running callback alive.
                     n.unschedule("once");
                     n.leave();
                 },
                 "once", 0.01f);
         },
         frames},
        {"touch",
         [](SelfRemover& n) {
             TouchListener* listener = TouchListener::create();
             listener->onBegan = [&n](Touch&) {
                 n.leave();
                 // Claims the touch after leaving, so a listener that was still registered would
                 // get the end and fail the test.
                 return true;
             };
             listener->onEnded = [](Touch&) { ADD_FAILURE() << "the removed node heard the end"; };
             Director::instance().getTouchDispatcher().addListener(listener, -10001, &n);
         },
         [] {
             TouchDispatcher& touches = Director::instance().getTouchDispatcher();
             touches.touchBegan(1, {10, 10});
             touches.touchEnded(1, {10, 10});
         }},
        {"notification",
         [](SelfRemover& n) { NotificationCenter::getInstance().addObserver(&n, NOTE, [&n](Ref*) { n.leave(); }); },
         [] { NotificationCenter::getInstance().postNotification(NOTE); }},
        {"onEnter", [](SelfRemover& n) { n.leaveOnEnter = true; }, [] {}},
    };
}

TEST(SelfRemoval, ANodeMayRemoveItselfInsideEveryKindOfCallback) {
    for (const RemovalCase& c : removalCases()) {
        SCOPED_TRACE(c.name);
        Director::reset();
        NotificationCenter::reset();
        // Taken after both resets, so that the same resets at the end make the two counts
        // comparable.
        const int before = Ref::liveCount();
        {
            Scene* scene = Scene::create();
            Director::instance().runWithScene(scene);
            int destroyed = 0;
            // Two alike, so that the first leaving does not disturb the second.
            SelfRemover* first = SelfRemover::create(&destroyed);
            SelfRemover* second = SelfRemover::create(&destroyed);
            int firstCalls = 0, secondCalls = 0;
            for (SelfRemover* node : {first, second}) {
                // Keeps the node readable after it leaves the scene, since its call count is read
                // later.
                node->retain();
                // Arming comes before addChild because onEnter fires on staging; that row's
                // trigger is empty for the same reason.
                c.arm(*node);
                scene->addChild(node);
            }
            c.trigger();
            Director::instance().mainLoop(FRAME);
            firstCalls = first->calls, secondCalls = second->calls;
            first->release(), second->release();
            // One more frame after the release lets the engine drop what it still holds before
            // destruction is counted.
            Director::instance().mainLoop(FRAME);
            EXPECT_EQ(firstCalls, 1);
            EXPECT_EQ(secondCalls, 1);
            EXPECT_EQ(scene->getChildrenCount(), 0u);
            EXPECT_EQ(destroyed, 2);
        }
        Director::reset();
        NotificationCenter::reset();
        AutoreleasePool::current().clear();
        EXPECT_EQ(Ref::liveCount(), before);
    }
}

} // namespace
} // namespace engine
