#pragma once
// A player on the multiplayer socket of a test server: sends the room messages as the game does and reads
// what the server sends it, with a timeout, so a test fails rather than hangs.
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/WebSocket.h>

#include <memory>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include <picojson.h>

namespace server_test {

// The keys of the player a client acts for.
struct RoomIdentity {
    std::string uiid;
    std::int64_t playerId = 0;
};

class RoomClient {
public:
    // Connects to the socket of the server on loopback port `port`.
    RoomClient(int port, RoomIdentity who, std::string name = "P");

    const RoomIdentity& who() const { return who_; }
    // Sends the fields with "method", "uiid" and "t_player_main_id" added.
    void send(int method, picojson::object fields = {});
    void sendText(const std::string& text);
    // The next message, or nothing within `seconds` (or when the server closed the socket).
    std::optional<picojson::object> next(double seconds = 3.0);
    // The next message of `method`, skipping others; nothing within the timeout.
    std::optional<picojson::object> nextOf(int method, double seconds = 3.0);
    // Whether nothing arrives within `seconds`.
    bool quiet(double seconds = 0.3);
    // Ends the connection without a word, as a lost connection does.
    void drop();

    // 1001 with this player's leading units; the room id of the answer.
    std::string host(int stageId = 101, int multiPlayType = 2);
    // 1002 into `roomId`.
    void enter(const std::string& roomId);

private:
    RoomIdentity who_;
    std::string name_;
    std::unique_ptr<Poco::Net::HTTPClientSession> session_;
    std::unique_ptr<Poco::Net::WebSocket> socket_;
};

// Field readers for checks.
std::int64_t numberOf(const picojson::object& message, const char* key);
std::string textOf(const picojson::object& message, const char* key);
// The "id"s of a message's "players".
std::vector<std::int64_t> playerIds(const picojson::object& message);

} // namespace server_test
