/*
 * Runs a small HTTP server on loopback that upgrades each request to a WebSocket and serves it on
 * a pool thread until it closes. The connection thread records what arrives and answers commands,
 * while the test thread reads the record and pushes frames; one mutex guards the record, the
 * current socket and the frames both sides send. The destructor stops the server and waits for its
 * threads before the shared state goes. A separate helper steps the game's main loop while those
 * threads work.
 */
#include "support/SocketPeer.h"

#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/ThreadPool.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/WebSocket.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/scene/Director.h"

namespace testing_support {

namespace {

// The final-frame bit 0x80 together with the ping opcode 9.
constexpr int kPingFrame = 0x89;

// Cuts a command's argument out of the raw JSON without parsing it. In {"text:5":1} the name
// "text:" is found after the quote at index 1, the argument starts at index 7 and ends before the
// next quote, giving "5".
std::string command(const std::string& json, const std::string& name) {
    const std::size_t at = json.find("\"" + name);
    if (at == std::string::npos) return "";
    const std::size_t start = at + 1 + name.size();
    return json.substr(start, json.find('"', start) - start);
}

} // namespace

struct SocketPeer::Impl {
    static constexpr int MAX_THREADS = 2;
    // Port 0 lets the system choose a free port, which port() reports afterwards.
    explicit Impl(SocketPeer& owner)
        : peer(owner), server(new Factory(*this), threads,
                              Poco::Net::ServerSocket(Poco::Net::SocketAddress("127.0.0.1", 0)), params()) {
        // Started in the body because the mutex and the other members declared after the server
        // must exist before a connection thread uses them.
        server.start();
    }

    static Poco::Net::HTTPServerParams* params() {
        auto* p = new Poco::Net::HTTPServerParams;
        p->setMaxThreads(MAX_THREADS);
        return p;
    }
    void note(const std::string& text) {
        std::lock_guard lock(mutex);
        texts.push_back(text);
    }
    // Makes the socket available to push() for as long as it is being read. It is withdrawn under
    // the lock before the handler destroys it, so push() cannot reach a dead socket.
    void serve(Poco::Net::WebSocket& socket) {
        {
            std::lock_guard lock(mutex);
            current = &socket;
        }
        receiveLoop(socket);
        std::lock_guard lock(mutex);
        current = nullptr;
    }
    void receiveLoop(Poco::Net::WebSocket& socket) {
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
                if (peer.answersClose) socket.shutdown();
                return;
            }
            // A pong is recorded with a prefix and then skipped by the next line, so its payload
            // is not taken for a command.
            if (opcode == Poco::Net::WebSocket::FRAME_OP_PONG) note("pong:" + text);
            if (opcode != Poco::Net::WebSocket::FRAME_OP_TEXT) continue;
            note(text);
            // Keeps a reply from mixing with a frame sent by push(). It must come after note(),
            // which takes the same non-recursive mutex.
            std::lock_guard lock(mutex);
            if (const std::string size = command(text, "text:"); !size.empty()) {
                const std::string reply(std::stoul(size), 'x');
                socket.sendFrame(reply.data(), static_cast<int>(reply.size()));
            } else if (const std::string payload = command(text, "ping:"); !payload.empty()) {
                socket.sendFrame(payload.data(), static_cast<int>(payload.size()), kPingFrame);
            }
        }
    }

    struct Handler : Poco::Net::HTTPRequestHandler {
        explicit Handler(Impl& owner) : impl(owner) {}
        void handleRequest(Poco::Net::HTTPServerRequest& request, Poco::Net::HTTPServerResponse& response) override {
            ++impl.serving;
            {
                // The inner block destroys the socket before the count drops, so a count of zero
                // means that no handler still holds one.
                Poco::Net::WebSocket socket(request, response);
                impl.serve(socket);
            }
            --impl.serving;
        }
        Impl& impl;
    };
    struct Factory : Poco::Net::HTTPRequestHandlerFactory {
        explicit Factory(Impl& owner) : impl(owner) {}
        Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest&) override {
            return new Handler(impl);
        }
        Impl& impl;
    };

    SocketPeer& peer;
    // The server's own threads, so that the peer can wait until every connection has wholly ended before the
    // server goes: a connection still being torn down unregisters itself from the server.
    Poco::ThreadPool threads{1, MAX_THREADS};
    Poco::Net::HTTPServer server;
    std::mutex mutex;
    std::vector<std::string> texts;
    Poco::Net::WebSocket* current = nullptr;
    std::atomic<int> serving{0};
};

SocketPeer::SocketPeer() : impl_(std::make_unique<Impl>(*this)) {}

SocketPeer::~SocketPeer() {
    // Ends open connections too instead of waiting for the clients to leave.
    impl_->server.stopAll(true);
    // Polls for at most 500 times 2 ms, about a second.
    for (int i = 0; i < 500 && (impl_->server.currentConnections() > 0 || impl_->serving > 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    impl_->threads.joinAll();
}

int SocketPeer::port() const { return impl_->server.port(); }

std::vector<std::string> SocketPeer::received() {
    std::lock_guard lock(impl_->mutex);
    return impl_->texts;
}

// The lock is held through the send, which keeps the connection thread from withdrawing the socket
// meanwhile.
bool SocketPeer::push(const std::string& text) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->current) return false;
    impl_->current->sendFrame(text.data(), static_cast<int>(text.size()));
    return true;
}

bool stepFramesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Each pass moves the game by 0.1 s but sleeps 5 ms, so game time runs up to about 20
        // times faster than the deadline's clock. A condition that already holds steps no frame.
        engine::Director::instance().mainLoop(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace testing_support
