/*
 * Plays one member of a room over a real WebSocket. Outgoing messages are JSON objects that get
 * the player's identity added on the way out; incoming frames are reduced to text frames holding a
 * JSON object, and the higher-level calls filter those by method. Failures while receiving become
 * an empty result, while a failed connect or send throws.
 */
#include "support/RoomClient.h"

#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/NetException.h>

#include <array>

namespace server_test {

using Poco::Net::WebSocket;

RoomClient::RoomClient(int port, RoomIdentity who, std::string name) : who_(std::move(who)), name_(std::move(name)) {
    session_ = std::make_unique<Poco::Net::HTTPClientSession>("127.0.0.1", static_cast<Poco::UInt16>(port));
    Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_GET, "/ws", Poco::Net::HTTPMessage::HTTP_1_1);
    Poco::Net::HTTPResponse response;
    // Does the upgrade handshake on the session, so a constructed client is already connected.
    socket_ = std::make_unique<WebSocket>(*session_, request, response);
}

// `fields` is a copy, and the three keys set here replace any the caller gave under the same
// names. JSON numbers are doubles here, so ids are exact up to 2^53.
void RoomClient::send(int method, picojson::object fields) {
    fields["method"] = picojson::value(static_cast<double>(method));
    fields["uiid"] = picojson::value(who_.uiid);
    fields["t_player_main_id"] = picojson::value(static_cast<double>(who_.playerId));
    sendText(picojson::value(fields).serialize());
}

void RoomClient::sendText(const std::string& text) {
    socket_->sendFrame(text.data(), static_cast<int>(text.size()), WebSocket::FRAME_TEXT);
}

std::optional<picojson::object> RoomClient::next(double seconds) {
    if (!socket_) return std::nullopt;
    // Poco takes microseconds: 3.0 seconds become 3000000. The limit holds for each receive, so a
    // skipped frame starts the wait again.
    socket_->setReceiveTimeout(Poco::Timespan(static_cast<long>(seconds * 1e6)));
    std::array<char, 4096> buffer{};
    for (;;) {
        int flags = 0;
        int length = 0;
        try {
            length = socket_->receiveFrame(buffer.data(), static_cast<int>(buffer.size()), flags);
        } catch (const Poco::Exception&) {
            // A timeout and a broken connection both end here and look the same to the caller.
            return std::nullopt;
        }
        const int opcode = flags & WebSocket::FRAME_OP_BITMASK;
        // No bytes and no flags mean that the connection has ended. An empty text frame still
        // carries flags and so passes this test.
        if ((length == 0 && flags == 0) || opcode == WebSocket::FRAME_OP_CLOSE) return std::nullopt;
        if (opcode != WebSocket::FRAME_OP_TEXT) continue;
        picojson::value root;
        const std::string text(buffer.data(), static_cast<std::size_t>(length));
        // picojson returns its error message, so an empty string means that the text was parsed.
        if (!picojson::parse(root, text).empty() || !root.is<picojson::object>()) return std::nullopt;
        return root.get<picojson::object>();
    }
}

// Messages of other methods are read and dropped, so a later call cannot get them back. Each one
// also starts a new `seconds`.
std::optional<picojson::object> RoomClient::nextOf(int method, double seconds) {
    for (;;) {
        std::optional<picojson::object> message = next(seconds);
        if (!message || numberOf(*message, "method") == method) return message;
    }
}

// A message that does arrive is consumed by this check.
bool RoomClient::quiet(double seconds) { return !next(seconds); }

// With the socket pointer cleared, next() returns nothing at once. Sending needs a client that has
// not been dropped.
void RoomClient::drop() {
    if (socket_) socket_->shutdown();
    socket_.reset();
    session_.reset();
}

std::string RoomClient::host(int stageId, int multiPlayType) {
    send(1001, {{"multi_play_type", picojson::value(double(multiPlayType))},
                {"dsn", picojson::value("elsewhere:1")},
                {"stage_id", picojson::value(double(stageId))},
                {"deck_id", picojson::value(1.0)},
                {"nick_name", picojson::value(name_)},
                {"m_unit_main_ids", picojson::value(picojson::array{picojson::value(11.0), picojson::value(12.0)})},
                {"m_unit_levels", picojson::value(picojson::array{picojson::value(5.0), picojson::value(6.0)})}});
    // Other messages may come before the answer and are skipped. No answer, or one without a text
    // room id, gives an empty string.
    const std::optional<picojson::object> created = nextOf(1001);
    return created ? textOf(*created, "room_id") : "";
}

// Returns without reading the answer, which stays for the caller to fetch. The unit ids differ
// from those host() sends, so the two players' units can be told apart.
void RoomClient::enter(const std::string& roomId) {
    send(1002, {{"room_id", picojson::value(roomId)},
                {"deck_id", picojson::value(2.0)},
                {"nick_name", picojson::value(name_)},
                {"m_unit_main_ids", picojson::value(picojson::array{picojson::value(21.0), picojson::value(22.0)})},
                {"m_unit_levels", picojson::value(picojson::array{picojson::value(7.0), picojson::value(8.0)})}});
}

// A missing key and a value that is not a number both give -1; a fraction is cut off.
std::int64_t numberOf(const picojson::object& message, const char* key) {
    const auto found = message.find(key);
    return found != message.end() && found->second.is<double>() ? static_cast<std::int64_t>(found->second.get<double>())
                                                                : -1;
}

std::string textOf(const picojson::object& message, const char* key) {
    const auto found = message.find(key);
    return found != message.end() && found->second.is<std::string>() ? found->second.get<std::string>() : "";
}

// Keeps the message's order. A player object without a numeric id adds -1, and an entry that is
// not an object adds nothing.
std::vector<std::int64_t> playerIds(const picojson::object& message) {
    std::vector<std::int64_t> ids;
    const auto found = message.find("players");
    if (found == message.end() || !found->second.is<picojson::array>()) return ids;
    for (const picojson::value& player : found->second.get<picojson::array>())
        if (player.is<picojson::object>()) ids.push_back(numberOf(player.get<picojson::object>(), "id"));
    return ids;
}

} // namespace server_test
