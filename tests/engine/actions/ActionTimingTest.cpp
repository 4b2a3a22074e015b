/*
 * Checks when actions finish, which calls they make on the way and where they leave the node. Time
 * reaches an action in two ways: frames() advances the stage, while step() pushes a single action
 * by hand, often with FAST_FORWARD to end it at once. Calls inside sequences write into counters
 * or string lists that live in the test body, so the order of names shows the order of completion.
 * Those locals are captured by reference and must outlive the actions that use them.
 */
#include <string>
#include <vector>

#include "engine/scene/StageFixture.h"
#include "engine/actions/Actions.h"

namespace engine::stage_test {
namespace {

using ActionTimingTest = StageTest;

constexpr int GAUGE_TAG = 0;
// Seconds handed over in one step. The longest finite action stepped with it here lasts 6 s, so a
// single step ends any of them.
constexpr float FAST_FORWARD = 10000000;

// Three segments under one tag, each started from the call that ends the one before, as a gauge
// that refills would do. The first two are ended by hand and the third by ordinary frames.
TEST_F(ActionTimingTest, AHugeStepCompletesASequenceAndItsCallMayStartTheNextWithTheSameTag) {
    Node* mask = staged();
    int finished = 0;
    // A std::function rather than auto, because the body calls itself by name. It captures itself
    // by reference, so the chain has to end before the test returns; the check on finished stops
    // it after the third segment.
    std::function<void()> startSegment = [&] {
        Action* segment =
            Sequence::create(EaseExponentialOut::create(MoveBy::create(0.25f, 100, 0)), CallFunc::create([&] {
                                 ++finished;
                                 EXPECT_EQ(mask->getActionByTag(GAUGE_TAG), nullptr)
                                     << "a finishing sequence no longer counts as running";
                                 if (finished < 3) startSegment();
                             }));
        segment->setTag(GAUGE_TAG);
        mask->runAction(segment);
    };
    startSegment();
    Action* first = mask->getActionByTag(GAUGE_TAG);
    ASSERT_NE(first, nullptr);
    // One step finishes the move, runs the call and thereby starts the second segment. The large
    // remainder is not handed on to that new segment, otherwise finished would run straight to 3.
    first->step(FAST_FORWARD);
    EXPECT_EQ(finished, 1) << "the call ran inside the step";
    EXPECT_FLOAT_EQ(mask->getPositionX(), 100);
    Action* second = mask->getActionByTag(GAUGE_TAG);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The finished first segment and the running second share the tag, yet only the second is
    // counted.
    EXPECT_EQ(mask->getNumberOfRunningActions(), 1u);
    // Stepping the finished one again changes nothing.
    first->step(FAST_FORWARD);
    EXPECT_EQ(finished, 1);
    // Nor does a step from inside its own step.
    Action* selfStepping = mask->runAction(Sequence::create(
        DelayTime::create(1), CallFuncN::create([](Node* n) { n->getActionByTag(1)->step(FAST_FORWARD); }),
        MoveBy::create(1, 0, 1)));
    // Tag 1 keeps this action apart from the gauge segment, which runs on the same node under tag
    // 0 and moves only x, so y belongs to this one alone.
    selfStepping->setTag(1);
    selfStepping->step(0.5f);
    // 0.5 + 0.75 = 1.25 s: the one-second delay ends, the call tries to fast-forward its own
    // sequence, and the move then gets the remaining 0.25 s. Had the inner step counted, y would
    // already be 1.
    selfStepping->step(0.75f);
    EXPECT_FLOAT_EQ(mask->getPositionY(), 0.25f) << "the inner step did not run the rest";
    selfStepping->step(FAST_FORWARD);
    EXPECT_FLOAT_EQ(mask->getPositionY(), 1);
    second->step(FAST_FORWARD);
    EXPECT_EQ(finished, 2);
    // A single frame is far less than the 0.25 s of the third segment, so finished must stay at 2;
    // it would be 3 if the time left over from the previous step had leaked in.
    frames(1);
    EXPECT_EQ(finished, 2) << "the third segment starts its own time";
    frames(20);
    EXPECT_EQ(finished, 3);
    // The moves are relative, so three segments of 100 add up to 300 whichever way their time was
    // supplied.
    EXPECT_FLOAT_EQ(mask->getPositionX(), 300);
    EXPECT_EQ(mask->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ZeroAndHalfFrameDurationsCompleteAndCallBackAtTheFirstFrame) {
    for (float duration : {0.0f, 1 / 120.0f}) {
        SCOPED_TRACE(duration);
        Node* node = staged();
        std::vector<std::string> calls;
        // Wraps an action so that its name is recorded when it ends. The six sequences run side by
        // side on one node, and one frame has to finish them all before calls goes out of scope at
        // the end of the loop body.
        auto then = [&](FiniteTimeAction* action, const char* name) {
            node->runAction(Sequence::create(action, CallFunc::create([&calls, name] { calls.push_back(name); })));
        };
        then(MoveTo::create(duration, 5, 5), "move");
        then(FadeOut::create(duration), "fade");
        then(ScaleTo::create(duration, 3), "scale");
        then(DelayTime::create(duration), "delay");
        then(Spawn::create(RotateBy::create(duration, 90), TintTo::create(duration, Color3B{0, 0, 0})), "spawn");
        // Two cycles of 1/120 s fill exactly one frame of 1/60 s, so both repeats have to complete
        // within the same update.
        then(Repeat::create(MoveBy::create(duration, 1, 0), 2), "repeat");
        frames(1);
        // All six end in the same frame, so the list follows the order in which they were started.
        EXPECT_EQ(calls, (std::vector<std::string>{"move", "fade", "scale", "delay", "spawn", "repeat"}));
        EXPECT_EQ(node->getOpacity(), 0);
        EXPECT_FLOAT_EQ(node->getScale(), 3);
        EXPECT_FLOAT_EQ(node->getRotation(), 90);
        // MoveTo brings x to 5 and the two repeated moves add 1 each. This also shows that a
        // relative move is kept when another move on the same node sets an absolute target.
        EXPECT_FLOAT_EQ(node->getPositionX(), 7);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTimingTest, SequencesRunCallsAtTheirBoundariesAndStopWhenACallStopsThem) {
    Node* node = staged();
    std::vector<std::string> calls;
    auto call = [&](const char* name) { return CallFunc::create([&calls, name] { calls.push_back(name); }); };
    // Boundaries lie at 0, 0.5 and 1 s. Calls take no time, so a and b share the boundary at 0.5 s
    // and must run there in list order. The closing nullptr is accepted, though other calls leave
    // it out.
    node->runAction(Sequence::create(call("start"), DelayTime::create(0.5f), call("a"), call("b"),
                                     DelayTime::create(0.5f), call("end"), nullptr));
    frames(1, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    frames(1, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "a", "b"}));
    frames(1, 0.5f);
    EXPECT_EQ(calls.back(), "end");

    calls.clear();
    // The second call stops the very sequence that is running it. The step must notice this before
    // going on, or it would record "never" and move the node by 10.
    node->runAction(Sequence::create(call("first"), CallFunc::create([&] { node->stopAllActions(); }), call("never"),
                                     MoveBy::create(1, 10, 0)));
    // The sequence was given no tag, so it is found under TAG_INVALID.
    node->getActionByTag(TAG_INVALID)->step(FAST_FORWARD);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, SpawnLastsAsLongAsItsLongestPart) {
    Node* node = staged();
    std::vector<std::string> calls;
    node->runAction(Sequence::create(
        Spawn::create(MoveBy::create(1, 10, 0),
                      Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { calls.push_back("inner"); }))),
        CallFunc::create([&] { calls.push_back("after"); })));
    frames(1, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"inner"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    frames(1, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"inner", "after"}));
}

