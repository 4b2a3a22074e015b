#pragma once
// The dialog that tells why the server refused a name; the opener sets the code, then the text.
#include "reversi/scene/common/dialog/DialogOK.h"

namespace reversi::scene::system::initialization::modal {

class DecideNameExceptionDialog : public common::dialog::DialogOK {
public:
    static constexpr int ERROR_TOO_LONG = 10148;
    static constexpr int ERROR_EMOJI = 10149;
    static constexpr int ERROR_BANNED_WORD = 10150;
    static constexpr int ERROR_INVALID_CHARACTER = 10198;
    static constexpr int ERROR_BLANK = 10204;

    static DecideNameExceptionDialog* create();

    void setErrorCode(int code) { errorCode_ = code; }
    int getErrorCode() const { return errorCode_; }
    // The code's text, centred; empty for a code the game does not know.
    void setText();
    // Whether the code is one of the refusals this dialog explains.
    static bool isNameError(int code);
    static const char* textOf(int code);

    const char* typeName() const override { return "DecideNameExceptionDialog"; }

    DecideNameExceptionDialog() = default;

protected:
    ~DecideNameExceptionDialog() override = default;

private:
    int errorCode_ = 0;
};

} // namespace reversi::scene::system::initialization::modal
