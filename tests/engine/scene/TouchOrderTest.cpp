/*
 * Pins down which listeners hear a touch or the back key, and in what order, by comparing a log of
 * names with the expected sequence. Listeners append to the log from their callbacks, and a tap is
 * a begin and an end with the same touch id. Several tests change priorities, listeners or owners
 * between taps or inside a callback, to fix the moment at which each change takes effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/StageFixture.h"

namespace engine::stage_test {
namespace {

using Log = std::vector<std::string>;

// The modal layers stack on this one priority; the newest must hear first.
constexpr int DIALOG_PRIORITY = -10001;
// One above the minimum of a 32-bit int.
constexpr int LOWEST_PRIORITY = -2147483647;

class TouchOrderTest : public StageTest {
protected:
    TouchDispatcher& touches() { return Director::instance().getTouchDispatcher(); }

    // A one-by-one listener on its own staged node that logs its phases and claims every touch.
    TouchListener* listen(const std::string& name, int priority, bool swallow = false) {
        Node* owner = staged();
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(swallow);
        // The name is captured by copy because the argument may be a temporary that is gone before
        // the first touch.
        listener->onBegan = [this, name](Touch&) {
            log_.push_back(name);
            return true;
        };
        listener->onMoved = [this, name](Touch&) { log_.push_back(name + ".moved"); };
        listener->onEnded = [this, name](Touch&) { log_.push_back(name + ".ended"); };
        touches().addListener(listener, priority, owner);
        return listener;
    }
    Log tap() {
        // Starting from an empty log makes each call report just its own touch.
        log_.clear();
        touches().touchBegan(1, {5, 5});
        touches().touchEnded(1, {5, 5});
        return log_;
    }

    Log log_;
};

TEST_F(TouchOrderTest, LowestPriorityFirstNewestFirstOnTiesAndSwallowingStopsTheRest) {
    listen("scene", 0);
    listen("menu", -129);
    listen("dialog1", DIALOG_PRIORITY);
    TouchListener* dialog2 = listen("dialog2", DIALOG_PRIORITY);
    listen("system", LOWEST_PRIORITY);
    listen("late", 5);
    EXPECT_EQ(tap(), (Log{"system", "dialog2", "dialog1", "menu", "scene", "late", "system.ended", "dialog2.ended",
                          "dialog1.ended", "menu.ended", "scene.ended", "late.ended"}));
    // Swallowing affects only what comes later in the order: system sorts before dialog2 and keeps
    // its claim, while dialog1, menu, scene and late hear neither the begin nor the end.
    dialog2->setSwallowTouches(true);
    EXPECT_EQ(tap(), (Log{"system", "dialog2", "system.ended", "dialog2.ended"}));
}

TEST_F(TouchOrderTest, AllAtOnceListenersHearEveryTouchThatNoClaimerSwallowed) {
    TouchListener* all = TouchListener::create(TouchListener::E_Mode::AllAtOnce);
    all->onBegan = [this](Touch&) {
        log_.push_back("all");
        // Returning false does not cost this listener the end: in this mode it arrives without a
        // claim.
        return false;
    };
    all->onEnded = [this](Touch&) { log_.push_back("all.ended"); };
    touches().addListener(all, 0, staged());
    TouchListener* dialog = listen("dialog", DIALOG_PRIORITY);
    EXPECT_EQ(tap(), (Log{"dialog", "all", "dialog.ended", "all.ended"}));
    dialog->setSwallowTouches(true);
    EXPECT_EQ(tap(), (Log{"dialog", "dialog.ended"}));
}

TEST_F(TouchOrderTest, PrioritiesChangedWhileLiveApplyFromTheNextTouch) {
    TouchListener* a = listen("a", -4);
    TouchListener* b = listen("b", -3);
    // This one swallows but sits last, so at first there is nobody left to silence; at -10001 it
    // goes first and silences both others.
    TouchListener* c = listen("c", -2, true);
    EXPECT_EQ(tap(), (Log{"a", "b", "c", "a.ended", "b.ended", "c.ended"}));
    touches().setPriority(c, -10001);
    touches().setPriority(a, -129);
    EXPECT_EQ(tap(), (Log{"c", "c.ended"}));
    // A change made during a touch waits for the next one.
    c->onBegan = [&](Touch&) {
        log_.push_back("c");
        touches().setPriority(b, LOWEST_PRIORITY);
        // Returning false leaves the touch unclaimed, so the swallow setting does not apply and
        // the others hear it. In this touch b still counts as -3, behind a at -129; it moves to
        // the front in the tap after.
        return false;
    };
    EXPECT_EQ(tap(), (Log{"c", "a", "b", "a.ended", "b.ended"}));
    EXPECT_EQ(tap().front(), "b");
}

TEST_F(TouchOrderTest, ListenersAddedOrRemovedInsideCallbacks) {
    TouchListener* second = nullptr;
    TouchListener* first = listen("first", -10);
    second = listen("second", 0);
    first->onBegan = [&](Touch&) {
        log_.push_back("first");
        touches().removeListener(second);
        listen("added", -20);
        return true;
    };
    EXPECT_EQ(tap(), (Log{"first", "first.ended"})) << "removed at once; added from the next touch";
    // Replaces the callback that adds listeners, so the second half works with just two: added at
    // -20 and first at -10.
    first->onBegan = [&](Touch&) {
        log_.push_back("first");
        return true;
    };
    // A claimer that removes itself while the touch moves hears nothing more of it.
    first->onMoved = [&](Touch&) {
        log_.push_back("first.moved");
        touches().removeListener(first);
    };
    log_.clear();
    touches().touchBegan(1, {5, 5});
    touches().touchMoved(1, {9, 9});
    touches().touchMoved(1, {12, 12});
    touches().touchEnded(1, {12, 12});
    EXPECT_EQ(log_, (Log{"added", "first", "added.moved", "first.moved", "added.moved", "added.ended"}));
}

TEST_F(TouchOrderTest, AListenerWorksOnlyWhileItsOwnerIsOnTheStage) {
    TouchListener* listener = listen("owned", 0);
    Node* owner = listener->getOwner();
    // Keeps the owner alive between leaving the stage and coming back; the scene holds it again by
    // the time of the release.
    owner->retain();
    owner->removeFromParent();
    EXPECT_TRUE(tap().empty());
    // The listener works again without being registered a second time.
    scene_->addChild(owner);
    owner->release();
    EXPECT_EQ(tap(), (Log{"owned", "owned.ended"}));
}

TEST_F(TouchOrderTest, TheBackKeyReachesOnlyTheListenersPresentWhenItWasPressed) {
    KeypadDispatcher& keypad = Director::instance().getKeypadDispatcher();
    Log log;
    Node* page = staged();
    Node* dialog = staged();
    // Captured by reference below, as the page's callback is made before the dialog's handle
    // exists.
    int dialogHandle = 0;
    keypad.addBackListener(page, [&] {
        log.push_back("page");
        // The page opens a dialog; that press is not the dialog's.
        Node* opened = staged();
        keypad.addBackListener(opened, [&] { log.push_back("opened"); });
        keypad.removeListener(dialogHandle);
    });
    dialogHandle = keypad.addBackListener(dialog, [&] { log.push_back("dialog"); });
    keypad.backPressed();
    EXPECT_EQ(log, (Log{"page"})) << "oldest first; removed before its turn";
    log.clear();
    // The second press removes the same handle again, to no effect, and opens another node whose
    // listener has to wait in its turn, so "opened" appears once.
    keypad.backPressed();
    EXPECT_EQ(log, (Log{"page", "opened"}));
}

} // namespace
} // namespace engine::stage_test
