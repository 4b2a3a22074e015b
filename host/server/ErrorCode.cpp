#include "server/ErrorCode.h"

namespace server {

const char* describe(E_ErrorCode code) {
    switch (code) {
    case E_ErrorCode::None: return "";
    case E_ErrorCode::BadSignature: return "the request signature does not match";
    case E_ErrorCode::UnknownPlayer: return "no player has this identifier";
    case E_ErrorCode::NoSession: return "the player has no session; start first";
    case E_ErrorCode::MalformedBody: return "the request body is not a well-formed form";
    case E_ErrorCode::BodyTooLarge: return "the request body is too large";
    case E_ErrorCode::UnknownCall: return "no such call";
    case E_ErrorCode::BadParameter: return "a parameter is missing or not valid";
    case E_ErrorCode::ServerFault: return "the server failed; nothing was changed";
    }
    return "unknown error";
}

} // namespace server
