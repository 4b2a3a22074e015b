#pragma once
// The base of the menu's list pages (help, treasures, sound): it reports `closeType` 0 under the parent id
// when its list has closed, and leaves with its children.
#include <cstdint>

#include "reversi/scene/battle/modal/BattleModal.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"

namespace reversi::scene::common::dialog {
class DialogList;
}

namespace reversi::scene::battle::modal::menu {

class MenuPage : public BattleModal, public common::dialog::InterfaceDialogAnimationEventListener {
public:
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        int32_t closeType = 0;

    protected:
        ~CCNotificationData() override = default;
    };

    // Shrinks a list's title until it clears the close button.
    static void fitTitle(common::dialog::DialogList* list);

    void onCloseAnimationBegin(common::ModalBase* dialog) override;
    void onCloseAnimationFinish(common::ModalBase* dialog) override;
    void onExit() override;
    const char* typeName() const override { return "battle::modal::menu::MenuPage"; }

protected:
    ~MenuPage() override = default;
};

} // namespace reversi::scene::battle::modal::menu
