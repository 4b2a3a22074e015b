#include <gtest/gtest.h>

#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/WebSocket.h>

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

namespace {

using lib::extension::socket::WebSocketDelegate;
using lib::extension::socket::WebSocketManager;

// A loopback peer: it notes every text it gets and acts on a few commands.
class Peer {
public:
    Peer() : server_(new Factory(*this), Poco::Net::ServerSocket(Poco::Net::SocketAddress("127.0.0.1", 0)), params()) {
        server_.start();
    }
    // Waits for the connection threads to end: they read this peer.
    ~Peer() {
        server_.stopAll(true);
        for (int i = 0; i < 500 && (server_.currentConnections() > 0 || serving_ > 0); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    int port() const { return server_.port(); }
    std::vector<std::string> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::atomic<bool> answersClose{true};

private:
    static Poco::Net::HTTPServerParams* params() {
        auto* p = new Poco::Net::HTTPServerParams;
        p->setMaxThreads(2);
        return p;
    }
    void note(const std::string& text) {
        std::lock_guard lock(mutex_);
        received_.push_back(text);
    }
    static std::string command(const std::string& json, const std::string& name) {
        const std::size_t at = json.find("\"" + name);
        if (at == std::string::npos) return "";
        const std::size_t start = at + 1 + name.size();
        return json.substr(start, json.find('"', start) - start);
    }
    void serve(Poco::Net::WebSocket& socket) {
        char buffer[4096];
        for (;;) {
            int flags = 0;
            int n = 0;
            try {
                n = socket.receiveFrame(buffer, sizeof buffer, flags);
            } catch (const Poco::Exception&) {
                return;
            }
            const int opcode = flags & Poco::Net::WebSocket::FRAME_OP_BITMASK;
            const std::string text(buffer, static_cast<std::size_t>(std::max(n, 0)));
            if (opcode == Poco::Net::WebSocket::FRAME_OP_CLOSE || (n == 0 && flags == 0)) {
                if (answersClose) socket.shutdown();
                return;
            }
            if (opcode == Poco::Net::WebSocket::FRAME_OP_PONG) note("pong:" + text);
            if (opcode != Poco::Net::WebSocket::FRAME_OP_TEXT) continue;
            note(text);
            // A command is the key of a sent entry: "text:N" asks for N bytes of text, "ping:P" for a ping.
            if (const std::string size = command(text, "text:"); !size.empty()) {
                const std::string reply(std::stoul(size), 'x');
                socket.sendFrame(reply.data(), static_cast<int>(reply.size()));
            } else if (const std::string payload = command(text, "ping:"); !payload.empty()) {
                socket.sendFrame(payload.data(), static_cast<int>(payload.size()), WebSocketManager::FRAME_PING);
            }
        }
    }
    struct Handler : Poco::Net::HTTPRequestHandler {
        explicit Handler(Peer& owner) : peer(owner) {}
        void handleRequest(Poco::Net::HTTPServerRequest& request, Poco::Net::HTTPServerResponse& response) override {
            ++peer.serving_;
            {
                Poco::Net::WebSocket socket(request, response);
                peer.serve(socket);
            }
            --peer.serving_;
        }
        Peer& peer;
    };
    struct Factory : Poco::Net::HTTPRequestHandlerFactory {
        explicit Factory(Peer& owner) : peer(owner) {}
        Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest&) override {
            return new Handler(peer);
        }
        Peer& peer;
    };
    Poco::Net::HTTPServer server_;
    std::mutex mutex_;
    std::vector<std::string> received_;
    std::atomic<int> serving_{0};
};

struct Listener : WebSocketDelegate {
    std::vector<std::string> calls;
    void onConnectSuccess() override { calls.push_back("success"); }
    void onConnectFaild() override { calls.push_back("faild"); }
    void onClose() override { calls.push_back("close"); }
    void onUnexpectedClose() override { calls.push_back("unexpected"); }
};

class WebSocketManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        socket().close(false);
        socket().init(nullptr, "");
    }
    static WebSocketManager& socket() { return *WebSocketManager::GetInstance(); }
    // Steps frames of 0.1 s (real time passes too, for the threads) until `done` or three seconds.
    static bool stepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Director::instance().mainLoop(0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    void open(Peer& peer) {
        socket().init(&listener, "127.0.0.1:" + std::to_string(peer.port()));
        socket().connect();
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
    socket().appendSendData("rate", 0.1f);
    socket().appendSendData("half", 2.5f);
    socket().appendSendData("cells", std::vector<int>{});
    int reported = 0;
    EXPECT_TRUE(socket().send([&] { ++reported; }));
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(socket().duplicateEntryData("method")) << "entries are cleared after a send";
    ASSERT_TRUE(stepUntil([&] { return !peer.received().empty(); }));
    EXPECT_EQ(peer.received()[0], "{\"cells\":[],\"half\":2.5,\"method\":1001,\"rate\":0.10000000149011612,\"ready\":1,"
                                  "\"t_player_main_id\":0,\"uiid\":\"0\"}");
}

TEST_F(WebSocketManagerTest, EveryMessageCarriesTheStoredPlayerIdentifier) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / ("mq-ws-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    engine::FileUtils::getInstance().setWritablePath(home.string());
    engine::UserDefault::reset();
    engine::UserDefault::getInstance().setStringForKey("service_uiid", "player-7f3a");
    Peer peer;
    open(peer);
    socket().appendSendData("method", 1001);
    ASSERT_TRUE(socket().send());
    ASSERT_TRUE(stepUntil([&] { return !peer.received().empty(); }));
    EXPECT_EQ(peer.received()[0], "{\"method\":1001,\"t_player_main_id\":0,\"uiid\":\"player-7f3a\"}");
    engine::UserDefault::reset();
    engine::FileUtils::reset();
    std::filesystem::remove_all(home);
}

TEST_F(WebSocketManagerTest, QueuesTextsUpToTheLimitAndAnswersPings) {
    Peer peer;
    open(peer);
    socket().appendSendData("text:1024", 1);
    socket().send();
    socket().appendSendData("ping:abc", 1);
    socket().send();
    ASSERT_TRUE(stepUntil([&] { return socket().getQueueSize() == 1; }));
    EXPECT_EQ(socket().getFrontQueue(), std::string(1024, 'x'));
    ASSERT_TRUE(stepUntil([&] {
        for (const auto& text : peer.received())
            if (text == "pong:abc") return true;
        return false;
    }));
    EXPECT_EQ(listener.calls, std::vector<std::string>{"success"});
}

TEST_F(WebSocketManagerTest, AnOversizedTextEndsTheConnectionUnexpectedly) {
    Peer peer;
    open(peer);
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
        Poco::Net::ServerSocket probe(Poco::Net::SocketAddress("127.0.0.1", 0));
        freePort = probe.address().port();
    }
    socket().init(&listener, "127.0.0.1:" + std::to_string(freePort));
    socket().appendSendData("method", 1);
    EXPECT_FALSE(socket().send()) << "refused while not open; the entry stays";
    EXPECT_TRUE(socket().duplicateEntryData("method"));
    socket().setPingCount(12);
    socket().connect();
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
