#pragma once
// The multiplayer socket at "/ws" on the server's one port: unfragmented JSON text frames of at most 1024
// bytes, pings answered, the close frame answered. Every message names its sender by "uiid" and
// "t_player_main_id", which must belong together; it is then handed to the handler of its "method". A
// message that cannot be handled gets a reply with "status" 0 and an "error_code".
#include <Poco/Net/HTTPRequestHandler.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <picojson.h>

#include "server/ErrorCode.h"

namespace server::rooms {

constexpr std::size_t MAX_FRAME_BYTES = 1024;

// One verified message and the way back to its sender.
struct SocketMessage {
    std::int64_t playerId = 0;
    int method = 0;
    picojson::object fields;
    // Sends one text frame to the sender.
    std::function<void(const std::string&)> reply;
};

class SocketEndpoint {
public:
    // Whether `uiid` is the identifier of player `playerId`.
    using SenderCheck = std::function<bool(const std::string& uiid, std::int64_t playerId)>;
    using Handler = std::function<void(SocketMessage&)>;

    explicit SocketEndpoint(SenderCheck senderCheck);

    void add(int method, Handler handler);
    // A handler for one connection's request; the request must be the socket's upgrade.
    Poco::Net::HTTPRequestHandler* createHandler();

    // What the endpoint makes of one received text: the reply to send back, if any.
    std::optional<std::string> receive(const std::string& text, const std::function<void(const std::string&)>& reply);
    // The reply to a message that was refused.
    static std::string refusal(E_ErrorCode code);

private:
    SenderCheck senderCheck_;
    std::map<int, Handler> handlers_;
};

} // namespace server::rooms
