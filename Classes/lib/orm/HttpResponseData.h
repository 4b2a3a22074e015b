#pragma once
// What the game-data manager makes of one finished answer: its kind, which decides what the screen does
// next, and the codes behind it.
#include <string>

namespace lib::orm {

// The kinds of answer, in no particular order of precedence.
enum class E_ResponseType : int {
    Usable = 0,
    BadSignature = 1,
    NoAnswer = 2,
    // A signed answer that could not be read: it does not unpack, is no map of tables, lacks the error
    // row or holds a row or table of the wrong form. The error dialogs treat it as fatal.
    Unreadable = 3,
    HttpError = 4,
    ServerError = 7,
    Maintenance = 8,
    NewAppVersion = 9,
    NewContentVersion = 10,
};

struct HttpResponseData {
    static constexpr int OK_STATUS = 200;
    static constexpr int NO_TRANSFER_CODE = -1;

    int type = static_cast<int>(E_ResponseType::Usable);
    int status = OK_STATUS;
    int errorCode = 0;
    int transferCode = NO_TRANSFER_CODE;
    std::string message;

    E_ResponseType kind() const { return static_cast<E_ResponseType>(type); }
};

} // namespace lib::orm
