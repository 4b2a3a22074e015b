/*
 * Shows a titled window around a list, resizes that window with its content and closes it through
 * one path. show must run first, since it sets the panel in which the other methods look up their
 * widgets by name; until then most of them do nothing. Touching the close button or pressing the
 * back key ends in closeButtonTouchEventListener, which runs the callback, starts the shrinking
 * and tells the listener. When the shrinking is over, onEndCloseAnimation takes the dialog away.
 */
#include "reversi/scene/common/dialog/DialogList.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Scale.h"
#include "engine/actions/Sequence.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogLayout.h"

namespace reversi::scene::common::dialog {

namespace {
constexpr const char* LIST = "listview";

void moveBy(engine::Node* node, const engine::Vec2& delta) {
    if (node) node->setPosition(node->getPosition() + delta);
}
void growBy(engine::Node* node, const engine::Size& delta) {
    if (!node) return;
    const engine::Size size = node->getContentSize();
    node->setContentSize({size.width + delta.width, size.height + delta.height});
}
} // namespace

DialogList* DialogList::create() { return engine::makeAutoreleased<DialogList>(); }

engine::ui::Widget* DialogList::widget(const std::string& name) const {
    return panel_ ? findWidget(panel_, name) : nullptr;
}

// Null before show, and also once a widget that is no ListView has been swapped in, so adding
// items or setting the margin then does nothing.
engine::ui::ListView* DialogList::listView() const { return dynamic_cast<engine::ui::ListView*>(widget(LIST)); }

void DialogList::show(const std::string& title, bool animate) {
    ModalBase::show(animate);
    panel_ = DialogLayout::loadPanel(this, LAYOUT);
    setTouchPriority(DIALOG_TOUCH_PRIORITY);
    if (!panel_) return;
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget(DialogLayout::TITLE))) label->setText(title);
    if (engine::ui::Widget* close = widget(DialogLayout::CLOSE))
        close->addTouchEventListener(
            engine::ui::Widget::TouchEventListener::weak(this, &DialogList::closeButtonTouchEventListener));
    content_ = listView();
}

void DialogList::setUIListitem(engine::ui::Widget* item) {
    if (engine::ui::ListView* list = listView()) list->pushBackCustomItem(item);
}

void DialogList::setUIListitemMargin(float margin) {
    if (engine::ui::ListView* list = listView()) list->setItemsMargin(margin);
}

// From 400x300 to 500x360 the delta is (100, 60): frame and panel grow by it, title and close
// button move by it, and the frame moves by (50, 30) to stay in the middle of the panel.
void DialogList::setContentSize(const engine::Size& size) {
    engine::ui::Widget* list = widget(LIST);
    if (!list) {
        // Before the window exists this is the node's own size (the touch group sets it in init).
        ModalBase::setContentSize(size);
        return;
    }
    const engine::Size old = list->getContentSize();
    engine::Size delta{size.width - old.width, size.height - old.height};
    list->setContentSize(size);
    // A narrower list does not narrow the window. From 400 to 340 wide, the list moves 60 to the
    // right and the width delta becomes 0; the height delta still applies, even when negative.
    if (size.width < old.width) {
        moveBy(list, {old.width - size.width, 0});
        delta.width = 0;
    }
    growBy(widget(DialogLayout::FRAME), delta);
    growBy(panel_, delta);
    moveBy(widget(DialogLayout::CLOSE), {delta.width, delta.height});
    moveBy(widget(DialogLayout::TITLE), {delta.width, delta.height});
    moveBy(widget(DialogLayout::FRAME), {delta.width * 0.5f, delta.height * 0.5f});
    DialogLayout::centre(panel_);
}

void DialogList::swapContent(engine::ui::Widget* content) {
    engine::ui::Widget* list = widget(LIST);
    if (!list || !content) return;
    // Resizes the list that is still in place, so the window already fits when `content` takes
    // over. This can also move the list, which is why its position is read afterwards.
    setContentSize(content->getContentSize());
    engine::RefPtr<engine::ui::Widget> keep(list);
    const engine::Vec2 position = list->getPosition();
    if (!DialogLayout::replaceWidget(list, content)) return;
    // replaceWidget has given `content` the list's name, so later calls of setContentSize find and
    // resize it as they did the list.
    content->setName(content->getName().empty() ? LIST : content->getName());
    content->setAnchorPoint({0.5f, 0});
    content->setPosition(position);
    content_ = content;
}

// The position is that of the panel's middle. setContentSize and swapContent centre the panel
// again, so call this after them.
void DialogList::setWindowPosition(const engine::Vec2& position) {
    if (panel_) panel_->setPosition(position);
}

engine::Vec2 DialogList::getWindowPosition() const { return panel_ ? panel_->getPosition() : engine::Vec2{0, 0}; }

engine::Size DialogList::getWindowContentSize() const { return panel_ ? panel_->getContentSize() : engine::Size{}; }

void DialogList::setCloseButtonEnable(bool enabled) {
    if (engine::ui::Widget* close = widget(DialogLayout::CLOSE)) {
        close->setVisible(enabled);
        close->setEnabled(enabled);
        close->setTouchEnabled(enabled);
    }
}

void DialogList::closeButtonTouchEventListener(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != TOUCH_ENDED || closing_) return;
    engine::RefPtr<DialogList> alive(this);
    // Set before the callback runs, so that a touch or back key arriving from within it is turned
    // away.
    closing_ = true;
    // Moved to a local first, so a callback that calls setCallback does not destroy itself while
    // it runs.
    Answer callback = std::move(callback_);
    callback_ = nullptr;
    callback();
    runCloseAnimation();
    if (listener_) listener_->onCloseAnimationBegin(this);
    playDecisionSound();
}

void DialogList::runCloseAnimation() {
    // The whole dialog node shrinks, not just the panel, and the call that removes it comes only
    // after the 0.1 seconds of scaling.
    runAction(engine::Sequence::create(engine::ScaleTo::create(CLOSE_SECONDS, 0),
                                       engine::CallFunc::create(this, &DialogList::onEndCloseAnimation)));
}

void DialogList::keyBackClicked() {
    engine::ui::Widget* close = widget(DialogLayout::CLOSE);
    if (close && close->isVisible()) closeButtonTouchEventListener(close, TOUCH_ENDED);
}

void DialogList::onEndCloseAnimation() { DialogLayout::endClosing(this, listener_); }

} // namespace reversi::scene::common::dialog
