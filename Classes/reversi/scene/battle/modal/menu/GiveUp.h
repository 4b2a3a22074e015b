#pragma once
// Giving up from the menu: a first dialog, then a confirmation. Confirmed, it tells the battle at once
// (for the peers), plays the defeat and reports the give-up four seconds later.
#include <cstdint>

#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/modal/BattleModal.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"

namespace engine {
class Scene;
}

namespace reversi::scene::battle::modal::menu {

class GiveUp : public BattleModal, public common::dialog::InterfaceDialogAnimationEventListener {
public:
    static constexpr float FINISH_DELAY = 4.0f;
    // What the report says: confirmed, back from the first dialog, or that dialog closed otherwise.
    enum E_Giveup_Result : int32_t { CONFIRMED = 0, BACK = 1, CLOSED = 2 };
    enum E_Dialog_Phase : int { PHASE_FIRST = 0, PHASE_CONFIRMATION = 1 };

    class PrepareData : public scene::PrepareData {
    public:
        explicit PrepareData(const quest::data::stage::local::Stage& stage) : stageCopy(stage) {}
        quest::data::stage::local::Stage stageCopy;
    };

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        int32_t giveupResult = 0;

    protected:
        ~CCNotificationData() override = default;
    };

    static GiveUp* create();
    static engine::Scene* scene();
    // The id posted, without payload, the moment the give-up is confirmed.
    void setConfirmedNotificationId(int32_t id) { confirmedNotificationId_ = id; }

    void onEnter() override;
    void attachGiveupDialog();
    void attachGiveupConfirmationDialog();
    void onGiveupDialogOK();
    void onGiveupDialogCancel();
    void onGiveupConfirmationOK();
    void onGiveupConfirmationCancel();
    void giveupActionFinishSchedule(float dt);
    void onCloseAnimationBegin(common::ModalBase* dialog) override;
    void onCloseAnimationFinish(common::ModalBase* dialog) override;
    int getDialogPhase() const { return dialogPhase_; }
    const char* typeName() const override { return "battle::modal::menu::GiveUp"; }

    GiveUp() = default;

protected:
    ~GiveUp() override = default;

private:
    void reportAndLeave(int32_t result);

    int selectedButton_ = CLOSED;
    int dialogPhase_ = PHASE_FIRST;
    int32_t confirmedNotificationId_ = static_cast<int32_t>(E_CCNotification_Id::GiveUpConfirmed);
};

} // namespace reversi::scene::battle::modal::menu
