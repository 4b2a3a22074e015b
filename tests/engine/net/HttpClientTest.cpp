/*
 * Sends requests to an in-process server and checks what the response callbacks observe. A
 * callback does not run inside the sending call but from the Director's main loop, so the tests
 * send first and then step frames, with short sleeps, until a callback has left its mark. The
 * fixture's callback copies what it sees into state owned by the fixture, and the assertions read
 * that copy afterwards. The client and the Director are singletons, so the fixture clears them
 * between tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/AutoreleasePool.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackServer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine::network {
namespace {

using testing_net::LoopbackServer;

// What a callback saw, copied out while it ran.
struct Seen {
    int calls = 0;
    std::thread::id thread;
    bool requestAlive = false;
    long status = 0;
    int transfer = 0;
    std::string body;
    std::string header;
    std::string error;
    // Read back after the callback sets the flag to true, so it shows that a response keeps what
    // it was told.
    bool signatureAfterSetting = false;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { Director::reset(); }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the client goes away while
        // server_ still listens and seen_ can still be written.
        HttpClient::destroyInstance();
        Director::reset();
        AutoreleasePool::current().clear();
    }

    // A request whose callback records into `seen_`.
    HttpRequest* request(const std::string& url, HttpRequest::E_Type type) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(url);
        request->setRequestType(type);
        // The lambda captures the fixture itself, so it must not run once the fixture is gone;
        // destroying the client in TearDown keeps to that.
        request->setResponseCallback([this](HttpClient*, HttpResponse* response) {
            ++seen_.calls;
            seen_.thread = std::this_thread::get_id();
            seen_.requestAlive = response->getHttpRequest() != nullptr;
            seen_.status = response->getResponseCode();
            seen_.transfer = response->getTransferCode();
            // Copied as a range rather than as a C string, so a zero byte inside the body does not
            // cut it short.
            seen_.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            seen_.header = response->getResponseHeaderText();
            seen_.error = response->getErrorBuffer();
            response->setSignatureValid(true);
            seen_.signatureAfterSetting = response->isSignatureValid();
        });
        return request;
    }

    // Steps frames, as the game does, until a callback ran; false after five seconds.
    bool stepUntilCalled() {
        // 500 frames with 10 ms of sleep each make the five seconds. The counter is not cleared
        // here: a test that waits twice must reset seen_ in between, or the second wait returns
        // after one frame.
        for (int frame = 0; frame < 500; ++frame) {
            Director::instance().mainLoop(1.0f / 60);
            if (seen_.calls > 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // The fixture is built anew for each test, so each test has its own server, with its own port
    // and an empty list of received requests.
    LoopbackServer server_;
    Seen seen_;
};

TEST_F(HttpClientTest, APostIsAnsweredOnTheMainThreadInALaterFrame) {
    HttpRequest* post = request(server_.url("/ok"), HttpRequest::E_Type::Post);
    const std::string body = "uiid=0&a=1&";
    post->setRequestData(body.data(), body.size());
    post->setHeaders({"User-Agent:morvenquil-test", "crypt:0123abcd"});
    // A weak handle does not keep the request alive, so the last check of this test can tell when
    // the client has released it.
    WeakPtr<HttpRequest> handle(post);
    HttpClient::getInstance()->send(post);
    EXPECT_EQ(seen_.calls, 0) << "never inside the posting call";
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 1u);

    ASSERT_TRUE(stepUntilCalled());
    EXPECT_EQ(seen_.calls, 1);
    EXPECT_EQ(seen_.thread, std::this_thread::get_id());
    EXPECT_TRUE(seen_.requestAlive) << "the client kept the request through the frames";
    EXPECT_EQ(seen_.status, 200);
    EXPECT_EQ(seen_.transfer, 0);
    EXPECT_EQ(seen_.body, LoopbackServer::okBody()) << "the body is bytes, zeros included";
    // rfind with position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(seen_.header.rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
    EXPECT_NE(seen_.header.find("\r\nX-Signature: abc\r\n"), std::string::npos);
    // The header text keeps the blank line that closes it, hence two line ends in a row.
    EXPECT_EQ(seen_.header.substr(seen_.header.size() - 4), "\r\n\r\n");
    EXPECT_TRUE(seen_.signatureAfterSetting);
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);

    // The server records a request before it answers, so once the callback has run the entry is
    // there.
    const auto received = server_.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].head.rfind("POST /ok HTTP/1.1\r\n", 0), 0u);
    // The leading line break ties the match to the start of a header line.
    EXPECT_NE(received[0].head.find("\r\ncrypt:0123abcd"), std::string::npos);
    EXPECT_NE(received[0].head.find("\r\nUser-Agent:morvenquil-test"), std::string::npos);
    EXPECT_EQ(received[0].body, body);

    // Once dispatched, the client lets the request go.
    Director::instance().mainLoop(1.0f / 60);
    EXPECT_FALSE(handle);
}

TEST_F(HttpClientTest, ErrorStatusesKeepTheirHeadersAndBody) {
    HttpClient::getInstance()->send(request(server_.url("/error"), HttpRequest::E_Type::Get));
    ASSERT_TRUE(stepUntilCalled());
    EXPECT_EQ(seen_.status, 500);
    // An HTTP error is still a completed transfer: the code stays 0 and only the status tells of
    // the failure.
    EXPECT_EQ(seen_.transfer, 0);
    EXPECT_EQ(seen_.body, "server broke");
    EXPECT_NE(seen_.header.find("\r\nX-Reason: test\r\n"), std::string::npos);
}

TEST_F(HttpClientTest, NoAnswerGivesStatusMinusOneAndTheTransferCode) {
    struct Case {
        const char* name;
        std::string url;
        HttpRequest::E_Type type;
        int transfer; // 0: any failure
    };
    const Case cases[] = {
        // The time-out was set before sending; changing it afterwards does not stretch that request.
        {"a server that never answers", server_.url("/silent"), HttpRequest::E_Type::Get, 0},
        {"nobody listening", "http://127.0.0.1:1/", HttpRequest::E_Type::Get, 0},
        {"not an HTTP address", "file:///etc/hostname", HttpRequest::E_Type::Get, 0},
        {"no method", server_.url("/ok"), HttpRequest::E_Type::Unknown, HttpResponse::TRANSFER_NEVER_RAN},
    };
    for (const Case& c : cases) {
        // Without this reset the count from the previous case would end the wait at once, and the
        // checks would read old results.
        seen_ = Seen();
        HttpClient* client = HttpClient::getInstance();
        // One second lets the silent server's case finish well inside the five seconds that
        // stepUntilCalled allows.
        client->setTimeoutForRead(1);
        client->send(request(c.url, c.type));
        client->setTimeoutForRead(HttpClient::DEFAULT_READ_TIMEOUT_SECONDS);
        ASSERT_TRUE(stepUntilCalled()) << c.name;
        EXPECT_EQ(seen_.status, HttpResponse::NO_ANSWER) << c.name;
        EXPECT_NE(seen_.transfer, 0) << c.name;
        if (c.transfer) {
            EXPECT_EQ(seen_.transfer, c.transfer) << c.name;
        }
        EXPECT_FALSE(seen_.error.empty()) << c.name;
    }
}

TEST_F(HttpClientTest, ResponsesComeInOrderAndSurviveASceneChange) {
    std::vector<std::string> order;
    Director::instance().runWithScene(Scene::create());
    for (const char* path : {"/ok", "/error", "/ok"}) {
        HttpRequest* get = request(server_.url(path), HttpRequest::E_Type::Get);
        get->setTag(path);
        // Replaces the callback that request() installed, so seen_ stays untouched and the loop
        // below watches the length of order instead.
        get->setResponseCallback(
            [&order](HttpClient*, HttpResponse* response) { order.push_back(response->getHttpRequest()->getTag()); });
        HttpClient::getInstance()->send(get);
    }
    // No frame has run since the requests were sent, so all three responses are still to be
    // delivered when the scene changes.
    Director::instance().replaceScene(Scene::create());
    for (int frame = 0; frame < 500 && order.size() < 3; ++frame) {
        Director::instance().mainLoop(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"/ok", "/error", "/ok"}));
}

TEST_F(HttpClientTest, DestroyingTheClientDropsPendingRequestsUncalled) {
    // With a 30 second time-out, an end within five seconds can only come from the destruction
    // itself, not from the time-out.
    HttpClient::getInstance()->setTimeoutForRead(30);
    HttpClient::getInstance()->send(request(server_.url("/silent"), HttpRequest::E_Type::Get));
    Director::instance().mainLoop(1.0f / 60);
    const auto start = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "the transfer is aborted";
    // Callbacks are delivered from the main loop, so one more frame would expose a response left
    // behind by the destroyed client.
    Director::instance().mainLoop(1.0f / 60);
    EXPECT_EQ(seen_.calls, 0);
}

} // namespace
} // namespace engine::network
