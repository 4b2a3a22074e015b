/*
 * Frames the platform web view with a panel loaded from a layout and ties the view's closing to
 * the dialog's. show must run first, because it loads the panel that createContent resizes before
 * opening the page. A tap on the button runs the callback, closes the web view and starts the
 * animation, and onEndCloseAnimation finishes the closing through DialogLayout.
 */
#include "reversi/scene/common/dialog/WebViewDialog.h"

#include "engine/widgets/Text.h"
#include "lib/extension/web/WebViewManager.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogLayout.h"

namespace reversi::scene::common::dialog {

namespace {
constexpr const char* CLOSE_LABEL = "label_close";
constexpr const char* TITLE_IMAGE = "image_title";
} // namespace

WebViewDialog* WebViewDialog::create() { return engine::makeAutoreleased<WebViewDialog>(); }

engine::ui::Widget* WebViewDialog::widget(const std::string& name) const {
    return panel_ ? findWidget(panel_, name) : nullptr;
}

void WebViewDialog::show(const std::string& title, const std::string& closeLabel) {
    ModalBase::show(true);
    panel_ = DialogLayout::loadPanel(this, LAYOUT);
    setTouchPriority(DIALOG_TOUCH_PRIORITY);
    if (!panel_) return;
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget(DialogLayout::TITLE))) label->setText(title);
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget(CLOSE_LABEL))) label->setText(closeLabel);
    if (engine::ui::Widget* ok = widget(DialogLayout::OK))
        ok->addTouchEventListener(
            engine::ui::Widget::TouchEventListener::weak(this, &WebViewDialog::closeButtonTouchEventListener));
}

void WebViewDialog::createContent(const engine::Size& size, lib::extension::web::WebViewDelegate* delegate) {
    engine::ui::Widget* content = widget(DialogLayout::CONTENT);
    if (!content) return;
    // The difference may be negative: a view 500 high in place of a placeholder 400 high gives
    // 100, one 300 high gives -100. It is taken before the placeholder leaves its parent, which
    // may free it.
    const float d = size.height - content->getContentSize().height;
    content->removeFromParent();
    DialogLayout::growFrame(widget(DialogLayout::FRAME), d);
    DialogLayout::moveUp(widget(TITLE_IMAGE), d);
    DialogLayout::moveUp(widget(DialogLayout::TITLE), d);
    DialogLayout::growHeight(panel_, d);
    DialogLayout::centre(panel_);
    engine::Size area = size;
    platform::WebViewManager::GetInstance()->openURL(PAGE, delegate, &area);
}

void WebViewDialog::closeButtonTouchEventListener(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != TOUCH_ENDED || closing_) return;
    // The callback may release the dialog, and its members are still used below.
    engine::RefPtr<WebViewDialog> alive(this);
    callback_();
    // The flag is read after the callback, which can therefore still change it through
    // setDontClose. When it is set, closing_ stays false and the next tap runs the callback again.
    if (!dontClose_) {
        closing_ = true;
        platform::WebViewManager::GetInstance()->close();
        runCloseAnimation();
        if (listener_) listener_->onCloseAnimationBegin(this);
    }
    playDecisionSound();
}

void WebViewDialog::onEndCloseAnimation() { DialogLayout::endClosing(this, listener_); }

} // namespace reversi::scene::common::dialog
