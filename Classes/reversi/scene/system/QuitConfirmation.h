#pragma once
// The question the back key asks on the first screens: whether to end the application.
#include "reversi/scene/common/dialog/DialogOkCancel.h"

namespace reversi::scene::system {

class QuitConfirmation {
public:
    static constexpr const char* TITLE = "確認";
    static constexpr const char* TEXT = "アプリを終了します。\nよろしいですか？";

    // Shows the question on `parent`; "はい" runs `onYes`, "いいえ" `onNo`.
    static common::dialog::DialogOkCancel* show(engine::Node* parent,
                                                common::dialog::InterfaceDialogAnimationEventListener* listener,
                                                common::dialog::DialogOkCancel::Answer onYes,
                                                common::dialog::DialogOkCancel::Answer onNo);
};

} // namespace reversi::scene::system
