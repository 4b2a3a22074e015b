#pragma once
// The stamina recovery: offers a full refill for one jewel, checks that stamina is short and a jewel is
// owned, asks once more, posts the refill and reloads the player until the record shows full stamina. The
// opener sets the parent notification id and adds the modal; without a jewel the opener is told (value 1)
// and offers the jewel shop. The modal removes itself when its last window closes.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "reversi/scene/common/ModalBase.h"

namespace reversi::scene::frame::contents::shop {

class Recovery : public common::ModalBase {
public:
    // What the opener is told: value NO_JEWEL when the player owns no jewel.
    class CCNotificationData : public engine::Ref {
    public:
        static constexpr int32_t NO_JEWEL = 1;
        static CCNotificationData* create(int32_t value);
        bool init(int32_t value) {
            value_ = value;
            return true;
        }
        int32_t getValue() const { return value_; }
        CCNotificationData() = default;

    protected:
        ~CCNotificationData() override = default;

    private:
        int32_t value_ = 0;
    };

    static constexpr const char* TITLE = "スタミナ全回復";
    static constexpr const char* CONTENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_present_content.json";
    static constexpr const char* JEWEL_ICON = "ui/SYS_UI/2015/icon_jewel.png";
    static constexpr const char* RECOVER_CATEGORY = "player/lifepoint/recover";
    static constexpr const char* RELOAD_CATEGORY = "player/tutorial/update";
    // Reloads after the refill before giving up: the counter may pass this once.
    static constexpr uint32_t MAX_POLLS = 10;

    static Recovery* create();
    bool init() override;

    // True when the stamina the header shows now is below the maximum.
    bool checkStamina() const;
    bool checkJewel() const;
    uint32_t getPollCount() const { return polls_; }

    void onEnter() override;
    void responseCallback(engine::Ref* payload) override;
    const char* typeName() const override { return "Recovery"; }

    Recovery() = default;

protected:
    ~Recovery() override = default;

private:
    void showOffer();
    void onTouchedPuchaseRecovery();
    void showConfirmation();
    void sendRecovery();
    void onRecoveryResponse(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void onErrorDialogClosed(engine::Node* dialog, void* data);
    void showCompleted();
    void showReloadFailed();
    void finish();

    uint32_t polls_ = 0;
    bool offered_ = false;
};

} // namespace reversi::scene::frame::contents::shop