// The blink of list icons: fade in, wait, fade out, wait, repeated.
FiniteTimeAction* blink() {
    // One cycle is 0.6 + 2.4 + 0.6 + 2.4 = 6 s: opaque from 0.6 to 3.0 s and transparent from 3.6
    // s on.
    return Sequence::create(FadeIn::create(0.6f), DelayTime::create(2.4f), FadeOut::create(0.6f),
                            DelayTime::create(2.4f));
}

TEST_F(ActionTimingTest, ABlinkStartedLaterAndSteppedByHandKeepsInStepAcrossManyRepeats) {
    // The largest signed 32-bit value. The total length of such a repeat is far too big for a
    // float to tell tenths of a second apart, so progress must not be lost to that total.
    constexpr unsigned TIMES = 2147483647;
    constexpr float CLOCK = 13.3f; // more than two whole cycles of 6 s
    Node* early = staged();
    early->setOpacity(0);
    early->runAction(Repeat::create(blink(), TIMES));
    // 133 frames of 0.1 s bring the early node to the same 13.3 s that the late one receives in a
    // single step below.
    for (int i = 0; i < 133; ++i) frames(1, 0.1f);
    Node* late = staged();
    late->setOpacity(0);
    Action* action = late->runAction(RepeatForever::create(static_cast<ActionInterval*>(blink())));
    action->step(0);
    // 13.3 s is two cycles of 6 s and 1.3 s into the third, so one step has to skip whole cycles
    // and keep the remainder.
    action->step(CLOCK);
    // 1.3 s into a cycle: faded in and waiting.
    EXPECT_EQ(late->getOpacity(), 255);
    EXPECT_EQ(early->getOpacity(), late->getOpacity());
    // Within a rounding step: one clock came in small steps, the other in one.
    for (int i = 0; i < 20; ++i) {
        frames(1, 0.1f);
        EXPECT_NEAR(early->getOpacity(), late->getOpacity(), 1) << "frame " << i;
    }
    // 3.3 s into the cycle: halfway through the fade-out.
    EXPECT_NEAR(late->getOpacity(), 128, 1);
    EXPECT_EQ(early->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTimingTest, RepeatRunsEveryCycleAndAZeroLengthCycleCannotStallTheFrame) {
    Node* node = staged();
    int cycles = 0;
    Action* three = node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(1), CallFunc::create([&] { ++cycles; }), MoveBy::create(1, 1, 0)), 3));
    // Three cycles of 2 s need 6 s in all, and the one step must run the call and the move of each
    // rather than jump to the end.
    three->step(FAST_FORWARD);
    EXPECT_EQ(cycles, 3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 3);

    int instants = 0;
    // Cycles without duration never use up the frame's time, so the repeat has to cap them itself:
    // the single frame below runs MAX_CYCLES_PER_UPDATE + 1 of them and then returns.
    node->runAction(Repeat::create(CallFunc::create([&] { ++instants; }), 2147483647));
    node->runAction(RepeatForever::create(
        static_cast<ActionInterval*>(Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++cycles; })))));
    frames(1);
    EXPECT_EQ(instants, static_cast<int>(Repeat::MAX_CYCLES_PER_UPDATE) + 1);
    // The counter stood at 3 after the repeat above.
    EXPECT_EQ(cycles, 4) << "a forever cycle of no duration runs once per frame";
    frames(1);
    EXPECT_EQ(cycles, 5);
}

