/*
 * Builds a yes/no dialog, hands it the caller's answers and attaches it to the given parent,
 * returning it for further use.
 */
#include "reversi/scene/system/QuitConfirmation.h"

#include "reversi/scene/SceneHelper.h"

namespace reversi::scene::system {

namespace {
constexpr int CENTRE = 1;
} // namespace

common::dialog::DialogOkCancel* QuitConfirmation::show(engine::Node* parent,
                                                       common::dialog::InterfaceDialogAnimationEventListener* listener,
                                                       common::dialog::DialogOkCancel::Answer onYes,
                                                       common::dialog::DialogOkCancel::Answer onNo) {
    auto* dialog = common::dialog::DialogOkCancel::create();
    dialog->show(TITLE, "はい", "いいえ");
    dialog->setContentText(TEXT, CENTRE);
    // The listener is optional; null leaves the dialog without one.
    if (listener) dialog->setAnimationEventListener(listener);
    dialog->setOkCallback(std::move(onYes));
    dialog->setCancelCallback(std::move(onNo));
    // Shown last, when the text and both answers are already in place.
    showDialog(dialog, parent);
    return dialog;
}

} // namespace reversi::scene::system
