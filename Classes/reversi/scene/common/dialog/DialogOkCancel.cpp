/*
 * Asks a question with two buttons and gives the answer through one of two callbacks. Both forms
 * of show lead to wireButtons, which loads the panel, fills in the texts and connects the buttons;
 * content can be set only after that. Touches and the back key meet in press, and the dialog's own
 * touch flag doubles as the mark that it has answered. press then starts the shrinking, at the end
 * of which the dialog is removed and the listener told.
 */
#include "reversi/scene/common/dialog/DialogOkCancel.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Scale.h"
#include "engine/actions/Sequence.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogLayout.h"

namespace reversi::scene::common::dialog {

namespace {
constexpr uint8_t OPAQUE = 255;

void setText(engine::ui::Widget* widget, const std::string& text) {
    // The cast gives null for a missing widget as well as for one that is no Text, so a layout
    // without this label is skipped.
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget)) label->setText(text);
}
} // namespace

DialogOkCancel* DialogOkCancel::create() { return engine::makeAutoreleased<DialogOkCancel>(); }

bool DialogOkCancel::init() { return ModalBase::init(); }

engine::ui::Widget* DialogOkCancel::widget(const std::string& name) const {
    return panel_ ? findWidget(panel_, name) : nullptr;
}

void DialogOkCancel::show(const std::string& title, const std::string& okLabel, const std::string& cancelLabel) {
    wireButtons(title.empty() ? UNSET_TITLE : title, okLabel, cancelLabel);
    DialogLayout::centre(panel_);
}

void DialogOkCancel::show(const std::string& okLabel, const std::string& cancelLabel) {
    // Goes through the virtual three-argument show, so a derived class that overrides that one
    // covers both forms.
    show("", okLabel, cancelLabel);
}

void DialogOkCancel::wireButtons(const std::string& title, const std::string& okLabel, const std::string& cancelLabel) {
    ModalBase::show(true);
    // layoutPath is virtual: a derived class can supply another window, as long as its widgets
    // carry the same names.
    panel_ = DialogLayout::loadPanel(this, layoutPath());
    setTouchPriority(DIALOG_TOUCH_PRIORITY);
    if (!panel_) return;
    setText(widget(DialogLayout::TITLE), title);
    setText(widget(DialogLayout::OK_LABEL), okLabel);
    setText(widget(DialogLayout::CANCEL_LABEL), cancelLabel);
    if (engine::ui::Widget* ok = widget(DialogLayout::OK))
        ok->addTouchEventListener(
            engine::ui::Widget::TouchEventListener::weak(this, &DialogOkCancel::okButtonTouchEventListener));
    if (engine::ui::Widget* cancel = widget(DialogLayout::CANCEL))
        cancel->addTouchEventListener(
            engine::ui::Widget::TouchEventListener::weak(this, &DialogOkCancel::cancelButtonTouchEventListener));
}

void DialogOkCancel::setContentText(const std::string& text, int alignment) {
    DialogLayout::placeContentText(this, panel_, text, alignment, false);
}

void DialogOkCancel::setContent(engine::ui::Widget* replacement) {
    engine::ui::Widget* old = widget(DialogLayout::CONTENT);
    // Keeps the old content alive after it is taken off its parent, because its height is still
    // needed for the difference.
    engine::RefPtr<engine::ui::Widget> keep(old);
    if (!DialogLayout::replaceWidget(old, replacement)) return;
    const float d = replacement->getContentSize().height - old->getContentSize().height;
    // Lower content does not shrink the window. The panel needs no new centring, since it grows
    // around its middle.
    if (d > 0) {
        DialogLayout::growFrame(widget(DialogLayout::FRAME), d);
        DialogLayout::moveUp(widget(DialogLayout::TITLE), d);
        DialogLayout::growHeight(panel_, d);
    }
}

engine::ui::Widget* DialogOkCancel::getContent() const { return widget(DialogLayout::CONTENT); }

void DialogOkCancel::setCancelButtonTouchEnabled(bool enabled) {
    engine::ui::Widget* cancel = widget(DialogLayout::CANCEL);
    if (!cancel) return;
    cancel->setTouchEnabled(enabled);
    // The dimmed button has an opacity of 128 out of 255, about half. Only the button changes; the
    // touch flag of the dialog is left alone.
    cancel->setOpacity(enabled ? OPAQUE : DIMMED_OPACITY);
}

void DialogOkCancel::press(Answer& callback, bool tellListener) {
    engine::RefPtr<DialogOkCancel> alive(this);
    // Turned off before the callback, so a second press from within it is refused. Nothing here
    // turns touches on again, so a dialog that stays open needs that done from outside.
    setTouchEnabled(false);
    // A copy is called, so the callback may set a new one in the member without destroying the one
    // that is running.
    Answer answer = callback;
    answer();
    // Read after the callback, which can therefore still change the flag through setCloseOnPress.
    if (closeOnPress_) runCloseAnimation();
    if (tellListener && listener_) listener_->onCloseAnimationBegin(this);
    playDecisionSound();
}

void DialogOkCancel::okButtonTouchEventListener(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != TOUCH_ENDED || !isTouchEnabled()) return;
    press(okCallback_, true);
}

void DialogOkCancel::cancelButtonTouchEventListener(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != TOUCH_ENDED || !isTouchEnabled()) return;
    // For cancel, the listener hears only the end of the closing, not its beginning; the back key
    // does the same.
    press(cancelCallback_, false);
}

void DialogOkCancel::runCloseAnimation() {
    runAction(engine::Sequence::create(engine::ScaleTo::create(CLOSE_SECONDS, 0),
                                       engine::CallFunc::create(this, &DialogOkCancel::onEndCloseAnimation)));
}

// Widgets get the touch first, then a swallowing dialog claims whatever is left. Otherwise the
// dialog claims only touches on its panel: one centred at (320, 480) and 400x300 in size covers x
// from 120 to 520 and y from 330 to 630.
bool DialogOkCancel::onTouchBegan(engine::Touch& touch) {
    if (TouchGroup::onTouchBegan(touch)) return true;
    if (isSwallowTouches()) return true;
    if (!panel_) return false;
    const engine::Vec2 centre = panel_->getWorldPosition();
    const engine::Size size = panel_->getContentSize();
    const engine::Rect box{{centre.x - size.width * 0.5f, centre.y - size.height * 0.5f}, size};
    return box.contains(touch.getLocation());
}

void DialogOkCancel::keyBackClicked() {
    // A dialog that has answered takes no more touches, nor the back key.
    if (!isTouchEnabled()) return;
    press(cancelCallback_, false);
}

void DialogOkCancel::onEndCloseAnimation() { DialogLayout::endClosing(this, listener_); }

} // namespace reversi::scene::common::dialog