TEST_F(ActionTimingTest, LookupStopByTagCountAndPauseThatHoldsLaterActionsToo) {
    Node* node = staged();
    Action* slow = node->runAction(MoveBy::create(10, 10, 0));
    slow->setTag(7);
    Action* other = node->runAction(RotateBy::create(10, 10));
    other->setTag(7);
    node->runAction(FadeOut::create(10))->setTag(8);
    EXPECT_EQ(node->getActionByTag(7), slow);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    // Two actions carry tag 7. Only the one started first is stopped, and the lookup then finds
    // the other.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), other);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);

    node->pause();
    node->runAction(ScaleTo::create(1, 2));
    // Ten frames of 0.5 s would be enough to finish the one-second scale, so an unchanged scale
    // shows that the pause covers an action added after it.
    frames(10, 0.5f);
    EXPECT_FLOAT_EQ(node->getScale(), 1) << "started while paused, it waits";
    EXPECT_FLOAT_EQ(node->getRotation(), 0);
    node->resume();
    frames(1, 0.5f);
    // Half of the way from 1 to 2. The rotation gets the same 0.5 s, which is a twentieth of its
    // 10 degrees; the 5 s spent paused are not caught up.
    EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 0.5f);
    node->stopAllActionsByTag(7);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, EasesStartAndEndExactlyAndBackCurvesOvershoot) {
    struct EaseCase {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        ActionInterval* (*make)(ActionInterval*);
    };
    const EaseCase cases[] = {
        {"in", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2); }},
        {"out", [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 2); }},
        {"inOut", [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 3); }},
        {"sineIn", [](ActionInterval* a) -> ActionInterval* { return EaseSineIn::create(a); }},
        {"sineOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); }},
        {"sineInOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); }},
        {"backIn", [](ActionInterval* a) -> ActionInterval* { return EaseBackIn::create(a); }},
        {"backOut", [](ActionInterval* a) -> ActionInterval* { return EaseBackOut::create(a); }},
        {"backInOut", [](ActionInterval* a) -> ActionInterval* { return EaseBackInOut::create(a); }},
        {"bounceOut", [](ActionInterval* a) -> ActionInterval* { return EaseBounceOut::create(a); }},
        {"expoOut", [](ActionInterval* a) -> ActionInterval* { return EaseExponentialOut::create(a); }},
        {"elasticOut", [](ActionInterval* a) -> ActionInterval* { return EaseElasticOut::create(a); }},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The downcast gives access to curve() and holds only while each entry in the table
        // returns an ease.
        ActionEase* ease = static_cast<ActionEase*>(c.make(MoveTo::create(1, 100, 0)));
        EXPECT_NEAR(ease->curve(0), 0, 1e-5f);
        EXPECT_NEAR(ease->curve(1), 1, 1e-5f);
        Node* node = staged();
        // The clone runs instead of the original, so the exact end position also proves that the
        // inner move and the curve were copied.
        node->runAction(ease->clone());
        frames(1, 0.5f);
        const float halfway = node->getPositionX();
        // The limits leave room for curves that swing past their ends, while still catching one
        // that runs away.
        EXPECT_GT(halfway, -20);
        EXPECT_LT(halfway, 120);
        frames(1, 0.5f);
        EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    }
    EXPECT_LT(EaseBackIn::create(DelayTime::create(1))->curve(0.2f), 0);
    EXPECT_GT(EaseBackOut::create(DelayTime::create(1))->curve(0.8f), 1);
    // With rate 2, EaseIn squares the time, 0.5 * 0.5 = 0.25, and EaseOut takes the square root,
    // so 0.25 gives 0.5.
    EXPECT_FLOAT_EQ(EaseIn::create(DelayTime::create(1), 2)->curve(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseOut::create(DelayTime::create(1), 2)->curve(0.25f), 0.5f);
}

} // namespace
} // namespace engine::stage_test
