#pragma once
// Turns one dialog of the tutorial battle's script into the common dialog of its kind.
#include "reversi/scene/AbstractBaseScene.h"

namespace reversi::battle::tutorial {
struct TutorialDialogCondition;
}
namespace reversi::scene::common {
class ModalBase;
}

namespace reversi::scene::battle::modal {

class TutorialDialog {
public:
    enum E_Dialog_Kind : int { KIND_OK = 1, KIND_OK_CANCEL = 2, KIND_WIDE_OK_CANCEL = 3, KIND_LIST = 4 };
    using Selector = AbstractBaseScene::Selector;

    // The dialog of the entry's kind, not yet added to any node; null for a kind it does not know. Only
    // the one-button kind answers: its OK calls `okSelector` with the dialog and `data`. The cancel selector
    // is accepted for the callers' sake.
    static common::ModalBase* CreateTutorialDialog(const reversi::battle::tutorial::TutorialDialogCondition* condition,
                                                   Selector okSelector, Selector cancelSelector, void* data);
};

} // namespace reversi::scene::battle::modal
