#pragma once
// The multiplayer socket at "/ws" on the server's one port: unfragmented JSON text frames of at most 1024
// bytes, pings answered, the close frame answered. Every message names its sender by "uiid" and
// "t_player_main_id", which must belong together, and one connection speaks for one player only; it is then
// handed to the handler of its "method". A message that cannot be handled gets a reply with "status" 0 and
// an "error_code". When a connection ends, the departure listeners hear of it.
#include <Poco/Net/HTTPRequestHandler.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <picojson.h>

#include "server/ErrorCode.h"
#include "server/rooms/SocketPeer.h"

namespace server::rooms {

constexpr std::size_t MAX_FRAME_BYTES = 1024;

// One verified message and the way back to its sender.
struct SocketMessage {
    std::int64_t playerId = 0;
    int method = 0;
    picojson::object fields;
    // The sender's connection.
    std::shared_ptr<SocketPeer> peer;
    // Sends one text frame to the sender.
    void reply(const std::string& text) const { peer->send(text); }
};

class SocketEndpoint {
public:
    // Whether `uiid` is the identifier of player `playerId`.
    using SenderCheck = std::function<bool(const std::string& uiid, std::int64_t playerId)>;
    using Handler = std::function<void(SocketMessage&)>;
    using Departure = std::function<void(SocketPeer&)>;

    explicit SocketEndpoint(SenderCheck senderCheck);

    // Set up before the server starts: handlers and listeners are not guarded against change while serving.
    void add(int method, Handler handler);
    void addDepartureListener(Departure listener);
    // A handler for one connection's request; the request must be the socket's upgrade.
    Poco::Net::HTTPRequestHandler* createHandler();

    // What the endpoint makes of one received text: the reply to send back, if any.
    std::optional<std::string> receive(const std::string& text, const std::shared_ptr<SocketPeer>& peer);
    // A connection has ended: every departure listener hears of it, in the order they were added.
    void depart(SocketPeer& peer);
    // A number for the next connection.
    std::uint64_t nextPeerNumber() { return ++peers_; }
    // The reply to a message that was refused.
    static std::string refusal(E_ErrorCode code);

private:
    SenderCheck senderCheck_;
    std::map<int, Handler> handlers_;
    std::vector<Departure> departures_;
    std::atomic<std::uint64_t> peers_{0};
};

} // namespace server::rooms
