/*
 * Helpers for node trees and for the actions and nodes that screens build. The searches, the
 * pausing, the detaching and the debugging walks go through a tree depth first, parents before
 * children except when detaching. The blink builders share one two-step fade and differ in how it
 * is repeated. The rest read a position from a layout map or assemble a colour layer or a rich
 * text.
 */
#include "lib/extension/util/NodeUtil.h"

#include "platform/native/PreferenceSingleton.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/anim/FramePlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/RichElement.h"

namespace lib::extension::util {

using engine::Node;
using engine::ui::Widget;

namespace {

// As good as for ever for a blink that the screen stops when it leaves.
constexpr unsigned BLINK_TIMES = 2'147'483'647u;
constexpr uint8_t OPAQUE = 255;
constexpr float MAX_OPACITY = 255;

// Cuts off the fraction and limits the range before the cast, because converting an out-of-range
// float to a byte is undefined: 127.9 gives 127, 300 gives 255 and -5 gives 0.
uint8_t wholeOpacity(float opacity) { return static_cast<uint8_t>(std::clamp(std::trunc(opacity), 0.0f, MAX_OPACITY)); }

engine::FiniteTimeAction* alphaBlinkOnce(float period, float first, float second) {
    // Each fade takes half the period, so a period of 2 fades to `first` in one second and to
    // `second` in the next.
    const float half = period / 2;
    return engine::Sequence::create(engine::FadeTo::create(half, wholeOpacity(first)),
                                    engine::FadeTo::create(half, wholeOpacity(second)));
}

template <class Visit>
void forEachInTree(Node* node, const Visit& visit) {
    // The node comes before its children. The child lists are walked in place, so a visit must not
    // detach the node it is given or otherwise change a list being walked.
    visit(node);
    for (const auto& child : node->getChildren()) forEachInTree(child.get(), visit);
}

void setAnimationPaused(Node* node, bool paused) {
    if (!node) return;
    forEachInTree(node, [paused](Node* each) {
        // A frame player is told separately as well, since its animation has its own pause and
        // resume calls beside the node's.
        auto* player = dynamic_cast<engine::FramePlayer*>(each);
        if (paused) {
            each->pause();
            if (player) player->pauseAnimation();
        } else {
            each->resume();
            if (player) player->resumeAnimation();
        }
    });
}

} // namespace

Node* getOffspringByTag(Node* node, int tag) {
    if (!node) return nullptr;
    for (const auto& child : node->getChildren()) {
        // The starting node is not tested. A match deep under the first child wins over the second
        // child itself, because each branch is finished before the next begins.
        if (child->getTag() == tag) return child.get();
        if (Node* found = getOffspringByTag(child.get(), tag)) return found;
    }
    return nullptr;
}

Widget* getWidgetOffspringByName(Widget* widget, const std::string& name) {
    if (!widget) return nullptr;
    for (const auto& child : widget->getChildren()) {
        auto* childWidget = dynamic_cast<Widget*>(child.get());
        // A child that is not a widget is passed over with everything below it, so a widget under
        // a plain node is not found.
        if (!childWidget) continue;
        if (childWidget->getName() == name) return childWidget;
        if (Widget* found = getWidgetOffspringByName(childWidget, name)) return found;
    }
    return nullptr;
}

void detachNodeFromParentRecursive(Node* node) {
    if (!node) return;
    // A copy: detaching changes the list being walked.
    const std::vector<engine::RefPtr<Node>> children = node->getChildren();
    for (const auto& child : children) {
        // The deepest nodes are detached first. The copied list holds a reference to each child,
        // which keeps it alive until its removal has finished. The starting node stays attached to
        // its own parent.
        detachNodeFromParentRecursive(child.get());
        child->removeFromParent();
    }
}

void pauseAnimation(Node* node, engine::ActionManager* manager) {
    (void)manager;
    setAnimationPaused(node, true);
}

void resumeAnimation(Node* node, engine::ActionManager* manager) {
    (void)manager;
    setAnimationPaused(node, false);
}

engine::Vec2 getCenterPositionForKeyByLayout(const std::string& key, const engine::ValueMap& layout) {
    const auto entry = layout.find(key);
    // A missing entry or one of another type is logged and gives the origin.
    if (entry == layout.end() || entry->second.getType() != engine::Value::E_Type::Map) {
        engine::log::missing("layout position", key);
        return {0, 0};
    }
    const engine::ValueMap& point = entry->second.asValueMap();
    auto coordinate = [&](const char* name) {
        const auto found = point.find(name);
        // A single missing coordinate counts as 0 without a log line: an entry with only "cx" = 40
        // gives (40, 0).
        return found == point.end() ? 0.0f : found->second.asFloat();
    };
    return {coordinate("cx"), coordinate("cy")};
}

engine::Action* createBlinkAnimationWithWait(float fadeSeconds, float waitSeconds, bool fadeInFirst) {
    // The casts give both branches a common type, as the two fades are different classes.
    engine::FiniteTimeAction* first = fadeInFirst
                                          ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(fadeSeconds))
                                          : engine::FadeOut::create(fadeSeconds);
    engine::FiniteTimeAction* second =
        fadeInFirst ? static_cast<engine::FiniteTimeAction*>(engine::FadeOut::create(fadeSeconds))
                    : engine::FadeIn::create(fadeSeconds);
    // One round is fade, wait, opposite fade, wait. With a fade of 0.5 and a wait of 1 it lasts 3
    // seconds.
    auto* once = engine::Sequence::create(first, engine::DelayTime::create(waitSeconds), second,
                                          engine::DelayTime::create(waitSeconds));
    return engine::Repeat::create(once, BLINK_TIMES);
}

