/*
 * Checks the scene graph's contract: child order, entering and leaving the stage, coordinate
 * conversion, cascading colours, timers and object lifetime. The fixture runs an empty scene on a
 * fresh Director, so a node added to scene_ enters at once, while one added to a loose parent
 * stays off stage. Tests step time by calling mainLoop, which fires the timers and, at the end of
 * the frame, frees nodes that nobody holds any more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
    }
    void TearDown() override { Director::reset(); }
    // A plain pointer, valid until the Director is reset; the fixture never releases it.
    Scene* scene_ = nullptr;
};

std::vector<std::string> namesOf(const Node* parent) {
    // Sorts first, so the names come in sorted order and not in the order of adding.
    parent->sortAllChildren();
    std::vector<std::string> names;
    for (const auto& child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

Node* named(const char* name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

TEST_F(NodeTest, ChildrenSortByZThenArrivalOverTheWholeIntRange) {
    Node* parent = Node::create();
    parent->addChild(named("top"), Z_ORDER_TOP);
    parent->addChild(named("first0"), 0);
    // The smallest int, as a subtraction because its positive counterpart does not fit an int.
    // Sorting by the difference of two z values would overflow here, since 0 minus this value is
    // out of range.
    parent->addChild(named("bottom"), -2147483647 - 1);
    parent->addChild(named("second0"), 0);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"bottom", "first0", "second0", "top"}));
    // A reorder counts as a new arrival among equals.
    parent->reorderChild(parent->getChildByName("first0"), 0);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"bottom", "second0", "first0", "top"}));
}

TEST_F(NodeTest, DefaultTagIsNotZero) { EXPECT_NE(Node::create()->getTag(), 0); }

TEST_F(NodeTest, EnteringRunsInsideAddChildAndMayRemoveTheNode) {
    struct SelfRemoving : Node {
        int entered = 0;
        void onEnter() override {
            // The base class goes first, so the node has fully entered before it removes itself.
            // All this happens while addChild is still on the stack.
            Node::onEnter();
            ++entered;
            removeFromParent();
        }
    };
    auto* child = makeAutoreleased<SelfRemoving>();
    // Keeps the node alive after it has left the scene, so the checks below do not depend on when
    // the pool lets go of it.
    RefPtr<SelfRemoving> keep(child);
    scene_->addChild(child);
    EXPECT_EQ(child->entered, 1);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(NodeTest, WorldConversionRoundTripsThroughScaleRotationAndAnchor) {
    Node* outer = Node::create();
    outer->setPosition(100, 50);
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setContentSize({40, 20});
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(10, 10);
    inner->setRotation(90);
    outer->addChild(inner);
    scene_->addChild(outer);
    // The inner node's centre is its anchor: it lands on its position in the parent.
    const Vec2 centre = inner->convertToWorldSpace({20, 10});
    EXPECT_NEAR(centre.x, 120, 1e-3);
    EXPECT_NEAR(centre.y, 70, 1e-3);
    const Vec2 back = inner->convertToNodeSpace(centre);
    EXPECT_NEAR(back.x, 20, 1e-3);
    EXPECT_NEAR(back.y, 10, 1e-3);
    // Rotated a quarter turn, the box is 20 wide and 40 high around its position.
    const Rect box = inner->getBoundingBox();
    // The box is in the parent's coordinates, so the outer scale of 2 does not count. Being 20
    // wide around x = 10, it starts at 0.
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);
    EXPECT_NEAR(box.origin.x, 0, 1e-3);
}

TEST_F(NodeTest, CascadingOpacityAndColourMultiplyDownTheTree) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "no cascade by default";
    // Switching the cascade on must itself refresh the child, as no colour or opacity is set
    // afterwards.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Opacities multiply as fractions of 255: 128 x 128 / 255 is about 64.25, giving 64. The
    // child's own colour was never set, so the parent's comes through unchanged.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
}

TEST_F(NodeTest, TimersAndActionsSetOffStageStartOnEntering) {
    Node* node = Node::create();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    Director::instance().mainLoop(1 / 60.0f);
    EXPECT_EQ(ticks, 0);
    scene_->addChild(node);
    Director::instance().mainLoop(1 / 60.0f);
    EXPECT_EQ(ticks, 1);
    // Clean-up stops it; the node works again once re-added.
    node->retain();
    node->removeFromParent();
    Director::instance().mainLoop(1 / 60.0f);
    EXPECT_EQ(ticks, 1);
    scene_->addChild(node);
    node->release();
    // Removal discarded the timer, so it is scheduled anew; coming back on stage does not revive
    // it.
    node->schedule([&](float) { ++ticks; }, "tick");
    Director::instance().mainLoop(1 / 60.0f);
    EXPECT_EQ(ticks, 2);
}

TEST_F(NodeTest, RemovedNodesDieAtTheEndOfTheFrameWithoutLeaks) {
    const int before = Ref::liveCount();
    for (int i = 0; i < 10; ++i) scene_->addChild(Node::create());
    scene_->removeAllChildren();
    // The removed nodes are still held by the autorelease pool, which is emptied at the end of
    // this frame; the count is right only after it.
    Director::instance().mainLoop(1 / 60.0f);
    EXPECT_EQ(Ref::liveCount(), before);
}

} // namespace
} // namespace engine
