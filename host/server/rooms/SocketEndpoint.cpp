/*
 * Carries one multiplayer connection from its upgrade to its departure. createHandler makes a
 * Connection, whose handleRequest opens the WebSocket and whose receiveAll loops over its frames
 * on that connection's own thread. Control frames are dealt with in the loop, while whole text
 * frames go to SocketEndpoint::receive, which parses them, verifies and binds the sender, and then
 * runs a handler or returns a refusal. Writing goes through the SocketPeer, which handlers and
 * rooms may share, so the peer is closed before the departure listeners run and before the socket
 * is destroyed.
 */
#include "server/rooms/SocketEndpoint.h"

#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/WebSocket.h>

#include <array>
#include <stdexcept>

#include "engine/core/Log.h"
#include "server/rooms/RoomFields.h"

namespace server::rooms {

namespace {

using Poco::Net::WebSocket;

// Close status codes of the socket protocol.
constexpr Poco::UInt16 CLOSE_NORMAL = 1000;
constexpr Poco::UInt16 CLOSE_UNSUPPORTED = 1003;
constexpr Poco::UInt16 CLOSE_TOO_BIG = 1009;
// FIN is set because control frames may not be fragmented. The combined value is also nonzero,
// which keeps the peer's sender from taking it for the default text frame.
constexpr int CLOSE_FRAME = static_cast<int>(WebSocket::FRAME_FLAG_FIN) | static_cast<int>(WebSocket::FRAME_OP_CLOSE);
constexpr int PONG_FRAME = static_cast<int>(WebSocket::FRAME_FLAG_FIN) | static_cast<int>(WebSocket::FRAME_OP_PONG);

std::string textOf(const picojson::object& object, const char* key) { return textField(object, key).value_or(""); }

// The status goes out high byte first, as the protocol wants it: 1009 is 0x03F1 and becomes the
// bytes 0x03 and 0xF1.
void closeWith(SocketPeer& peer, Poco::UInt16 status) {
    const std::string payload{static_cast<char>(status >> 8), static_cast<char>(status & 0xFF)};
    peer.send(payload, CLOSE_FRAME);
}

class Connection : public Poco::Net::HTTPRequestHandler {
public:
    explicit Connection(SocketEndpoint& endpoint) : endpoint_(endpoint) {}

    void handleRequest(Poco::Net::HTTPServerRequest& request, Poco::Net::HTTPServerResponse& response) override {
        try {
            WebSocket socket(request, response);
            serve(socket);
        } catch (const Poco::Exception& error) {
            // A request that is no upgrade has had its refusal sent by the socket's constructor.
            engine::log::info("server: socket connection ended: {}", error.displayText());
        }
    }

private:
    void serve(WebSocket& socket) {
        const auto peer =
            std::make_shared<SocketPeer>(endpoint_.nextPeerNumber(), [&socket](const std::string& text, int flags) {
                // The lambda holds a reference to a socket on handleRequest's stack, while the
                // peer itself may live on in a room. That works only because end() closes the peer
                // before serve() is left.
                socket.sendFrame(text.data(), static_cast<int>(text.size()), flags ? flags : WebSocket::FRAME_TEXT);
            });
        try {
            receiveAll(socket, peer);
        } catch (...) {
            // Both ways out run end(); the rethrow then lets handleRequest log a Poco exception.
            end(*peer);
            throw;
        }
        end(*peer);
    }

    // The peer takes no more sends before its departure is told, so no one writes to a socket going away.
    void end(SocketPeer& peer) {
        // Takes the peer's send lock, so it waits for a send in progress on another thread.
        peer.end();
        endpoint_.depart(peer);
    }

