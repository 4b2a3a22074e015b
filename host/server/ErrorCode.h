#pragma once
// The error codes of refused calls, sent in "v_exception_info" of a status-200 answer. Each is the row id of
// the error's text in the client's local `m_exception_text` table.
#include <cstdint>

namespace server {

enum class E_ErrorCode : std::uint32_t {
    None = 0,
    BadSignature = 9001,
    UnknownPlayer = 9002,
    NoSession = 9003,
    MalformedBody = 9004,
    BodyTooLarge = 9005,
    UnknownCall = 9006,
    BadParameter = 9007,
    ServerFault = 9008,
    JewelShortage = 10107,
    NameTooLong = 10148,
    NameHasEmoji = 10149,
    NameHasBannedWord = 10150,
    NotEnoughJewels = 10105,
    BadReceipt = 10130,
    ReceiptAlreadyGranted = 10131,
    TransferUnknownAccount = 10170,
    AccountMoved = 10176,
    TransferWrongCode = 10178,
    TransferCodeExpired = 10182,
    NameHasControlCharacter = 10198,
    NameIsBlank = 10204,
    RoomNotFound = 10301,
    RoomFull = 10302,
    RoomLocked = 10303,
    RoomAlreadyEntered = 10304,
    PartnerListFull = 10087,
    AlreadyPartners = 10088,
    PartnerOtherListFull = 10091,
    PlayerNotFound = 10125,
    PlayerIsSelf = 10126,
};

// The developer's text for a code, sent as the row's message.
const char* describe(E_ErrorCode code);

} // namespace server
