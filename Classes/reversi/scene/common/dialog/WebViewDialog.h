#pragma once
// A dialog around the platform web view showing the announcements page.
#include <string>

#include "engine/core/Callback.h"
#include "lib/extension/web/WebViewDelegate.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"

namespace reversi::scene::common::dialog {

class WebViewDialog : public ModalBase {
public:
    using Answer = engine::Callback<void()>;

    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_dialog_webview.json";
    static constexpr const char* PAGE = "webview/announce/list";

    static WebViewDialog* create();

    void show(const std::string& title, const std::string& closeLabel);
    // Makes room for a view of `size` and opens the page in it, its events going to `delegate`.
    void createContent(const engine::Size& size, lib::extension::web::WebViewDelegate* delegate);
    // The close button calls `callback` (which does not keep its target alive).
    void setCallback(Answer callback) { callback_ = callback.weakened(); }
    void setDontClose(bool dontClose) { dontClose_ = dontClose; }
    void setAnimationEventListener(InterfaceDialogAnimationEventListener* listener) { listener_ = listener; }

    void closeButtonTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onEndCloseAnimation() override;
    const char* typeName() const override { return "WebViewDialog"; }

    WebViewDialog() = default;

protected:
    ~WebViewDialog() override = default;

private:
    engine::ui::Widget* widget(const std::string& name) const;

    Answer callback_;
    engine::ui::Widget* panel_ = nullptr;
    InterfaceDialogAnimationEventListener* listener_ = nullptr;
    bool dontClose_ = false;
    bool closing_ = false;
};

} // namespace reversi::scene::common::dialog
