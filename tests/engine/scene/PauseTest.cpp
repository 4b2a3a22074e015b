/*
 * Checks that pausing and time scaling act on actions and timers together, by stepping frames by
 * hand on the fixture's running scene and reading positions and counters afterwards. The first
 * test pauses a tree, runs a later dialog over it, then resumes it; the second slows the
 * scheduler.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/StageFixture.h"

namespace engine::stage_test {
namespace {

using PauseTest = StageTest;

TEST_F(PauseTest, APausedSubtreeStandsStillWhileADialogAddedAfterwardsRunsAndTakesTouches) {
    Node* board = staged();
    Node* piece = Node::create();
    board->addChild(piece);
    int boardTicks = 0;
    piece->runAction(MoveBy::create(1, 10, 0));
    board->schedule([&](float) { ++boardTicks; }, "tick", 0);
    // Covers what is running now and also the rotation started on the next line, since the piece
    // is already paused by then.
    scene_->pauseRecursively();
    piece->runAction(RotateBy::create(1, 90));

    Node* dialog = Node::create();
    scene_->addChild(dialog);
    int dialogTicks = 0, taps = 0;
    dialog->runAction(FadeOut::create(0.5f));
    dialog->schedule([&](float) { ++dialogTicks; }, "tick", 0);
    TouchListener* listener = TouchListener::create();
    listener->onBegan = [&](Touch&) { return ++taps > 0; };
    Director::instance().getTouchDispatcher().addListener(listener, -10001, dialog);

    frames(60);
    Director::instance().getTouchDispatcher().touchBegan(1, {1, 1});
    Director::instance().getTouchDispatcher().touchEnded(1, {1, 1});
    EXPECT_FLOAT_EQ(piece->getPositionX(), 0);
    EXPECT_FLOAT_EQ(piece->getRotation(), 0);
    EXPECT_EQ(boardTicks, 0);
    EXPECT_EQ(dialog->getOpacity(), 0);
    EXPECT_EQ(dialogTicks, 60);
    EXPECT_EQ(taps, 1);

    dialog->removeFromParent();
    scene_->resumeRecursively();
    // Half a second gives half of each action, 10 / 2 = 5 and 90 / 2 = 45, so the paused time is
    // not made up.
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(piece->getPositionX(), 5);
    EXPECT_FLOAT_EQ(piece->getRotation(), 45);
    EXPECT_EQ(boardTicks, 1);
}

TEST_F(PauseTest, TheTimeScaleSlowsActionsAndTimersAlike) {
    constexpr float SLOW = 0.4f;
    Director::instance().getScheduler().setTimeScale(SLOW);
    Node* node = staged();
    bool fired = false;
    node->runAction(MoveBy::create(1, 10, 0));
    node->scheduleOnce([&](float) { fired = true; }, "later", 1);
    // Scaled time is 1 x 0.4 = 0.4 s; the next step adds 1.5 x 0.4 = 0.6 s and completes both at 1
    // s.
    frames(1, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 4);
    EXPECT_FALSE(fired);
    frames(1, 1.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_TRUE(fired);
}

} // namespace
} // namespace engine::stage_test
