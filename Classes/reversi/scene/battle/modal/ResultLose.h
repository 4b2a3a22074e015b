#pragma once
// The defeat: the lose banner and music, then the offer of a continue paid in jewels. The player may give up
// (after a confirmation), continue (the server spends the jewels) or, lacking jewels, buy some and come back
// to the offer. A multiplayer guest only sees the banner.
#include <cstdint>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "reversi/scene/battle/modal/BattleModal.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"

namespace engine {
class Scene;
}

namespace reversi::scene::battle {
class Reversi;
}

namespace reversi::scene::battle::modal {

class ResultLose : public BattleModal, public common::dialog::InterfaceDialogAnimationEventListener {
public:
    static constexpr float DIALOG_DELAY = 1.4f;
    static constexpr float GIVE_UP_DELAY = 2.0f;
    static constexpr const char* RESPAWN_CATEGORY = "quest/stage/respawn";
    // The server's answer when the player has too few jewels for a continue.
    static constexpr int ERROR_CODE_JEWEL_SHORTAGE = 10107;

    enum E_Chose : int32_t { CONTINUE = 0, GIVE_UP = 1 };
    // The last dialog's answer: OK, cancel, or nothing yet.
    enum E_Selected : int { SELECTED_OK = 0, SELECTED_CANCEL = 1, SELECTED_NONE = 2 };
    enum E_Dialog_Phase : int { PHASE_CONTINUE = 0, PHASE_CONFIRMATION = 1 };

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        int32_t loseResult = 0;

    protected:
        ~CCNotificationData() override = default;
    };

    static ResultLose* create();
    static engine::Scene* scene();
    void setReversi(const Reversi* reversi) { reversiScene_ = reversi; }

    void onEnter() override;
    void doProduction();
    // The continue offer, with the jewels read anew.
    void showDialog();
    void attachGiveupConfirmationDialog();
    void onTouchOkButton();
    void onTouchCancelButton();
    void onGiveupConfirmationOK();
    void onGiveupConfirmationCancel();
    void cancelNotificationSchedule(float dt);
    void onHttpCallbackRespawn(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void responseCallback(engine::Ref* payload) override;
    void errorDialogCallback() override;
    // The jewel shop over the battle, for the age section chosen; closing it offers the continue again.
    void callbackDispJewelShop(int ageSection);

    void onCloseAnimationBegin(common::ModalBase* dialog) override;
    void onCloseAnimationFinish(common::ModalBase* dialog) override;

    int getSelectedButton() const { return selectedButton_; }
    int getDialogPhase() const { return dialogPhase_; }
    const char* typeName() const override { return "battle::modal::ResultLose"; }

    ResultLose() = default;

protected:
    ~ResultLose() override = default;

private:
    void onDialogDelay(float dt);
    void showJewelShortage();
    void sendRespawn();
    void onErrorDialogOk(engine::Node* dialog, void* data);
    // Posts the result to the battle and leaves.
    void report(int32_t result);

    const Reversi* reversiScene_ = nullptr;
    int selectedButton_ = SELECTED_NONE;
    int dialogPhase_ = PHASE_CONTINUE;
};

} // namespace reversi::scene::battle::modal
