/*
 * Runs one BattleState behind a WebSocket server on loopback. Each connection reads text frames on
 * its own thread, is bound to the player its first valid message names, and hands messages to the
 * battle, whose texts return through sendTo to the log and the recipient's socket. A clock thread
 * ticks the battle every 50 milliseconds and lets go of a step held too long. One mutex covers the
 * battle, the sockets, the log and the held step, while the running and junk switches are atomic.
 */
#include "multi/BattleRelayServer.h"

#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/WebSocket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <picojson.h>

#include "server/rooms/BattleState.h"

namespace multi_test {

using Poco::Net::WebSocket;

// State shared by the connections, the clock and the test's thread. The helpers that send expect
// `lock` to be held already and must not take it themselves, because std::mutex is not recursive.
struct BattleRelayServer::Impl {
    std::mutex lock;
    std::map<std::int64_t, WebSocket*> sockets;
    std::vector<std::string> log;
    std::unique_ptr<server::rooms::BattleState> battle;
    std::unique_ptr<Poco::Net::HTTPServer> http;
    std::atomic<bool> running{true};
    std::atomic<bool> junk{false};
    std::vector<int> lost;
    std::thread clock;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    // The end of a step held back for `hurried`, and since when; how many puts overtook one.
    std::int64_t hurried = 0;
    std::string heldStep;
    double heldSince = 0;
    std::size_t overtaken = 0;
    static constexpr double HOLD_SECONDS = 1.5;

    // Seconds since construction on a steady clock, so changes to the system time cannot stretch
    // or cut a turn. The battle and the hold both measure by it.
    double now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
    // With `lock` held.
    void sendTo(std::int64_t player, const std::string& text) {
        if (!running) return; // a dead server says nothing
        // Logged before the hold and the socket lookup: the log keeps the order in which texts
        // were sent, not that in which they arrived, and includes texts for players without a
        // connection.
        log.push_back(std::to_string(player) + ":" + text);
        // With player 88 hurried, a 3001 for 88 is parked here; the next 4000 for 88 is delivered
        // first, counted as overtaking, and the 3001 follows at once. The search is on the
        // serialized text, so it relies on there being no space after the colon.
        if (player == hurried && text.find("\"method\":3001") != std::string::npos) {
            heldStep = text;
            heldSince = now();
            return;
        }
        deliver(player, text);
        if (player == hurried && !heldStep.empty() && text.find("\"method\":4000") != std::string::npos) {
            ++overtaken;
            releaseStep();
        }
    }
    // With `lock` held: the held end of a step goes out.
    void releaseStep() {
        if (heldStep.empty()) return;
        // The exchange empties heldStep, so the clock cannot send the same step a second time.
        deliver(hurried, std::exchange(heldStep, std::string()));
    }
    void deliver(std::int64_t player, const std::string& text) {
        const auto found = sockets.find(player);
        // A text for a player who is not connected is dropped, not kept for later.
        if (found == sockets.end()) return;
        // Junk goes straight to the socket and so never shows in the log. A held step gets its
        // junk on release, since that also passes through here.
        if (junk && text.find("\"method\":3001") != std::string::npos)
            for (const char* bad :
                 {"not json", "[3001]", R"({"method":4000,"select_x":3,"select_y":3})",
                  R"({"status":1,"method":"4000"})", R"({"status":1,"method":4000,"select_x":1e300,"select_y":1})",
                  R"({"status":0,"error_code":9007})",
                  R"({"status":1,"method":4000,"t_player_main_id":77,"select_x":99,"select_y":99})",
                  R"({"status":1,"method":3001,"task_id":26})"}) {
                try {
                    found->second->sendFrame(bad, static_cast<int>(std::strlen(bad)));
                } catch (const Poco::Exception&) {
                }
            }
        try {
            found->second->sendFrame(text.data(), static_cast<int>(text.size()));
        } catch (const Poco::Exception&) {
            // Its own connection's end tells the battle.
        }
    }
};

namespace {

constexpr int PONG = static_cast<int>(WebSocket::FRAME_FLAG_FIN) | static_cast<int>(WebSocket::FRAME_OP_PONG);

// One client's connection. `player` stays 0 until a valid message claims an id, and then holds for
// the connection's life.
class Connection : public Poco::Net::HTTPRequestHandler {
public:
    explicit Connection(BattleRelayServer::Impl& server) : server_(server) {}

