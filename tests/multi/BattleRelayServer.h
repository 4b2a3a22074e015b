#pragma once
// One multiplayer battle served on loopback for the lockstep tests: a WebSocket server whose connections
// each speak for one of the battle's players (named by their first message's "t_player_main_id" and its
// "uiid"), feeding the server's battle half, with its clock ticking and every departure told.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace multi_test {

class BattleRelayServer {
public:
    // A battle of `members`, the host first; the uiid of player P must be "peer-P".
    BattleRelayServer(std::vector<std::int64_t> members, double turnTimeLimit);
    ~BattleRelayServer();
    BattleRelayServer(const BattleRelayServer&) = delete;
    BattleRelayServer& operator=(const BattleRelayServer&) = delete;

    int port() const;
    // From now on every release of a step comes after texts that must change nothing: no JSON, no object,
    // no status, a method of the wrong kind or beyond range, an error reply, a put on no square.
    void sendJunkBeforeEachStep();
    // The server dies: every connection ends at once, with no close frame and no word to anybody.
    void kill();
    // From now on messages of `method` are lost on their way, as when the server dies before passing them on.
    void lose(int method);
    // From now on `player` hears the end of each step only after the next put, or after a second and a half
    // when no put comes: that put reaches it before its turn has started.
    void hurryPutsTo(std::int64_t player);
    // How many puts reached the hurried player before the end of their step.
    std::size_t overtakenSteps() const;
    // Every text that went out, as "to:text" lines in order.
    std::vector<std::string> sent() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace multi_test
