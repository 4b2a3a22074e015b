#pragma once
// What a screen hears of a dialog's closing: when its close animation begins and when it has finished
// (the dialog is then off its parent, still alive for the call).
namespace reversi::scene::common {
class ModalBase;
}

namespace reversi::scene::common::dialog {

class InterfaceDialogAnimationEventListener {
public:
    virtual ~InterfaceDialogAnimationEventListener() = default;
    virtual void onCloseAnimationBegin(ModalBase* dialog) = 0;
    virtual void onCloseAnimationFinish(ModalBase* dialog) = 0;
};

} // namespace reversi::scene::common::dialog
