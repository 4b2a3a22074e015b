/*
 * Lets screens look up layout widgets by name, fill or wire them and show dialogs without testing
 * each step themselves. Label and button calls both go through findWidgetBase, which logs a name
 * it cannot find, and then do nothing for it.
 */
#include "reversi/scene/SceneHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "platform/native/PreferenceSingleton.h"

namespace reversi::scene {

namespace {
// The largest signed 32-bit value, so no sibling can be given a higher order than a dialog.
constexpr int Z_ORDER_TOP = 0x7fffffff;
}

void playDecisionSound() { lib::extension::sound::SoundSingleton::PlaySE(SE_DECISION, false, false); }

engine::ui::Widget* findWidgetBase(engine::ui::Widget* root, const std::string& name) {
    engine::ui::Widget* found = root ? engine::ui::Helper::seekWidgetByName(root, name) : nullptr;
    if (!found) engine::log::missing("widget", name);
    return found;
}

void setLabelText(engine::ui::Widget* root, const std::string& name, const std::string& text) {
    // A widget that is neither kind of label is left unchanged.
    engine::ui::Widget* found = findWidgetBase(root, name);
    if (auto* label = dynamic_cast<engine::ui::Text*>(found))
        label->setText(text);
    else if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(found))
        bitmap->setText(text);
}

engine::ui::Button* wireButton(engine::ui::Widget* root, const std::string& name, engine::Callback<void()> onRelease) {
    auto* button = findWidget<engine::ui::Button>(root, name);
    if (!button) return nullptr;
    button->setTouchEnabled(true);
    // The listener keeps its own copy of the callback, so the caller's may go out of scope. Began,
    // moved and cancelled touches fall through without sound or action.
    button->addTouchEventListener([onRelease = std::move(onRelease)](engine::Ref*, engine::ui::E_TouchEventType type) {
        if (type != TOUCH_ENDED) return;
        playDecisionSound();
        onRelease();
    });
    return button;
}

void showDialog(engine::Node* dialog, engine::Node* parent) {
    if (!dialog) return;
    if (!parent) parent = engine::Director::instance().getRunningScene();
    if (!parent) return;
    parent->addChild(dialog, Z_ORDER_TOP);
}

engine::Size designScreenSize() {
    const auto& window = native::PreferenceSingleton::GetInstance()->window;
    // Both sides must be positive: 640 by 0, for instance, counts as not fixed and gives the
    // director's size.
    if (window.designWidth > 0 && window.designHeight > 0) return {window.designWidth, window.designHeight};
    return engine::Director::instance().getWinSize();
}

} // namespace reversi::scene
