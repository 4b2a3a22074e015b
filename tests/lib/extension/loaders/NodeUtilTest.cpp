/*
 * Checks the node tree helpers: searches by tag and by widget name, recursive detaching, pausing
 * and resuming, layout centres, blinks, the screen veil and rich text. The tree cases build a few
 * nodes with childOf() and compare pointers, since nodes share a tag or name on purpose. Cases
 * that need a running scene or the passing of time put their nodes under the fixture's scene, and
 * the blink case then moves it on with stepSeconds().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoaderStage.h"
#include "engine/actions/Action.h"
#include "engine/anim/SsPlayer.h"
#include "engine/text/RichElement.h"
#include "lib/extension/util/NodeUtil.h"
#include "platform/native/PreferenceSingleton.h"
#include "support/LogCapture.h"

namespace {

using namespace lib::extension::util;
using engine::Node;
using engine::RefPtr;
using engine::ui::Widget;

// Returns a plain pointer; the parent's child list keeps the new node alive, so it may be used
// only while the parent holds it.
Node* childOf(Node* parent, int tag, const std::string& name = "") {
    Node* child = Node::create();
    child->setTag(tag);
    child->setName(name);
    parent->addChild(child);
    return child;
}

using NodeUtilTest = lib::testing::LoaderStage;

// The start node carries the wanted tag 5 itself, so getting the grandchild shows both that the
// start is left out and that the search goes down before it goes sideways. A breadth-first search
// would return root's second child instead. No match and a null start both give null.
TEST_F(NodeUtilTest, TagSearchGoesDepthFirstAndSkipsTheStart) {
    RefPtr<Node> root = Node::create();
    root->setTag(5);
    Node* first = childOf(root, 1);
    Node* grandchild = childOf(first, 5);
    childOf(root, 5);
    EXPECT_EQ(getOffspringByTag(root, 5), grandchild) << "the first child's subtree comes before the second child";
    EXPECT_EQ(getOffspringByTag(root, 1), first);
    EXPECT_EQ(getOffspringByTag(root, 9), nullptr);
    EXPECT_EQ(getOffspringByTag(nullptr, 5), nullptr);
}

// Two nodes are called target: a plain one directly under root and a widget one level deeper. The
// plain one is neither returned nor entered, which is why the hidden widget below it can't be
// found although its name matches.
TEST_F(NodeUtilTest, NameSearchVisitsWidgetsOnly) {
    RefPtr<Widget> root = Widget::create();
    Node* plain = childOf(root, 0, "target");
    Widget* hidden = Widget::create();
    hidden->setName("hidden");
    plain->addChild(hidden);
    Widget* panel = Widget::create();
    root->addChild(panel);
    Widget* target = Widget::create();
    target->setName("target");
    panel->addChild(target);
    EXPECT_EQ(getWidgetOffspringByName(root, "target"), target) << "a plain node of that name is not a widget";
    EXPECT_EQ(getWidgetOffspringByName(root, "hidden"), nullptr) << "a widget below a plain node is not reached";
}

TEST_F(NodeUtilTest, DetachingEmptiesTheWholeTree) {
    RefPtr<Node> root = Node::create();
    // This node and the grandchild are held by reference because detaching ends their parents'
    // hold on them; otherwise the later checks could read freed nodes.
    RefPtr<Node> child = childOf(root, 1);
    RefPtr<Node> grandchild = childOf(child, 2);
    childOf(root, 3);
    detachNodeFromParentRecursive(root);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    EXPECT_EQ(grandchild->getParent(), nullptr);
    detachNodeFromParentRecursive(nullptr);
}

TEST_F(NodeUtilTest, PauseStopsActionsAndPlayersThroughTheTreeAndResumeRestarts) {
    RefPtr<Node> root = Node::create();
    Node* child = childOf(root, 1);
    // The player loops, so it doesn't stop by reaching its end, and isPlaying() changes only
    // through the pause and resume calls.
    engine::SsPlayer* player = engine::SsPlayer::createWithText(
        R"({"fps": 30, "frames": 30, "size": [8, 8], "loop": true, "parts": []})", "pulse.ssba");
    ASSERT_NE(player, nullptr);
    child->addChild(player);
    scene->addChild(root);
    engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
    // Only the root is handed over, yet the child and the player below it must be paused too. The
    // player's own playing state is checked apart from the scheduler's, as both have to change.
    pauseAnimation(root);
    for (Node* node : {root.get(), child, static_cast<Node*>(player)}) EXPECT_TRUE(scheduler.isTargetPaused(node));
    EXPECT_FALSE(player->isPlaying());
    resumeAnimation(root);
    for (Node* node : {root.get(), child, static_cast<Node*>(player)}) EXPECT_FALSE(scheduler.isTargetPaused(node));
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(NodeUtilTest, LayoutCentresComeFromTheKeysEntry) {
    engine::ValueMap button;
    button["cx"] = engine::Value(120.5);
    button["cy"] = engine::Value(48);
    engine::ValueMap layout;
    layout["ok"] = engine::Value(button);
    EXPECT_EQ(getCenterPositionForKeyByLayout("ok", layout), engine::Vec2(120.5f, 48));
    // Capturing starts after the successful lookup, so the one problem counted belongs to the
    // missing key.
    testing_support::LogCapture log;
    EXPECT_EQ(getCenterPositionForKeyByLayout("cancel", layout), engine::Vec2(0, 0));
    EXPECT_EQ(log.problems(), 1u);
}

TEST_F(NodeUtilTest, BlinksFadeInTheirHalvesAndRepeat) {
    RefPtr<engine::LayerColor> layer = engine::LayerColor::create({0, 0, 0, 255}, 10, 10);
    scene->addChild(layer);
    // One period of 0.5 s is a 0.25 s fade to the first opacity and a 0.25 s fade to the second;
    // 40.9 is cut to 40, not rounded to 41. Two periods end at 1 s, the sum of the three steps
    // below.
    layer->runAction(createAlphaBlinkAction(0.5f, 2, 40.9f, 200));
    stepSeconds(0.25f);
    EXPECT_EQ(layer->getOpacity(), 40) << "opacities are taken as whole values";
    stepSeconds(0.25f);
    EXPECT_EQ(layer->getOpacity(), 200);
    stepSeconds(0.5f);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u) << "two periods and done";

    // The fade out ends at 0.1 s. The next 0.3 s leaves room for a fade in of the same length and
    // the 0.2 s wait, and unlike the counted blink above the action must still be running then.
    layer->runAction(createBlinkAnimationWithWait(0.1f, 0.2f, false));
    stepSeconds(0.1f);
    EXPECT_EQ(layer->getOpacity(), 0) << "out first";
    stepSeconds(0.3f);
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_GT(layer->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeUtilTest, TheVeilCoversTheDesignScreen) {
    engine::Director::instance().setDesignResolutionSize(640, 960, engine::E_ResolutionPolicy::ShowAll);
    RefPtr<engine::LayerColor> veil = createFullViewSizeColorLayer({0, 0, 0, 128});
    EXPECT_EQ(veil->getContentSize(), (engine::Size{640, 960}));
    EXPECT_EQ(veil->getOpacity(), 128);
}

TEST_F(NodeUtilTest, RichTextTagsItsPartsFromOne) {
    RefPtr<engine::RichText> text = createRichText({{"HP ", {255, 255, 255}}, {"120", {255, 0, 0}}}, 24);
    const auto& elements = text->getElements();
    ASSERT_EQ(elements.size(), 2u);
    // Tags count from 1 while the index counts from 0, so element 0 has tag 1. The colours passed
    // in have no alpha, and the parts come out fully opaque.
    for (int i = 0; i < 2; ++i) {
        const auto* element = dynamic_cast<const engine::RichElementText*>(elements[i].get());
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->getTag(), i + 1);
        EXPECT_EQ(element->getOpacity(), 255);
        EXPECT_EQ(element->getFontSize(), 24);
        EXPECT_EQ(element->getFontName(), native::PreferenceSingleton::GAME_FONT_NAME);
    }
    EXPECT_EQ(dynamic_cast<const engine::RichElementText*>(elements[1].get())->getText(), "120");
}

} // namespace
