#pragma once
// The list of the stage's gimmicks, with a "NEW" sign on those met for the first time; it needs no answer
// and leaves when its list closes.
#include "reversi/scene/battle/modal/BattleModal.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"

namespace engine {
class Scene;
}
namespace reversi::scene::common::dialog {
class DialogList;
}
namespace reversi::scene::battle {
class Reversi;
}

namespace reversi::scene::battle::modal {

class NewGimmick : public TouchSwallowingModal, public common::dialog::InterfaceDialogAnimationEventListener {
public:
    static constexpr const char* LIST_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_gimmick.json";
    static constexpr const char* ROW_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_gimmick_content.json";
    static constexpr float SLIDER_HEIGHT = 350;
    static constexpr float BOTTOM_MARGIN = 10;

    static NewGimmick* create();
    static engine::Scene* scene();
    // Whether a gimmick master loaded for the stage is met for the first time: the battle then shows the
    // list once.
    static bool hasNewAppearance();
    void prepare(Reversi* reversi) { reversiScene_ = reversi; }
    using TouchSwallowingModal::prepare;
    Reversi* getReversi() const { return reversiScene_; }
    common::dialog::DialogList* getGimmickList() const { return gimmickList_.get(); }

    void onEnter() override;
    void onCloseAnimationBegin(common::ModalBase* dialog) override;
    void onCloseAnimationFinish(common::ModalBase* dialog) override;
    const char* typeName() const override { return "battle::modal::NewGimmick"; }

    NewGimmick() = default;

protected:
    ~NewGimmick() override = default;

private:
    Reversi* reversiScene_ = nullptr;
    engine::RefPtr<common::dialog::DialogList> gimmickList_;
};

} // namespace reversi::scene::battle::modal
