/*
 * Runs the shared WebSocketManager against a SocketPeer on the local machine and checks what goes
 * out, what comes in and which delegate calls are made. Tests with a live connection go through
 * open(), which points the manager at the peer's port, connects and steps frames until the first
 * call arrives. Outgoing entries are gathered with appendSendData() and leave together as one JSON
 * message on send(). The manager outlives each test, so TearDown() has to bring it back to an idle
 * state.
 */
#include <gtest/gtest.h>

#include <Poco/Net/NetException.h>
#include <Poco/Net/ServerSocket.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "support/SocketPeer.h"

namespace {

using lib::extension::socket::WebSocketDelegate;
using lib::extension::socket::WebSocketManager;

using Peer = testing_support::SocketPeer;

// Writes each delegate call down as a word, so that a test can compare the whole history at once,
// including its order and any call too many.
struct Listener : WebSocketDelegate {
    std::vector<std::string> calls;
    void onConnectSuccess() override { calls.push_back("success"); }
    void onConnectFaild() override { calls.push_back("faild"); }
    void onClose() override { calls.push_back("close"); }
    void onUnexpectedClose() override { calls.push_back("unexpected"); }
};

class WebSocketManagerTest : public ::testing::Test {
protected:
    // The connection is closed first, without a notification. The init() with null then takes the
    // listener out of the manager, which would otherwise keep a pointer to a member of a destroyed
    // fixture.
    void TearDown() override {
        socket().close(false);
        socket().init(nullptr, "");
    }
    static WebSocketManager& socket() { return *WebSocketManager::GetInstance(); }
    static bool stepUntil(const std::function<bool()>& done) { return testing_support::stepFramesUntil(done); }
    void open(Peer& peer) {
        socket().init(&listener, "127.0.0.1:" + std::to_string(peer.port()));
        socket().connect();
        // Waits for any first call and not for success alone, so a failed connection ends the wait
        // early and shows in the comparison below.
        ASSERT_TRUE(stepUntil([&] { return !listener.calls.empty(); }));
        ASSERT_EQ(listener.calls, std::vector<std::string>{"success"});
    }
    Listener listener;
};

TEST_F(WebSocketManagerTest, SendsOneJsonObjectWithSortedKeysAndTheFirstValueOfEachKey) {
    Peer peer;
    open(peer);
    socket().appendSendData("method", 1001);
    socket().appendSendData("method", 2002);
    socket().appendSendData("ready", true);
    // 0.1 has no exact float value, and widened to double it prints as 0.10000000149011612, while
    // 2.5 is exact and stays short. In the same message true goes out as 1 and the empty vector as
    // []. The identifier keys in the expected text are not appended here; the manager adds them.
    socket().appendSendData("rate", 0.1f);
    socket().appendSendData("half", 2.5f);
    socket().appendSendData("cells", std::vector<int>{});
    int reported = 0;
    EXPECT_TRUE(socket().send([&] { ++reported; }));
    // No frame is stepped after send(), so the callback must have run before it returned.
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(socket().duplicateEntryData("method")) << "entries are cleared after a send";
    ASSERT_TRUE(stepUntil([&] { return !peer.received().empty(); }));
    EXPECT_EQ(peer.received()[0], "{\"cells\":[],\"half\":2.5,\"method\":1001,\"rate\":0.10000000149011612,\"ready\":1,"
                                  "\"t_player_main_id\":0,\"uiid\":\"0\"}");
}

TEST_F(WebSocketManagerTest, EveryMessageCarriesTheStoredPlayerIdentifier) {
    // The process number in the name keeps test runs that go on side by side out of each other's
    // folder.
    const std::filesystem::path home = std::filesystem::temp_directory_path() / ("mq-ws-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    engine::FileUtils::getInstance().setWritablePath(home.string());
    // The reset follows the path change so that the settings are opened anew from the temporary
    // folder; an instance made earlier would still belong to the old path.
    engine::UserDefault::reset();
    engine::UserDefault::getInstance().setStringForKey("service_uiid", "player-7f3a");
    Peer peer;
    open(peer);
    socket().appendSendData("method", 1001);
    ASSERT_TRUE(socket().send());
    ASSERT_TRUE(stepUntil([&] { return !peer.received().empty(); }));
    EXPECT_EQ(peer.received()[0], "{\"method\":1001,\"t_player_main_id\":0,\"uiid\":\"player-7f3a\"}");
    // Settings, file helper and folder are cleared in this order, so later tests see neither the
    // stored identifier nor the temporary path.
    engine::UserDefault::reset();
    engine::FileUtils::reset();
    std::filesystem::remove_all(home);
}

TEST_F(WebSocketManagerTest, QueuesTextsUpToTheLimitAndAnswersPings) {
    Peer peer;
    open(peer);
    // The key tells the peer what to send back: here a text of 1024 characters, and in the next
    // message a ping carrying abc.
    socket().appendSendData("text:1024", 1);
    socket().send();
    socket().appendSendData("ping:abc", 1);
    socket().send();
    ASSERT_TRUE(stepUntil([&] { return socket().getQueueSize() == 1; }));
    EXPECT_EQ(socket().getFrontQueue(), std::string(1024, 'x'));
    ASSERT_TRUE(stepUntil([&] {
        // The peer has also received the JSON messages, so the pong is looked for among all texts.
        for (const auto& text : peer.received())
            if (text == "pong:abc") return true;
        return false;
    }));
    EXPECT_EQ(listener.calls, std::vector<std::string>{"success"});
}

TEST_F(WebSocketManagerTest, AnOversizedTextEndsTheConnectionUnexpectedly) {
    Peer peer;
    open(peer);
    // One character more than the length that the test above still gets through.
    socket().appendSendData("text:1025", 1);
    socket().send();
    ASSERT_TRUE(stepUntil([&] { return listener.calls.size() == 2; }));
    EXPECT_EQ(listener.calls[1], "unexpected");
}

TEST_F(WebSocketManagerTest, CloseNotifiesOnlyWhenAskedAndOnlyOnce) {
    Peer peer;
    open(peer);
    socket().close(true);
    socket().close(true);
    // No frame is stepped between close() and this check, so the notice is given inside the call
    // itself, and the second close() adds nothing.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"success", "close"}));
    EXPECT_EQ(socket().getReadyState(), WebSocketManager::CLOSED);
    EXPECT_FALSE(socket().send()) << "nothing goes out once closed";
}

TEST_F(WebSocketManagerTest, CloseDoesNotWaitForAPeerThatNeverAnswers) {
    Peer peer;
    peer.answersClose = false;
    open(peer);
    const auto start = std::chrono::steady_clock::now();
    socket().close(false);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(listener.calls, std::vector<std::string>{"success"});
}

TEST_F(WebSocketManagerTest, RefusedConnectionFailsAndANewInitStartsClean) {
    int freePort = 0;
    {
        // Port 0 lets the system pick a free port. The probe is closed at the end of this block,
        // so nothing listens there any more and the connection is refused.
        Poco::Net::ServerSocket probe(Poco::Net::SocketAddress("127.0.0.1", 0));
        freePort = probe.address().port();
    }
    socket().init(&listener, "127.0.0.1:" + std::to_string(freePort));
    socket().appendSendData("method", 1);
    EXPECT_FALSE(socket().send()) << "refused while not open; the entry stays";
    EXPECT_TRUE(socket().duplicateEntryData("method"));
    // Together with the entry left over from the refused send, this gives the later init()
    // something to clear.
    socket().setPingCount(12);
    socket().connect();
    // Connecting twice in a row must still lead to a single failure call.
    socket().connect();
    ASSERT_TRUE(stepUntil([&] { return !listener.calls.empty(); }));
    EXPECT_EQ(listener.calls, std::vector<std::string>{"faild"});
    EXPECT_EQ(socket().getLastErrorCode(), 3001);
    socket().init(&listener, "localhost");
    EXPECT_FALSE(socket().duplicateEntryData("method")) << "a new connection sends nothing of the old one";
    EXPECT_EQ(socket().getPingCount(), 0u);
    EXPECT_EQ(socket().getDsn(), "localhost");
}

} // namespace
