/*
 * Runs one-second actions that change a node's properties and reads the node at half time and at
 * the end. A table supplies the start state, the action and the two expected readings, and one
 * test walks through it, first with a fresh action and then with a clone. Further tests cover
 * several moves on one node and a position that is set while a move runs.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/StageFixture.h"
#include "engine/actions/Actions.h"

namespace engine::stage_test {
namespace {

using PropertyStageTest = StageTest;

// One row of the table. make builds a new action on each call, so the direct run and the clone do
// not share one; a null make selects the Speed case, which the test builds itself.
struct PropertyCase {
    std::string name;
    std::function<void(Node&)> prepare;
    std::function<FiniteTimeAction*()> make;
    // What the node reads halfway through a one-second action and at its end.
    std::function<void(const Node&)> halfway;
    std::function<void(const Node&)> end;
};

void expectPosition(const Node& node, float x, float y) {
    EXPECT_NEAR(node.getPositionX(), x, 1e-3f);
    EXPECT_NEAR(node.getPositionY(), y, 1e-3f);
}

// The helpers below return lambdas that capture by value, because those are called long after the
// helper that made them has returned.
std::vector<PropertyCase> propertyCases() {
    auto none = [](Node&) {};
    auto at = [](float x, float y) { return [x, y](Node& n) { n.setPosition(x, y); }; };
    auto position = [](float x, float y) { return [x, y](const Node& n) { expectPosition(n, x, y); }; };
    auto scale = [](float x, float y) {
        return [x, y](const Node& n) {
            EXPECT_FLOAT_EQ(n.getScaleX(), x);
            EXPECT_FLOAT_EQ(n.getScaleY(), y);
        };
    };
    // Compares the raw angle, which is not wrapped at 360. From 350 to 10 the short way is +20
    // degrees, so the node reads 360 at half time and 370 at the end.
    auto rotation = [](float degrees) {
        return [degrees](const Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), degrees); };
    };
    // A new node is fully opaque, so FadeTo 55 covers 200 steps and reads 255 - 100 = 155 halfway.
    auto opacity = [](int value) { return [value](const Node& n) { EXPECT_EQ(n.getOpacity(), value); }; };
    auto color = [](Color3B value) { return [value](const Node& n) { EXPECT_EQ(n.getColor(), value); }; };
    return {
        {"MoveTo", at(10, 10), [] { return MoveTo::create(1, 30, -10); }, position(20, 0), position(30, -10)},
        {"MoveBy", at(10, 10), [] { return MoveBy::create(1, 20, -20); }, position(20, 0), position(30, -10)},
        {"JumpTo lands", at(0, 0), [] { return JumpTo::create(1, Vec2(40, 0), 50, 2); },
         // Halfway through two hops the node is between them, on the ground.
         position(20, 0), position(40, 0)},
        {"JumpBy peaks", at(0, 0), [] { return JumpBy::create(1, Vec2(0, 0), 50, 1); }, position(0, 50),
         position(0, 0)},
        {"ScaleTo", [](Node& n) { n.setScale(1); }, [] { return ScaleTo::create(1, 3, 5); }, scale(2, 3), scale(3, 5)},
        {"ScaleBy multiplies", [](Node& n) { n.setScale(2); }, [] { return ScaleBy::create(1, 2); }, scale(3, 3),
         scale(4, 4)},
        {"RotateTo takes the short way", [](Node& n) { n.setRotation(350); }, [] { return RotateTo::create(1, 10); },
         rotation(360), rotation(370)},
        {"RotateBy", none, [] { return RotateBy::create(1, 720); }, rotation(360), rotation(720)},
        {"FadeTo", none, [] { return FadeTo::create(1, 55); }, opacity(155), opacity(55)},
        {"FadeOut from the current opacity", [](Node& n) { n.setOpacity(200); }, [] { return FadeOut::create(1); },
         opacity(100), opacity(0)},
        {"FadeIn", [](Node& n) { n.setOpacity(55); }, [] { return FadeIn::create(1); }, opacity(155), opacity(255)},
        {"TintTo", none,
         [] {
             // A new node is white. Halfway, blue is 127.5 and must be rounded up to 128, while
             // green does not change at all.
             return TintTo::create(1, Color3B{55, 255, 0});
         },
         color({155, 255, 128}), color({55, 255, 0})},
        {"TintBy",
         [](Node& n) {
             // The changes are added to this start: halfway red is 100 - 50 = 50 and green is 100
             // + 25 = 125.
             n.setColor({100, 100, 100});
         },
         [] { return TintBy::create(1, -100, 50, 0); }, color({50, 125, 100}), color({0, 150, 100})},
        {"Place waits in a sequence", at(1, 1),
         [] { return Sequence::create(DelayTime::create(0.75f), Place::create(Vec2(5, 6))); }, position(1, 1),
         position(5, 6)},
        {"Hide then Show", none,
         [] { return Sequence::create(Hide::create(), DelayTime::create(0.75f), Show::create()); },
         [](const Node& n) { EXPECT_FALSE(n.isVisible()); }, [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
        {"ToggleVisibility", none,
         [] { return Sequence::create(DelayTime::create(0.75f), ToggleVisibility::create()); },
         [](const Node& n) { EXPECT_TRUE(n.isVisible()); }, [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"Speed doubles a two-second move", at(0, 0), nullptr, position(10, 0), position(20, 0)},
    };
}

TEST_F(PropertyStageTest, EachActionIsHalfwayAtHalfTimeAndExactAtTheEnd) {
    for (const PropertyCase& c : propertyCases()) {
        SCOPED_TRACE(c.name);
        Node* node = staged();
        c.prepare(*node);
        // The functions in make return a FiniteTimeAction, so Speed is created here, and the cast
        // gives both branches the type Action*. At double speed the two-second move of 20 has
        // covered 10 after half a second.
        Action* action = c.make ? static_cast<Action*>(c.make()) : Speed::create(MoveBy::create(2, 20, 0), 2);
        node->runAction(action);
        frames(1, 0.5f);
        c.halfway(*node);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        frames(1, 0.5f);
        c.end(*node);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // A clone runs on its own, from the start.
        if (c.make) {
            // A second node prepared in the same way, so the halfway reading holds only if the
            // clone takes its start from its own target and not from the first node.
            Node* other = staged();
            c.prepare(*other);
            other->runAction(c.make()->clone());
            frames(1, 0.5f);
            c.halfway(*other);
        }
    }
}

TEST_F(PropertyStageTest, SeveralMovesOnOneNodeAddUpAndEachCallsBackInStartOrder) {
    Node* node = staged();
    std::vector<int> calls;
    // id is copied into the inner lambda because the parameter is gone when the call runs; calls
    // belongs to the test and is taken by reference.
    auto leg = [&](float duration, Vec2 change, int id) {
        node->runAction(Sequence::create(MoveBy::create(duration, change),
                                         CallFunc::create([&calls, id] { calls.push_back(id); })));
    };
    leg(0.5f, {10, 0}, 1);
    leg(0.25f, {0, 20}, 2);
    leg(0.5f, {5, 5}, 3);
    node->runAction(Sequence::create(ScaleTo::create(0.5f, 2), CallFunc::create([&] { calls.push_back(4); })));
    frames(1, 0.25f);
    // After 0.25 s the first leg has added (5, 0), the second is complete with (0, 20) and the
    // third has added (2.5, 2.5).
    expectPosition(*node, 7.5f, 22.5f);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    frames(1, 0.25f);
    expectPosition(*node, 15, 25);
    // The second leg was shorter and reported a frame earlier. The other three end together and
    // report in the order they were started, although one of them scales instead of moving.
    EXPECT_EQ(calls, (std::vector<int>{2, 1, 3, 4}));
}

TEST_F(PropertyStageTest, MoveByFollowsAPositionSetWhileItRuns) {
    Node* node = staged();
    node->runAction(MoveBy::create(1, 10, 0));
    frames(1, 0.5f);
    node->setPosition(100, 100);
    frames(1, 0.5f);
    // The move adds its change to wherever the node is, so the second half contributes 5 to the
    // new x of 100. An absolute move would have gone back to 10.
    expectPosition(*node, 105, 100);
}

} // namespace
} // namespace engine::stage_test
