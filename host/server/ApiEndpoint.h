#pragma once
// One API call from its raw bytes to its signed answer: decoding, the signature check, the resend check,
// and the call itself inside one transaction. Calls are carried out one at a time.
#include <SQLiteCpp/Database.h>

#include <mutex>
#include <string>

#include "server/Control.h"
#include "server/ErrorCode.h"
#include "server/api/Router.h"
#include "server/content/ContentFolder.h"

namespace server {

struct ApiReply {
    std::string body;
    std::string signature;
};

class ApiEndpoint {
public:
    ApiEndpoint(SQLite::Database& database, const content::ContentFolder& content, Control& control,
                std::string apiKey);

    // The answer to `body` posted to `category` with the "crypt" header `crypt`. Refusals (an unknown call,
    // a malformed body, an unknown player, no session, a wrong signature) change nothing and answer with
    // their error code.
    ApiReply handle(const std::string& category, const std::string& body, const std::string& crypt);
    // The answer to a body refused before it was read, such as one too large.
    ApiReply refuse(E_ErrorCode code);
    // Whether `uiid` identifies the player `playerId` (the multiplayer socket's sender check).
    bool identifies(const std::string& uiid, std::int64_t playerId);
    // The rooms that calls list and start; set before the server starts.
    void setRooms(rooms::RoomRegistry* rooms) { rooms_ = rooms; }

private:
    struct Keys {
        std::string request;
        std::string answer;
    };

    ApiReply carryOut(const api::Call& call, const std::string& category, const std::string& body, const FormBody& form,
                      std::optional<store::Player> player, const ServiceState& service, const std::string& answerKey);
    ApiReply refuse(E_ErrorCode code, const std::string& category, const std::string& answerKey,
                    const ServiceState& service);
    ApiReply maintenance(const std::string& answerKey, const ServiceState& service);

    std::mutex mutex_;
    SQLite::Database& database_;
    const content::ContentFolder& content_;
    Control& control_;
    const std::string apiKey_;
    api::Router router_;
    rooms::RoomRegistry* rooms_ = nullptr;
};

} // namespace server