engine::Action* createAlphaBlinkAction(float period, unsigned times, float first, float second) {
    // Runs for `times` periods and ends at the `second` opacity.
    return engine::Repeat::create(alphaBlinkOnce(period, first, second), times);
}

engine::Action* createAlphaBlinkForeverAction(float period, float first, float second) {
    // The endless repeat takes an interval action while the helper returns the wider type, so the
    // sequence is cast back down.
    auto* once = dynamic_cast<engine::ActionInterval*>(alphaBlinkOnce(period, first, second));
    return engine::RepeatForever::create(once);
}

engine::LayerColor* createFullViewSizeColorLayer(const engine::Color4B& color) {
    const engine::Size design = engine::Director::instance().getDesignResolutionSize();
    return engine::LayerColor::create(color, design.width, design.height);
}

engine::RichText* createRichText(const std::vector<RichTextPart>& parts, float fontSize) {
    engine::RichText* text = engine::RichText::create();
    // Tags count up from 1 in the order of the parts, so a part at index 0 has tag 1.
    int tag = 0;
    for (const RichTextPart& part : parts)
        text->pushBackElement(engine::RichElementText::create(++tag, part.color, OPAQUE, part.text,
                                                              native::PreferenceSingleton::GAME_FONT_NAME, fontSize));
    return text;
}

namespace {

// A diagnostic line of the debugging walks: formatted, then dropped (release builds keep no such output).
void diagnose(int depth, const std::string& text) {
    const std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') + text;
    static_cast<void>(line);
}

// Declared ahead because the map walk and the value walk call each other.
void dumpValue(const engine::Value& value, int depth);

void dumpMap(const engine::ValueMap& map, int depth) {
    for (const auto& [key, member] : map) {
        diagnose(depth, key);
        // A member sits one level below its key: for {"a": {"b": 1}} the depths are 0 for "a", 1
        // for "b" and 2 for the 1.
        dumpValue(member, depth + 1);
    }
}

void dumpValue(const engine::Value& value, int depth) {
    switch (value.getType()) {
    case engine::Value::E_Type::Map: dumpMap(value.asValueMap(), depth); return;
    case engine::Value::E_Type::Vector:
        // A vector adds a level of its own, so in {"a": [1]} the 1 is at depth 2.
        for (const engine::Value& member : value.asValueVector()) dumpValue(member, depth + 1);
        return;
    default: diagnose(depth, value.asString()); return;
    }
}

} // namespace

void dumpCCDictionary(const engine::ValueMap& dictionary) { dumpMap(dictionary, 0); }

void printCCNodeHierarchy(const engine::Node* node) {
    // An explicit stack of nodes with their depths takes the place of recursion, so a deep tree
    // does not use up the call stack.
    std::vector<std::pair<const engine::Node*, int>> pending;
    if (node) pending.emplace_back(node, 0);
    while (!pending.empty()) {
        // Copied out of the vector, because the pop below destroys the entry.
        const auto [current, depth] = pending.back();
        pending.pop_back();
        diagnose(depth, std::string(current->typeName()) + " " + current->getName());
        const auto& children = current->getChildren();
        // Pushed in reverse so that the first child is popped first, which keeps the output in
        // tree order.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.emplace_back(child->get(), depth + 1);
    }
}

} // namespace lib::extension::util
