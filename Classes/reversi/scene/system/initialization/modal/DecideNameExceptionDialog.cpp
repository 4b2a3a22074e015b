/*
 * Maps the server's error codes to the texts shown to the player, with textOf as the one table
 * that both the check and the display read.
 */
#include "reversi/scene/system/initialization/modal/DecideNameExceptionDialog.h"

namespace reversi::scene::system::initialization::modal {

namespace {
constexpr int CENTRE = 1;
} // namespace

DecideNameExceptionDialog* DecideNameExceptionDialog::create() {
    return engine::makeAutoreleased<DecideNameExceptionDialog>();
}

const char* DecideNameExceptionDialog::textOf(int code) {
    switch (code) {
    case ERROR_TOO_LONG: return "入力された文字列は長すぎます。";
    case ERROR_EMOJI: return "入力された文字列に絵文字が含まれています。";
    case ERROR_BANNED_WORD: return "入力された文字列にNGワードが含まれています。";
    case ERROR_INVALID_CHARACTER:
    case ERROR_BLANK: return "無効な文字が含まれています。\n入力し直してください。";
    default: return "";
    }
}

// Derived from the text, so a code added to textOf is recognised here too: 10150 has a text and
// gives true, 0 has none and gives false.
bool DecideNameExceptionDialog::isNameError(int code) { return *textOf(code) != '\0'; }

void DecideNameExceptionDialog::setText() { setContentText(textOf(errorCode_), CENTRE); }

} // namespace reversi::scene::system::initialization::modal
