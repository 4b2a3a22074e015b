#pragma once
// Operations over the node tree that the screens share: search, detaching, pausing, layout positions,
// blink actions, rich text and the full-screen veil.
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Types.h"
#include "engine/files/Value.h"
#include "engine/render/LayerColor.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Widget.h"

namespace lib::extension::util {

// The first descendant (depth first, a child before its own subtree, that before the next sibling) with
// `tag`; `node` itself is never compared. Null when none.
engine::Node* getOffspringByTag(engine::Node* node, int tag);
// The same by name over widgets only: what is not a widget is passed over with its subtree.
engine::ui::Widget* getWidgetOffspringByName(engine::ui::Widget* widget, const std::string& name);
// Takes every child, deepest first, off its parent. A null node does nothing.
void detachNodeFromParentRecursive(engine::Node* node);

// Pauses the subtree's timers and actions, and the playback of its animation players. The manager is
// not needed: every node reaches its own.
void pauseAnimation(engine::Node* node, engine::ActionManager* manager = nullptr);
void resumeAnimation(engine::Node* node, engine::ActionManager* manager = nullptr);

// The point ("cx", "cy") of the entry `key` of a layout dictionary; (0, 0) and a log line when absent.
engine::Vec2 getCenterPositionForKeyByLayout(const std::string& key, const engine::ValueMap& layout);

// Fades in, waits, fades out, waits (out first when `fadeInFirst` is false), all but for ever.
engine::Action* createBlinkAnimationWithWait(float fadeSeconds, float waitSeconds, bool fadeInFirst);
// `times` times: to `first` opacity in half the period, then to `second` in the other half.
engine::Action* createAlphaBlinkAction(float period, unsigned times, float first, float second);
engine::Action* createAlphaBlinkForeverAction(float period, float first, float second);

// Debugging walks: a dictionary with its nested dictionaries and lists, and a node tree, one indentation step
// per level. Each line is formatted and discarded, like the other developer diagnostics of the game.
void dumpCCDictionary(const engine::ValueMap& dictionary);
void printCCNodeHierarchy(const engine::Node* node);

// A layer of `color` over the whole design screen.
engine::LayerColor* createFullViewSizeColorLayer(const engine::Color4B& color);

struct RichTextPart {
    std::string text;
    engine::Color3B color;
};
// A rich text of the parts in order, part i (from 1) tagged i, opaque, in the game font at `fontSize`.
engine::RichText* createRichText(const std::vector<RichTextPart>& parts, float fontSize);

} // namespace lib::extension::util
