#pragma once
// What every screen repeats, in one place: find a widget of a loaded layout by name, wire a button that
// plays the decision sound, put a dialog on top of a screen.
#include <string>

#include "engine/core/Callback.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"

namespace engine {
class Node;
}

namespace reversi::scene {

// The sound of every dialog and menu button.
inline constexpr const char* SE_DECISION = "sound/se/decision";
// Buttons act on the end of a touch that stayed on them.
inline constexpr auto TOUCH_ENDED = engine::ui::E_TouchEventType::Ended;

// Plays the decision sound from the packaged assets.
void playDecisionSound();

// The first widget named `name` in the tree of `root` (the root included), as `T`; null, and logged as a
// missing widget, when there is none of that type.
engine::ui::Widget* findWidgetBase(engine::ui::Widget* root, const std::string& name);
template <class T = engine::ui::Widget>
T* findWidget(engine::ui::Widget* root, const std::string& name) {
    return dynamic_cast<T*>(findWidgetBase(root, name));
}

// Shows `text` in the label `name` below `root`, a text or a bitmap-font label; logged when it is missing.
void setLabelText(engine::ui::Widget* root, const std::string& name, const std::string& text);

// The button `name` below `root`, set to call `onRelease` at the end of a touch, after the decision sound;
// null (logged) when the layout lacks it.
engine::ui::Button* wireButton(engine::ui::Widget* root, const std::string& name, engine::Callback<void()> onRelease);
template <class T, class Base>
engine::ui::Button* wireButton(engine::ui::Widget* root, const std::string& name, T* target, void (Base::*method)()) {
    return wireButton(root, name, engine::Callback<void()>::weak(target, method));
}

// Adds a shown dialog over everything of `parent` (the running scene when null).
void showDialog(engine::Node* dialog, engine::Node* parent = nullptr);

// The design screen's size as fixed at launch (the director's when none was fixed).
engine::Size designScreenSize();

} // namespace reversi::scene
