/*
 * Runs a dialog with one answer button, from building the window to closing it. show loads the
 * panel and hangs one touch listener on both buttons; the content methods look widgets up by name
 * in that panel, so they have to follow show and do nothing without it. A finished touch or the
 * back key goes to closeButtonTouchEventListener, which answers for OK alone and then begins
 * closing. `closing_` blocks further presses from then on, while `dontClose_` lets the window stay
 * open after an answer.
 */
#include "reversi/scene/common/dialog/DialogOK.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogLayout.h"

namespace reversi::scene::common::dialog {

DialogOK* DialogOK::create() { return engine::makeAutoreleased<DialogOK>(); }

bool DialogOK::init() { return ModalBase::init(); }

// The touch priority is set even when the panel is missing. `panel_` is then null, widget() finds
// nothing, and the other methods fall through.
bool DialogOK::buildWindow(const std::string& layoutPath) {
    panel_ = DialogLayout::loadPanel(this, layoutPath);
    setTouchPriority(DIALOG_TOUCH_PRIORITY);
    return panel_ != nullptr;
}

engine::ui::Widget* DialogOK::widget(const std::string& name) const {
    return panel_ ? findWidget(panel_, name) : nullptr;
}

void DialogOK::show(const std::string& title, const std::string& buttonLabel, bool withCloseButton) {
    ModalBase::show(true);
    if (!buildWindow(LAYOUT)) return;
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget(DialogLayout::TITLE))) label->setText(title);
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget(DialogLayout::OK_LABEL))) label->setText(buttonLabel);
    const auto listener = engine::ui::Widget::TouchEventListener::weak(this, &DialogOK::closeButtonTouchEventListener);
    if (engine::ui::Widget* ok = widget(DialogLayout::OK)) {
        // Both buttons share one listener, and the tag is how it tells them apart.
        ok->setTag(TAG_OK);
        ok->addTouchEventListener(listener);
    }
    if (engine::ui::Widget* close = widget(DialogLayout::CLOSE)) {
        close->setTag(TAG_CLOSE);
        close->addTouchEventListener(listener);
        close->setVisible(withCloseButton);
        close->setTouchEnabled(withCloseButton);
    }
}

void DialogOK::placeContentLabel(engine::Node* label, float anchorY) {
    engine::ui::Widget* content = widget(DialogLayout::CONTENT);
    if (!label || !content || !panel_) return;
    label->setAnchorPoint({0, anchorY});
    // x comes from the left edge of the content area, y from the panel's position, which is its
    // middle. With anchorY 0.5 the label is therefore centred on the window whatever its height.
    label->setPosition(content->convertToWorldSpace({0, 0}).x, panel_->getPositionY());
    addChild(label);
}

void DialogOK::setContentText(const std::string& text, int alignment) {
    engine::ui::Widget* content = widget(DialogLayout::CONTENT);
    if (!content) return;
    engine::Label* label = DialogLayout::createContentLabel(text, content->getContentSize().width, alignment);
    if (!label) return;
    // Over an area 80 high, a text of 60 counts as 100 and the window grows by 20; a text of 180
    // makes it grow by 100.
    const float height = std::max(label->getContentSize().height, MIN_TEXT_HEIGHT);
    const float d = height - content->getContentSize().height;
    DialogLayout::growFrame(widget(DialogLayout::FRAME), d);
    DialogLayout::moveUp(widget(DialogLayout::TITLE), d);
    DialogLayout::moveUp(widget(DialogLayout::CLOSE), d);
    DialogLayout::growHeight(panel_, d);
    placeContentLabel(label, 0.5f);
}

void DialogOK::setContent(engine::ui::Widget* replacement) {
    engine::ui::Widget* old = widget(DialogLayout::CONTENT);
    // The height of `old` is read after it has left its parent, so it must be kept alive beyond
    // replaceWidget.
    engine::RefPtr<engine::ui::Widget> keep(old);
    if (!DialogLayout::replaceWidget(old, replacement)) return;
    const float d = replacement->getContentSize().height - old->getContentSize().height;
    // The window only grows here. A replacement lower than the old content leaves frame, title and
    // panel as they are.
    if (d > 0) {
        DialogLayout::growFrame(widget(DialogLayout::FRAME), d);
        DialogLayout::moveUp(widget(DialogLayout::TITLE), d);
        DialogLayout::moveUp(widget(DialogLayout::CLOSE), d);
        DialogLayout::growHeight(panel_, d);
    }
    DialogLayout::centre(panel_);
}

