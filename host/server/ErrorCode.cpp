/*
 * Maps an error code to a fixed English text for the developer with a single switch and no state.
 * CallError takes the text as its exception message, and addExceptionInfo sends it beside the
 * code's number. A new code needs a case here as well as its value in the enum.
 */
#include "server/ErrorCode.h"

namespace server {

// The result points at a string literal, so it is never null, stays valid for the whole run and
// must not be freed.
const char* describe(E_ErrorCode code) {
    switch (code) {
    case E_ErrorCode::None: return "";
    case E_ErrorCode::NotEnoughJewels: return "the player has too few jewels";
    case E_ErrorCode::BadReceipt: return "the store receipt is not signed by the store or names no product";
    case E_ErrorCode::ReceiptAlreadyGranted: return "the store receipt has been granted already";
    case E_ErrorCode::BadSignature: return "the request signature does not match";
    case E_ErrorCode::UnknownPlayer: return "no player has this identifier";
    case E_ErrorCode::NoSession: return "the player has no session; start first";
    case E_ErrorCode::MalformedBody: return "the request body is not a well-formed form";
    case E_ErrorCode::BodyTooLarge: return "the request body is too large";
    case E_ErrorCode::UnknownCall: return "no such call";
    case E_ErrorCode::BadParameter: return "a parameter is missing or not valid";
    case E_ErrorCode::ServerFault: return "the server failed; nothing was changed";
    // respawn refuses with this code, 10107, while NotEnoughJewels is 10105. The wording is close,
    // but the client finds its own text by the number, so the two are not interchangeable.
    case E_ErrorCode::JewelShortage: return "too few jewels";
    case E_ErrorCode::NameTooLong: return "the name is longer than ten characters";
    case E_ErrorCode::NameHasEmoji: return "the name holds a picture character";
    case E_ErrorCode::NameHasBannedWord: return "the name holds a word that may not be used";
    case E_ErrorCode::TransferUnknownAccount: return "no account has this user id";
    case E_ErrorCode::AccountMoved: return "this account has moved to another device";
    case E_ErrorCode::TransferWrongCode: return "the transfer code does not match";
    case E_ErrorCode::TransferCodeExpired: return "the transfer code has expired";
    case E_ErrorCode::NameHasControlCharacter: return "the name holds a character that is not text";
    case E_ErrorCode::NameIsBlank: return "the name holds nothing but spaces";
    case E_ErrorCode::RoomNotFound: return "no open room has this id";
    case E_ErrorCode::RoomFull: return "the room holds four players already";
    case E_ErrorCode::RoomLocked: return "the room is starting its stage";
    case E_ErrorCode::RoomAlreadyEntered: return "the player is in a room already";
    case E_ErrorCode::PartnerListFull: return "the player's partner list is full";
    case E_ErrorCode::AlreadyPartners: return "the two players are partners already";
    case E_ErrorCode::PartnerOtherListFull: return "the other player's partner list is full";
    case E_ErrorCode::PlayerNotFound: return "no player has this player id";
    case E_ErrorCode::PlayerIsSelf: return "this player id is the caller's own";
    }
    // Reached by a value that has no case above, such as one cast from a plain integer. Without a
    // default in the switch, a compiler can warn about a listed code that lacks its case.
    return "unknown error";
}

} // namespace server