    void handleRequest(Poco::Net::HTTPServerRequest& request, Poco::Net::HTTPServerResponse& response) override {
        std::int64_t player = 0;
        try {
            WebSocket socket(request, response);
            // Without the timeout a silent peer would block the read, and the loop would not look
            // at `running` again; this way it does so about once a second.
            socket.setReceiveTimeout(Poco::Timespan(1, 0));
            std::array<char, 2048> buffer{};
            while (server_.running) {
                int flags = 0;
                int length = 0;
                try {
                    length = socket.receiveFrame(buffer.data(), static_cast<int>(buffer.size()), flags);
                } catch (const Poco::TimeoutException&) {
                    continue;
                }
                const int opcode = flags & WebSocket::FRAME_OP_BITMASK;
                // No length and no flags means the peer closed without a close frame. An empty
                // text frame still carries its opcode, so it does not end the loop.
                if ((length == 0 && flags == 0) || opcode == WebSocket::FRAME_OP_CLOSE) break;
                if (opcode == WebSocket::FRAME_OP_PING) {
                    // Battle texts for this player are written from other threads under the same
                    // lock, so the pong takes it too, lest two frames mix. It echoes the ping's
                    // payload, as the protocol asks.
                    std::lock_guard guard(server_.lock);
                    socket.sendFrame(buffer.data(), length, PONG);
                    continue;
                }
                if (opcode != WebSocket::FRAME_OP_TEXT) continue;
                receive(socket, std::string(buffer.data(), static_cast<std::size_t>(length)), player);
            }
        } catch (const Poco::Exception&) {
            // The peer went away.
        }
        std::lock_guard guard(server_.lock);
        // A connection that never named a player has nothing to take back, and a killed server
        // tells the battle of no departures.
        if (player == 0 || !server_.running) return;
        server_.sockets.erase(player);
        server_.battle->depart(player);
    }

private:
    void receive(WebSocket& socket, const std::string& text, std::int64_t& player) {
        picojson::value root;
        // picojson returns an error text, empty on success. Malformed input is ignored without a
        // reply.
        if (!picojson::parse(root, text).empty() || !root.is<picojson::object>()) return;
        const picojson::object& fields = root.get<picojson::object>();
        const auto id = fields.find("t_player_main_id");
        const auto uiid = fields.find("uiid");
        const auto method = fields.find("method");
        if (id == fields.end() || !id->second.is<double>() || method == fields.end() || !method->second.is<double>())
            return;
        const auto claimed = static_cast<std::int64_t>(id->second.get<double>());
        // Player 77 must send the uiid "peer-77"; anything else is dropped unanswered and leaves
        // the connection unbound.
        if (uiid == fields.end() || !uiid->second.is<std::string>() ||
            uiid->second.get<std::string>() != "peer-" + std::to_string(claimed))
            return;
        std::lock_guard guard(server_.lock);
        // Binding comes before the checks on the method, so even a message that is then lost or
        // not handled makes the player reachable.
        if (player == 0) {
            player = claimed;
            server_.sockets[player] = &socket;
        }
        if (claimed != player) return; // one connection, one player
        const int number = static_cast<int>(method->second.get<double>());
        if (!server::rooms::BattleState::handles(number)) return;
        if (std::find(server_.lost.begin(), server_.lost.end(), number) != server_.lost.end()) return;
        // A refusal comes back as an error code and goes to the sender alone, with status 0.
        if (const auto refused = server_.battle->receive(player, number, fields)) {
            picojson::object reply;
            reply["status"] = picojson::value(0.0);
            reply["error_code"] = picojson::value(static_cast<double>(*refused));
            server_.sendTo(player, picojson::value(reply).serialize());
        }
    }

    BattleRelayServer::Impl& server_;
};

class Factory : public Poco::Net::HTTPRequestHandlerFactory {
public:
    explicit Factory(BattleRelayServer::Impl& server) : server_(server) {}
    Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest&) override {
        // The HTTP server owns the handler and deletes it after the request.
        return new Connection(server_);
    }

private:
    BattleRelayServer::Impl& server_;
};

} // namespace

BattleRelayServer::BattleRelayServer(std::vector<std::int64_t> members, double turnTimeLimit)
    : impl_(std::make_unique<Impl>()) {
    Impl& impl = *impl_;
    // The battle must exist before the HTTP server starts, because a connection may use it at
    // once. The callbacks can hold a reference to Impl since it stays at one place on the heap.
    impl.battle = std::make_unique<server::rooms::BattleState>(
        std::move(members), [&impl](std::int64_t to, const std::string& text) { impl.sendTo(to, text); },
        [&impl] { return impl.now(); }, turnTimeLimit);
    // Port 0 lets the system pick a free one, which port() then reports, so tests running side by
    // side do not collide.
    Poco::Net::ServerSocket socket(Poco::Net::SocketAddress("127.0.0.1", 0));
    auto* params = new Poco::Net::HTTPServerParams;
    // A WebSocket keeps its thread for as long as it is open, so this also limits how many players
    // can be connected at once.
    params->setMaxThreads(8);
    impl.http = std::make_unique<Poco::Net::HTTPServer>(new Factory(impl), socket, params);
    impl.http->start();
    impl.clock = std::thread([&impl] {
        while (impl.running) {
            {
                // The guard's scope ends before the sleep, leaving connections free to take the
                // lock between ticks.
                std::lock_guard guard(impl.lock);
                impl.battle->tick();
                if (!impl.heldStep.empty() && impl.now() - impl.heldSince > Impl::HOLD_SECONDS) impl.releaseStep();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
}

BattleRelayServer::~BattleRelayServer() { kill(); }

void BattleRelayServer::kill() {
    // The exchange lets a test call kill() and the destructor call it again harmlessly. Clearing
    // `running` first silences sendTo and ends the clock's loop, so the join returns before the
    // connections are aborted.
    if (!impl_->running.exchange(false)) return;
    impl_->clock.join();
    impl_->http->stopAll(true);
}

int BattleRelayServer::port() const { return impl_->http->port(); }

void BattleRelayServer::sendJunkBeforeEachStep() { impl_->junk = true; }

void BattleRelayServer::hurryPutsTo(std::int64_t player) {
    std::lock_guard guard(impl_->lock);
    impl_->hurried = player;
}

std::size_t BattleRelayServer::overtakenSteps() const {
    std::lock_guard guard(impl_->lock);
    return impl_->overtaken;
}

void BattleRelayServer::lose(int method) {
    std::lock_guard guard(impl_->lock);
    impl_->lost.push_back(method);
}

std::vector<std::string> BattleRelayServer::sent() const {
    std::lock_guard guard(impl_->lock);
    // A copy made under the lock, so the caller can read it while the battle goes on sending.
    return impl_->log;
}

} // namespace multi_test