engine::ui::Widget* DialogOK::getContent() const { return widget(DialogLayout::CONTENT); }

void DialogOK::replaceContentText(const std::string& text, const std::string& labelName, int alignment) {
    auto* old = dynamic_cast<engine::ui::Text*>(widget(labelName));
    engine::ui::Widget* content = widget(DialogLayout::CONTENT);
    if (!old || !content) return;
    old->setFontName(native::PreferenceSingleton::GAME_FONT_NAME);
    old->setFontSize(DialogLayout::CONTENT_FONT_SIZE);
    old->setText(text);
    // The hidden old text still serves as the position mark: from y 100 it goes to 124, and the
    // new label hangs down from there by its top left corner.
    DialogLayout::moveUp(old, DialogLayout::CONTENT_FONT_SIZE);
    old->setVisible(false);
    engine::Label* label = DialogLayout::createContentLabel(text, content->getContentSize().width, alignment);
    if (!label) return;
    // Replaces the open height with a fixed box, so the length of the text does not change the
    // label's size.
    label->setDimensions({content->getContentSize().width, REPLACED_TEXT_HEIGHT});
    label->setAnchorPoint({0, 1});
    // The position is copied unconverted into the content area, so the named text should be a
    // direct child of that area for the two to line up.
    label->setPosition(old->getPosition());
    content->addChild(label, REPLACED_TEXT_Z);
}

void DialogOK::setWindowImage(const std::string& path) {
    auto* frame = dynamic_cast<engine::ui::ImageView*>(widget(DialogLayout::FRAME));
    if (!frame || !panel_) return;
    // Without nine-patch scaling the renderer reports the picture's own size, which then becomes
    // the size of frame and panel.
    frame->setScale9Enabled(false);
    frame->loadTexture(path);
    const engine::Size picture =
        frame->getVirtualRenderer() ? frame->getVirtualRenderer()->getContentSize() : frame->getContentSize();
    frame->setContentSize(picture);
    // Must be taken before the panel gets its new size. A panel 400 high and a picture of 500 give
    // 50, so OK and close move up by 50; a lower picture moves them down.
    const float halfChange = (picture.height - panel_->getContentSize().height) * 0.5f;
    panel_->setContentSize(picture);
    frame->setPosition(picture.width * 0.5f, picture.height * 0.5f);
    DialogLayout::moveUp(widget(DialogLayout::OK), halfChange);
    DialogLayout::moveUp(widget(DialogLayout::CLOSE), halfChange);
    DialogLayout::centre(panel_);
}

void DialogOK::setTitleEnabled(bool enabled) {
    if (engine::ui::Widget* title = widget(DialogLayout::TITLE)) title->setVisible(enabled);
}

// `data` is kept as a bare pointer and handed back on OK. The dialog never frees it, so it has to
// stay valid until then.
void DialogOK::setCallback(Selector callback, void* data) {
    callback_ = std::move(callback);
    data_ = data;
}

void DialogOK::answer() {
    Selector callback = std::move(callback_);
    // Cleared before the call, so a callback that sets a new one keeps it. A dialog that stays
    // open needs a new callback for its next OK.
    callback_ = nullptr;
    callback(this, data_);
}

void DialogOK::beginClosing() {
    if (closing_) return;
    closing_ = true;
    runCloseAnimation();
    if (listener_) listener_->onCloseAnimationBegin(this);
}

void DialogOK::closeButtonTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    if (type != TOUCH_ENDED || closing_) return;
    // The callback or the listener may give up the last outside reference to the dialog, while its
    // members are still used below.
    engine::RefPtr<DialogOK> alive(this);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node && node->getTag() == TAG_OK) answer();
    // Read after the answer, so the callback itself can decide through setDontClose whether the
    // window stays.
    if (!dontClose_) beginClosing();
    playDecisionSound();
}

void DialogOK::keyBackClicked() {
    engine::ui::Widget* close = widget(DialogLayout::CLOSE);
    engine::ui::Widget* ok = widget(DialogLayout::OK);
    if (close && close->isVisible()) {
        // Passing the button as sender carries its tag along, so the back key takes the same path
        // as a touch, with the same guard.
        closeButtonTouchEventListener(close, TOUCH_ENDED);
    } else if (ok) {
        closeButtonTouchEventListener(ok, TOUCH_ENDED);
    }
}

void DialogOK::onEndCloseAnimation() { DialogLayout::endClosing(this, listener_); }

} // namespace reversi::scene::common::dialog
