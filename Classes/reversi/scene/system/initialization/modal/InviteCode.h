/*
 * Declares a layer that holds the entered code from the button press until the report to the
 * parent. The dialog's content is only observed, while the code is a copy of its own, so the
 * report does not depend on the text field still being there.
 */
#pragma once
// The layer in which a new player names the friend who invited them ("invite/commit"), or skips it.
#include <string>

#include "reversi/scene/AbstractBaseScene.h"

namespace engine::ui {
class Widget;
}

namespace reversi::scene::system::initialization::modal {

class InviteCode : public AbstractBaseScene {
public:
    // The message to the parent, of the same type after a sent code and after a skip; it has no
    // field that tells the two apart.
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create(const std::string& code);
        bool init(const std::string& code) {
            inviteCode = code;
            return true;
        }
        std::string inviteCode;

        CCNotificationData() = default;

    protected:
        ~CCNotificationData() override = default;
    };

    static constexpr const char* CATEGORY = "invite/commit";
    static constexpr const char* CONTENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_invite_code_input_content.json";
    static constexpr const char* DIALOG_TITLE = "招待コード入力";
    static constexpr const char* INPUT_NAME = "input_text";
    static constexpr const char* INVITE_NAME = "button_invite";
    static constexpr const char* SKIP_NAME = "button_no_invite";
    // Sent together with the code in the invite request.
    static constexpr int TUTORIAL_STEP_INVITED = 3;

    static InviteCode* create();
    static engine::Scene* scene();

    void onEnter() override;
    void createInputInviteCodeDialog();
    void onTouchInviteCodeButton();
    void onTouchInviteCodeSkipButton();
    void postInviteCode(const std::string& code);
    void postInviteCodeHttpCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void responseCallback(engine::Ref* payload) override;
    void createInvalidInviteCodeWargninDialog();
    // Nothing has to be reopened after an error, unlike in DecideName, so the callback only fills
    // the place that the error handling asks for.
    void callbackErrorDialogOk(engine::Node*, void*) {}
    void setInviteCode(const std::string& code) { inviteCode_ = code; }
    const std::string& getInviteCode() const { return inviteCode_; }

    const char* typeName() const override { return "InviteCode"; }

    InviteCode() = default;

protected:
    ~InviteCode() override = default;

private:
    void report();

    std::string inviteCode_;
    // Weak because the content belongs to the dialog; it has to be checked before use.
    engine::WeakPtr<engine::ui::Widget> content_;
};

} // namespace reversi::scene::system::initialization::modal
