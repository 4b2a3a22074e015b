// Two game processes play one multiplayer battle over a real socket at different frame rates; at every turn
// change each writes its board, hit points, technic points and count of random draws, and the two must agree.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "multi/BattleRelayServer.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

constexpr std::int64_t HOST = 77;
constexpr std::int64_t GUEST = 88;
// The time limit of a turn on this server: short, so that an idle turn times out within the test.
constexpr double TURN_LIMIT = 3.0;
constexpr auto PEER_LIMIT = std::chrono::seconds(240);

struct PeerRun {
    std::vector<std::string> digests; // "dN ..." lines, in order
    std::vector<std::string> events;  // every other line
    int exitCode = -1;

    bool saw(const std::string& event) const {
        for (const std::string& line : events)
            if (line.rfind(event, 0) == 0) return true;
        return false;
    }
};

class Peer {
public:
    Peer(std::int64_t id, bool host, int port, int fps, const std::filesystem::path& out,
         const std::map<std::string, std::string>& extra)
        : out_(out) {
        std::map<std::string, std::string> env = {{"MQ_PEER", "1"},
                                                  {"MQ_PEER_ID", std::to_string(id)},
                                                  {"MQ_PEER_HOST", host ? "1" : "0"},
                                                  {"MQ_PEER_PORT", std::to_string(port)},
                                                  {"MQ_PEER_FPS", std::to_string(fps)},
                                                  {"MQ_PEER_OUT", out.string()}};
        for (const auto& [key, value] : extra) env[key] = value;
        std::vector<std::string> entries;
        for (char** each = environ; *each; ++each) entries.emplace_back(*each);
        for (const auto& [key, value] : env) entries.push_back(key + "=" + value);
        // Everything the child needs is built before the fork: it only calls exec.
        std::vector<char*> envp;
        for (std::string& entry : entries) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        // The player's side is a disabled test of this program, run only when asked for by name.
        std::string filter = "--gtest_filter=LockstepPeer.*";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execve(argv[0], argv, envp.data());
            ::_exit(127);
        }
    }
    ~Peer() {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // Waits for the process to end (killing it after the limit) and reads what it wrote.
    PeerRun finish() {
        PeerRun run;
        const auto start = std::chrono::steady_clock::now();
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - start > PEER_LIMIT) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        reaped_ = true;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(out_);
        for (std::string line; std::getline(in, line);)
            (line.size() > 1 && line[0] == 'd' && std::isdigit(static_cast<unsigned char>(line[1])) ? run.digests
                                                                                                    : run.events)
                .push_back(line);
        return run;
    }

private:
    std::filesystem::path out_;
    pid_t pid_ = -1;
    bool reaped_ = false;
};

// The first turn change at which two runs differ, counted from 1; none when they agree as far as both went.
std::optional<std::size_t> firstDifference(const PeerRun& a, const PeerRun& b) {
    const std::size_t common = std::min(a.digests.size(), b.digests.size());
    for (std::size_t i = 0; i < common; ++i)
        if (a.digests[i] != b.digests[i]) return i + 1;
    return std::nullopt;
}

class Lockstep : public ::testing::Test {
protected:
    // Host at 60 frames a second, guest at 23, each with its own data folder and options.
    std::pair<PeerRun, PeerRun> Play(const std::map<std::string, std::string>& host,
                                     const std::map<std::string, std::string>& guest) {
        Peer first(HOST, true, server.port(), 60, std::filesystem::path(folder.path()) / "host.txt", host);
        Peer second(GUEST, false, server.port(), 23, std::filesystem::path(folder.path()) / "guest.txt", guest);
        PeerRun hostRun = first.finish();
        PeerRun guestRun = second.finish();
        return {hostRun, guestRun};
    }
    // How many texts of `method` the server sent.
    std::size_t Sent(int method) const {
        std::size_t count = 0;
        const std::string key = "\"method\":" + std::to_string(method) + ",";
        for (const std::string& line : server.sent())
            if (line.find(key) != std::string::npos) ++count;
        return count;
    }

public:
    static std::string Dump(const PeerRun& run) {
        std::string text;
        for (const auto& line : run.digests) text += line + "\n";
        for (const auto& line : run.events) text += line + "\n";
        return text;
    }

protected:
    testing_support::TempFolder folder;
    multi_test::BattleRelayServer server{{HOST, GUEST}, TURN_LIMIT};
};

TEST_F(Lockstep, TwoProcessesAtDifferentFrameRatesAgreeAtEveryTurnChangeAndForecastEachOthersPuts) {
    const auto [host, guest] = Play({{"MQ_PEER_TURNS", "8"}}, {{"MQ_PEER_TURNS", "8"}});
    ASSERT_EQ(host.digests.size(), 8u) << Dump(host);
    ASSERT_EQ(guest.digests.size(), 8u) << Dump(guest);
    EXPECT_EQ(firstDifference(host, guest), std::nullopt) << Dump(host) << Dump(guest);
    EXPECT_GT(Sent(7001), 0u) << "the waiting player forecast";
    EXPECT_GT(Sent(7002), 0u) << "and the player of the turn confirmed it";
    EXPECT_GT(Sent(4000), 0u);
    EXPECT_EQ(Sent(3002), 0u) << "nobody was idle";
}

