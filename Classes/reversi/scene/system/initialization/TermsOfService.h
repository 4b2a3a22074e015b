#pragma once
// The terms of use, shown to a player who has not begun the tutorial: the terms page in the web view,
// agree (the first tutorial step is reported, then the title), disagree (a reminder, then the terms again)
// and the way to bring an account over from another device.
#include "lib/extension/web/WebViewDelegate.h"
#include "reversi/scene/AbstractTransitionFadeScene.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"

namespace engine::ui {
class Widget;
}

namespace reversi::scene::system::initialization {

class TermsOfService : public AbstractTransitionFadeScene,
                       public common::dialog::InterfaceDialogAnimationEventListener,
                       public lib::extension::web::WebViewDelegate {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_terms_of_service.json";
    static constexpr const char* CONTENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_terms_of_service_content.json";
    static constexpr const char* DIALOG_TITLE = "利用規約";
    static constexpr const char* TERMS_PAGE = "webview/agreement/detail";
    static constexpr const char* DIALOG_PLACE_NAME = "dummy_dialog";
    static constexpr const char* DEVICE_CHANGE_NAME = "button_model_change";
    static constexpr const char* TERMS_NAME = "button_terms_of_service";
    static constexpr const char* AGREE_NAME = "button_agree";
    static constexpr const char* DISAGREE_NAME = "button_disagree";
    static constexpr const char* DIALOG_NAME = "terms_dialog";
    static constexpr int32_t NOTIFICATION_ID = 1;
    static constexpr uint32_t FIRST_TUTORIAL_STEP = 1;

    static TermsOfService* create();
    static engine::Scene* scene();

    void onEnter() override;
    void onCustomTransitionFadeInFinish() override;
    void onCustomTransitionFadeOutFinish() override;
    void createTermsOfServiceDialog();

    void onTouchTermsOfServiceButton();
    void onTouchAgreeButton();
    void onTouchDisagreeButton();
    void onTouchModelChangeButton();
    void callbackAgreeWarningDialogOk(engine::Node* dialog, void* data);
    void onCloseAnimationBegin(common::ModalBase*) override {}
    void onCloseAnimationFinish(common::ModalBase* dialog) override;
    void onCCNotificationEvent(engine::Ref* payload) override;
    void keyBackClicked() override;
    void onFinishDialogOkButton();
    void onFinishDialogNgButton() {}

    bool onWebViewBeforeRequest(const char* scheme, const char* command) override;
    void onWebViewDidFailLoadWithError(int code) override;
    void onWebViewDidFinishLoad() override {}

    // Touches reach the screen's widgets and stop here.
    bool onTouchBegan(engine::Touch& touch) override;

    common::dialog::DialogList* getDialog() const { return dialog_.get(); }
    const char* typeName() const override { return "TermsOfService"; }

    TermsOfService() = default;

protected:
    ~TermsOfService() override = default;

private:
    engine::WeakPtr<common::dialog::DialogList> dialog_;
    engine::RefPtr<engine::ui::Widget> layout_;
};

} // namespace reversi::scene::system::initialization
