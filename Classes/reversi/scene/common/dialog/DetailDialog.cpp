/*
 * Shows a long text in a window fitted to it, with a single button to answer. show builds the
 * window from its layout and must come before setContentText, which looks up the widgets to
 * resize. The button and the back key share one handler that answers, then closes.
 */
#include "reversi/scene/common/dialog/DetailDialog.h"

#include "engine/text/Label.h"
#include "engine/widgets/Text.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogLayout.h"

namespace reversi::scene::common::dialog {

DetailDialog* DetailDialog::create() { return engine::makeAutoreleased<DetailDialog>(); }

void DetailDialog::show(const std::string& title, const std::string&) {
    ModalBase::show(true);
    if (!buildWindow(LAYOUT)) return;
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget(DialogLayout::TITLE))) label->setText(title);
}

void DetailDialog::setContentText(const std::string& text, int alignment) {
    engine::ui::Widget* content = widget(DialogLayout::CONTENT);
    if (!content) return;
    engine::Label* label = DialogLayout::createContentLabel(text, content->getContentSize().width, alignment);
    if (!label) return;
    // The difference is signed: a 300 high text in a 200 high content area gives 100, a 120 high
    // one gives -80, and the same amount goes to the frame, title, button and panel.
    const float d = label->getContentSize().height - content->getContentSize().height;
    DialogLayout::growFrame(widget(DialogLayout::FRAME), d);
    engine::ui::Widget* title = widget(DialogLayout::TITLE);
    DialogLayout::moveUp(title, d);
    DialogLayout::moveUp(widget(DialogLayout::OK), d);
    DialogLayout::growHeight(panel_, d);
    if (engine::ui::Widget* ok = widget(DialogLayout::OK)) {
        // One step above the title, so that the button is not covered by it.
        if (title && ok->getParent()) ok->getParent()->reorderChild(ok, title->getLocalZOrder() + 1);
        ok->setTag(TAG_OK);
        ok->addTouchEventListener(
            engine::ui::Widget::TouchEventListener::weak(this, &DetailDialog::closeButtonTouchEventListener));
    }
    placeContentLabel(label, 0.5f);
}

void DetailDialog::closeButtonTouchEventListener(engine::Ref*, engine::ui::E_TouchEventType type) {
    // Once closing has begun, further presses are ignored, so the dialog does not answer again.
    if (type != TOUCH_ENDED || closing_) return;
    // Answering may drop the last other reference to the dialog, and its members are still used
    // afterwards.
    engine::RefPtr<DetailDialog> alive(this);
    answer();
    if (!dontClose_) beginClosing();
    playDecisionSound();
}

void DetailDialog::keyBackClicked() { closeButtonTouchEventListener(widget(DialogLayout::OK), TOUCH_ENDED); }

} // namespace reversi::scene::common::dialog