TEST_F(Lockstep, ABeatModeOpenedByThePlayerOfTheTurnJoinsBothPlayersChainsAlike) {
    const std::map<std::string, std::string> options = {
        {"MQ_PEER_TURNS", "9"}, {"MQ_PEER_FILL_GAUGES", "2"}, {"MQ_PEER_STOP_AFTER_BEAT", "1"}};
    const auto [host, guest] = Play(options, options);
    EXPECT_TRUE(host.saw("beat") || guest.saw("beat")) << Dump(host) << Dump(guest);
    EXPECT_EQ(firstDifference(host, guest), std::nullopt) << Dump(host) << Dump(guest);
    const auto joined = [](const PeerRun& run) {
        for (const std::string& line : run.events)
            if (line.rfind("joined", 0) == 0) return line;
        return std::string();
    };
    EXPECT_FALSE(joined(host).empty()) << Dump(host);
    EXPECT_EQ(joined(host), joined(guest)) << "the same chains and the same draws after the beat's reseeding";
    EXPECT_EQ(Sent(8000), 1u) << "the opener's rise goes to the other only";
    EXPECT_EQ(Sent(8002), 2u) << "the joined chains go to both";
}

// Every player of a room of `ids` (the host first) in a process of its own, at the given frame rates; each must
// reach `turns` turn changes and all must agree with the host.
void PlayRoom(const std::vector<std::int64_t>& ids, const std::vector<int>& rates, int turns) {
    testing_support::TempFolder folder;
    multi_test::BattleRelayServer server{ids, TURN_LIMIT};
    std::string room;
    for (std::int64_t id : ids) room += (room.empty() ? "" : ",") + std::to_string(id);
    const std::map<std::string, std::string> options = {{"MQ_PEER_TURNS", std::to_string(turns)},
                                                        {"MQ_PEER_ROOM", room}};
    std::vector<std::unique_ptr<Peer>> peers;
    for (std::size_t i = 0; i < ids.size(); ++i)
        peers.push_back(std::make_unique<Peer>(ids[i], i == 0, server.port(), rates[i],
                                               std::filesystem::path(folder.path()) / (std::to_string(ids[i]) + ".txt"),
                                               options));
    std::vector<PeerRun> runs;
    for (auto& peer : peers) runs.push_back(peer->finish());
    for (const PeerRun& run : runs)
        ASSERT_EQ(run.digests.size(), static_cast<std::size_t>(turns)) << Lockstep::Dump(run);
    for (std::size_t i = 1; i < runs.size(); ++i)
        EXPECT_EQ(firstDifference(runs[0], runs[i]), std::nullopt)
            << Lockstep::Dump(runs[0]) << Lockstep::Dump(runs[i]);
}

TEST(LockstepOfMore, ThreeProcessesAtThreeFrameRatesAgreeAtEveryTurnChange) {
    PlayRoom({HOST, GUEST, 99}, {60, 23, 41}, 8);
}

TEST(LockstepOfMore, FourProcessesAtFourFrameRatesAgreeAtEveryTurnChange) {
    PlayRoom({HOST, GUEST, 99, 66}, {60, 23, 41, 30}, 8);
}

TEST_F(Lockstep, TheComparisonCatchesOneExtraRandomDraw) {
    const auto [host, guest] = Play({{"MQ_PEER_TURNS", "4"}}, {{"MQ_PEER_TURNS", "4"}, {"MQ_PEER_EXTRA_DRAW", "2"}});
    ASSERT_GE(std::min(host.digests.size(), guest.digests.size()), 3u) << Dump(host) << Dump(guest);
    EXPECT_EQ(firstDifference(host, guest), std::optional<std::size_t>(3)) << Dump(host) << Dump(guest);
}

TEST_F(Lockstep, AnIdleTurnTimesOutAndBothPlayTheSameAutomaticMove) {
    const auto [host, guest] =
        Play({{"MQ_PEER_TURNS", "6"}, {"MQ_PEER_IDLE_TURN", "2"}}, {{"MQ_PEER_TURNS", "6"}, {"MQ_PEER_FORECAST", "0"}});
    ASSERT_EQ(host.digests.size(), 6u) << Dump(host);
    ASSERT_EQ(guest.digests.size(), 6u) << Dump(guest);
    EXPECT_EQ(firstDifference(host, guest), std::nullopt) << Dump(host) << Dump(guest);
    EXPECT_GE(Sent(12000), 2u) << "the operation was denied to both";
    EXPECT_EQ(Sent(3002), 2u) << "and the time-out went to both once";
}

TEST_F(Lockstep, AGuestLeavingAtATurnChangeLetsTheHostPlayOnAlone) {
    const auto [host, guest] = Play({{"MQ_PEER_TURNS", "7"}}, {{"MQ_PEER_TURNS", "7"}, {"MQ_PEER_LEAVE_AT", "3"}});
    EXPECT_TRUE(guest.saw("left"));
    ASSERT_EQ(host.digests.size(), 7u) << Dump(host);
    EXPECT_EQ(firstDifference(host, guest), std::nullopt) << "they agreed while both played";
    EXPECT_TRUE(host.saw("dialog")) << "the host was told";
    EXPECT_EQ(Sent(10001), 1u);
}

TEST_F(Lockstep, AHostLeavingEndsTheGuestsBattleWithTheGiveUpResult) {
    const auto [host, guest] = Play({{"MQ_PEER_TURNS", "7"}, {"MQ_PEER_LEAVE_AT", "3"}}, {{"MQ_PEER_TURNS", "7"}});
    EXPECT_TRUE(host.saw("left"));
    EXPECT_TRUE(guest.saw("result=0")) << Dump(guest);
    EXPECT_EQ(Sent(10000), 1u);
}

} // namespace
