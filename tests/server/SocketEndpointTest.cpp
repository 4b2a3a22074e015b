/*
 * Tests message handling at two levels. The fixture starts a harness server, connect opens "/ws"
 * on it, and exchange sends one frame and takes the next one received as the answer, so replies
 * are matched by order alone. The dispatch test needs no server: it calls SocketEndpoint::receive
 * directly, with one lambda deciding which senders are genuine and others recording what was
 * handled and replied.
 */
#include <gtest/gtest.h>

#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/WebSocket.h>

#include <memory>
#include <string>
#include <vector>

#include "ServerHarness.h"
#include "server/rooms/SocketEndpoint.h"

namespace {

using Poco::Net::WebSocket;

// Control frames may not be split, so the FIN bit goes with the opcode in both constants.
constexpr int PING_FRAME = static_cast<int>(WebSocket::FRAME_FLAG_FIN) | static_cast<int>(WebSocket::FRAME_OP_PING);
constexpr int CLOSE_FRAME = static_cast<int>(WebSocket::FRAME_FLAG_FIN) | static_cast<int>(WebSocket::FRAME_OP_CLOSE);

class SocketEndpointTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.start()); }

    std::unique_ptr<WebSocket> connect() {
        session = std::make_unique<Poco::Net::HTTPClientSession>("127.0.0.1", harness.server.port());
        Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_GET, "/ws", Poco::Net::HTTPMessage::HTTP_1_1);
        Poco::Net::HTTPResponse response;
        auto socket = std::make_unique<WebSocket>(*session, request, response);
        // An answer that never comes ends in a timeout exception after three seconds, which fails
        // the test where it would otherwise hang.
        socket->setReceiveTimeout(Poco::Timespan(3, 0));
        return socket;
    }
    // One frame sent, the next frame received: its text and its opcode.
    static std::pair<std::string, int> exchange(WebSocket& socket, const std::string& text,
                                                int flags = WebSocket::FRAME_TEXT) {
        socket.sendFrame(text.data(), static_cast<int>(text.size()), flags);
        char buffer[2048];
        int received = 0;
        const int length = socket.receiveFrame(buffer, sizeof buffer, received);
        // A negative length would turn into a huge size_t, so it is raised to 0 and gives an empty
        // text. The flags also carry the FIN bit; the mask leaves the bare opcode, which can be
        // compared with FRAME_OP_PONG and the like.
        return {std::string(buffer, static_cast<std::size_t>(std::max(length, 0))),
                received & WebSocket::FRAME_OP_BITMASK};
    }
    // For player 7 with uiid "ab" and method 999 this gives
    // {"method":999,"t_player_main_id":7,"uiid":"ab"}. The uiid is pasted in without JSON
    // escaping.
    static std::string message(const server_test::Identity& who, int method) {
        return R"({"method":)" + std::to_string(method) + R"(,"t_player_main_id":)" + std::to_string(who.playerId) +
               R"(,"uiid":")" + who.uiid + R"("})";
    }

    server_test::ServerHarness harness;
    std::unique_ptr<Poco::Net::HTTPClientSession> session;
};

TEST_F(SocketEndpointTest, RefusesMessagesFromUnknownSendersAndMethodsNoOneHandles) {
    const server_test::Identity player = harness.newPlayer();
    const server_test::Identity other = harness.newPlayer();
    ASSERT_NE(player.playerId, 0);
    auto socket = connect();
    // No handler exists for 999, so a genuine sender gets 9006. The forged senders below use the
    // same method yet get 9002, which shows that the sender is checked before the method.
    EXPECT_EQ(exchange(*socket, message(player, 999)).first, R"({"error_code":9006,"status":0})");
    server_test::Identity impostor = other;
    impostor.playerId = player.playerId;
    EXPECT_EQ(exchange(*socket, message(impostor, 999)).first, R"({"error_code":9002,"status":0})")
        << "a uiid speaks only for its own player";
    // This is valid JSON whose player id is no whole number, so it counts as an unknown sender;
    // only text that does not parse gets 9004.
    EXPECT_EQ(exchange(*socket, R"({"method":999,"t_player_main_id":1.5,"uiid":"x"})").first,
              R"({"error_code":9002,"status":0})");
    EXPECT_EQ(exchange(*socket, "not json").first, R"({"error_code":9004,"status":0})");
}

TEST_F(SocketEndpointTest, AnswersPingsAndTheCloseFrameAndClosesOnAnOversizedFrame) {
    auto socket = connect();
    const auto [payload, opcode] = exchange(*socket, "beat", PING_FRAME);
    EXPECT_EQ(opcode, WebSocket::FRAME_OP_PONG);
    EXPECT_EQ(payload, "beat");
    EXPECT_EQ(exchange(*socket, "", CLOSE_FRAME).second, WebSocket::FRAME_OP_CLOSE);

    // The first connection has been through its close handshake, so the oversized frame needs a
    // new one.
    auto large = connect();
    const auto [status, closing] = exchange(*large, std::string(1025, 'x'));
    EXPECT_EQ(closing, WebSocket::FRAME_OP_CLOSE);
    ASSERT_EQ(status.size(), 2u);
    // A close frame starts with its status as two bytes, high byte first: 0x03 and 0xF1 give 3 *
    // 256 + 241 = 1009, the WebSocket code for a message that is too big.
    EXPECT_EQ((static_cast<unsigned char>(status[0]) << 8) | static_cast<unsigned char>(status[1]), 1009);
}

} // namespace

namespace {

TEST(SocketEndpointDispatchTest, HandsAVerifiedMessageToTheHandlerOfItsMethod) {
    // Accepts a uiid only when it is "u" followed by the player id: "u7" speaks for 7 and not for
    // 8.
    server::rooms::SocketEndpoint endpoint(
        [](const std::string& uiid, std::int64_t id) { return uiid == "u" + std::to_string(id); });
    std::vector<std::string> handled;
    endpoint.add(3000, [&](server::rooms::SocketMessage& message) {
        handled.push_back(std::to_string(message.playerId) + ":" + std::to_string(message.method) + ":" +
                          message.fields.at("task_id").to_str());
        message.reply("done");
    });
    std::vector<std::string> replies;
    const auto reply =
        std::make_shared<server::rooms::SocketPeer>(1, [&](const std::string& text, int) { replies.push_back(text); });
    // The handler has already answered through the peer, so receive returns nothing to send. In
    // the refusals below the error text is the return value, and replies gets no entry for it.
    EXPECT_FALSE(endpoint.receive(R"({"method":3000,"task_id":26,"t_player_main_id":7,"uiid":"u7"})", reply));
    EXPECT_EQ(handled, std::vector<std::string>{"7:3000:26"});
    EXPECT_EQ(replies, std::vector<std::string>{"done"});
    EXPECT_EQ(endpoint.receive(R"({"method":3000,"t_player_main_id":8,"uiid":"u7"})", reply),
              R"({"error_code":9002,"status":0})");
    // The method number has to be a JSON number; the string "3000" does not reach the handler of
    // 3000.
    EXPECT_EQ(endpoint.receive(R"({"method":"3000","t_player_main_id":7,"uiid":"u7"})", reply),
              R"({"error_code":9006,"status":0})");
    // The lambda accepts this pair, so the refusal comes from the peer, which the first message
    // tied to player 7. The same peer object is passed every time for that reason.
    EXPECT_EQ(endpoint.receive(R"({"method":3000,"t_player_main_id":8,"uiid":"u8"})", reply),
              R"({"error_code":9002,"status":0})")
        << "a connection speaks for the first player it named";
    EXPECT_EQ(handled.size(), 1u);
}

} // namespace
