#pragma once
// Moves an existing account to this device: the player types the user id and the transfer code from the
// old device, the server hands over the account ("terminal/postcode"), and the game starts again from the
// splash as that player.
#include "engine/widgets/EditBox.h"
#include "reversi/scene/AbstractTransitionFadeScene.h"

namespace engine {
class EditBox;
namespace ui {
class Widget;
}
} // namespace engine

namespace reversi::scene::system::initialization {

class ChangeDevice : public AbstractTransitionFadeScene {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_preference_change_terminal.json";
    static constexpr const char* CATEGORY = "terminal/postcode";
    static constexpr const char* USER_ID_FIELD = "text_user_id";
    static constexpr const char* CODE_FIELD = "text_terminal_id";
    static constexpr const char* USER_ID_BOX = "edit_user_id";
    static constexpr const char* CODE_BOX = "edit_terminal_id";
    static constexpr const char* BACK_NAME = "button_back";
    static constexpr const char* OK_NAME = "button_ok";
    static constexpr const char* TITLE_NAME = "image_title";
    static constexpr const char* DIALOG_NAME = "image_dialog";
    static constexpr const char* USER_ID_PATTERN = "[0-9]{9}";
    static constexpr const char* CODE_PATTERN = "[0-9a-zA-Z]{10}";
    static constexpr int USER_ID_LENGTH = 9;
    static constexpr int CODE_LENGTH = 10;
    static constexpr int EDIT_BOX_TOUCH_PRIORITY = -1;
    // The server's codes for a user id and code that do not match an account.
    static constexpr int ERROR_NO_ACCOUNT = 10170;
    static constexpr int ERROR_WRONG_CODE = 10178;
    static constexpr int ERROR_CODE_EXPIRED = 10182;

    static ChangeDevice* create();
    static engine::Scene* scene();

    void onCustomTransitionFadeInFinish() override;
    void onExit() override;
    void keyBackClicked() override;

    void onTouchBackButton();
    void onTouchOkButton();
    void postChangeDeviceHttpCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void responseCallback(engine::Ref* payload) override;
    void onTouchDialogOkButton(engine::Node* dialog, void* data);

    const char* typeName() const override { return "ChangeDevice"; }

    ChangeDevice() = default;

protected:
    ~ChangeDevice() override = default;

private:
    // An edit box over the layout's text field `fieldName`, which stops taking input.
    engine::EditBox* coverField(const char* fieldName, const char* boxName, int maxLength, bool digitsOnly);
    void showDialog(const char* title, const char* text, Selector onOk = nullptr);

    engine::RefPtr<engine::ui::Widget> layout_;
    engine::RefPtr<engine::EditBox> userId_;
    engine::RefPtr<engine::EditBox> code_;
};

} // namespace reversi::scene::system::initialization