    void receiveAll(WebSocket& socket, const std::shared_ptr<SocketPeer>& shared) {
        SocketPeer& peer = *shared;
        std::array<char, MAX_FRAME_BYTES> buffer{};
        for (;;) {
            int flags = 0;
            int length = 0;
            try {
                // The buffer's size is the payload limit: 1024 bytes fit, 1025 raise
                // WS_ERR_PAYLOAD_TOO_BIG. Exceptions of other types, such as a timeout, pass up to
                // serve().
                length = socket.receiveFrame(buffer.data(), static_cast<int>(buffer.size()), flags);
            } catch (const Poco::Net::WebSocketException& error) {
                if (error.code() == WebSocket::WS_ERR_PAYLOAD_TOO_BIG) closeWith(peer, CLOSE_TOO_BIG);
                return;
            }
            // The flags also hold the FIN bit, so a whole text frame arrives as 0x81 and only the
            // masked value 0x01 can be compared with an opcode.
            const int opcode = flags & WebSocket::FRAME_OP_BITMASK;
            // Both must be zero: an empty text frame has length 0 too, but its flags are set, and
            // it goes on to be refused as malformed.
            if (length == 0 && flags == 0) return; // the peer went away
            if (opcode == WebSocket::FRAME_OP_CLOSE) {
                closeWith(peer, CLOSE_NORMAL);
                return;
            }
            if (opcode == WebSocket::FRAME_OP_PING) {
                // A pong must carry the same payload as the ping it answers.
                peer.send(std::string(buffer.data(), static_cast<std::size_t>(length)), PONG_FRAME);
                continue;
            }
            if (opcode == WebSocket::FRAME_OP_PONG) continue;
            // Only whole text frames carry messages.
            if (opcode != WebSocket::FRAME_OP_TEXT || !(flags & WebSocket::FRAME_FLAG_FIN)) {
                closeWith(peer, CLOSE_UNSUPPORTED);
                return;
            }
            const std::string text(buffer.data(), static_cast<std::size_t>(length));
            // Only refusals come back here, and the connection stays open after one. Handlers
            // reply through the message's peer, and the next frame is not read until the handler
            // returns.
            if (const std::optional<std::string> answer = endpoint_.receive(text, shared)) peer.send(*answer);
        }
    }

    SocketEndpoint& endpoint_;
};

} // namespace

SocketEndpoint::SocketEndpoint(SenderCheck senderCheck) : senderCheck_(std::move(senderCheck)) {}

// A second handler for the same method replaces the first.
void SocketEndpoint::add(int method, Handler handler) { handlers_[method] = std::move(handler); }

void SocketEndpoint::addDepartureListener(Departure listener) { departures_.push_back(std::move(listener)); }

void SocketEndpoint::depart(SocketPeer& peer) {
    for (const Departure& listener : departures_) listener(peer);
}

// The caller owns the returned handler; Poco's server deletes the handlers it is given once their
// request is done.
Poco::Net::HTTPRequestHandler* SocketEndpoint::createHandler() { return new Connection(*this); }

std::string SocketEndpoint::refusal(E_ErrorCode code) {
    picojson::object reply;
    reply["status"] = picojson::value(0.0);
    reply["error_code"] = picojson::value(static_cast<double>(code));
    return picojson::value(reply).serialize();
}

namespace {

// picojson throws for a number beyond the range of a double; from a peer that is one more malformed text.
bool parsesAsObject(const std::string& text, picojson::value& root) {
    try {
        // parse returns its error text, empty on success. A valid array or bare number is turned
        // down as well, so receive() can take the root as an object.
        return picojson::parse(root, text).empty() && root.is<picojson::object>();
    } catch (const std::overflow_error&) {
        return false;
    }
}

} // namespace

std::optional<std::string> SocketEndpoint::receive(const std::string& text, const std::shared_ptr<SocketPeer>& peer) {
    picojson::value root;
    if (!parsesAsObject(text, root)) return refusal(E_ErrorCode::MalformedBody);
    SocketMessage message;
    message.fields = root.get<picojson::object>();
    const std::optional<std::int64_t> player = wholeNumber(message.fields, "t_player_main_id");
    const std::optional<std::int64_t> method = wholeNumber(message.fields, "method");
    // The order matters: bind comes last, so an unverified message cannot fix the connection to a
    // player. A connection bound to player 7 that sends a verified message for player 8 still gets
    // UnknownPlayer.
    if (!player || !senderCheck_(textOf(message.fields, "uiid"), *player) || !peer->bind(*player))
        return refusal(E_ErrorCode::UnknownPlayer);
    // A missing method ends up at end() like an unregistered one, so both get UnknownCall.
    const auto handler = method ? handlers_.find(static_cast<int>(*method)) : handlers_.end();
    if (handler == handlers_.end()) return refusal(E_ErrorCode::UnknownCall);
    message.playerId = *player;
    message.method = static_cast<int>(*method);
    // Sharing ownership lets a handler keep the peer after this message is done.
    message.peer = peer;
    handler->second(message);
    return std::nullopt;
}

} // namespace server::rooms
