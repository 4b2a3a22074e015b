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
#include "reversi/scene/battle/Reversi.h"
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
    std::vector<std::string> steps;   // "sN ...": the ends of skills and beat modes
    std::vector<std::string> events;  // every other line
    int exitCode = -1;

    bool saw(const std::string& event) const { return count(event) > 0; }
    std::size_t count(const std::string& event) const {
        std::size_t seen = 0;
        for (const std::string& line : events)
            if (line.rfind(event, 0) == 0) ++seen;
        return seen;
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

    // Whether the running process writes a line starting with `event` within `limit`.
    bool waitFor(const std::string& event, std::chrono::seconds limit) const {
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < limit) {
            std::ifstream in(out_);
            for (std::string line; std::getline(in, line);)
                if (line.rfind(event, 0) == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // Lets a process that holds (a host that has won) end.
    void release() const { std::ofstream(out_.string() + ".release") << "go\n"; }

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
        for (std::string line; std::getline(in, line);) {
            const bool numbered = line.size() > 1 && std::isdigit(static_cast<unsigned char>(line[1]));
            (numbered && line[0] == 'd'   ? run.digests
             : numbered && line[0] == 's' ? run.steps
                                          : run.events)
                .push_back(line);
        }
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

// The host at 60 frames a second and the guest at `guestRate` on `server`, each with its own data folder below
// `folder` and its options, both run to their end.
std::pair<PeerRun, PeerRun> PlayPair(const multi_test::BattleRelayServer& server,
                                     const testing_support::TempFolder& folder,
                                     const std::map<std::string, std::string>& host,
                                     const std::map<std::string, std::string>& guest, int guestRate = 23) {
    Peer first(HOST, true, server.port(), 60, std::filesystem::path(folder.path()) / "host.txt", host);
    Peer second(GUEST, false, server.port(), guestRate, std::filesystem::path(folder.path()) / "guest.txt", guest);
    PeerRun hostRun = first.finish();
    PeerRun guestRun = second.finish();
    return {hostRun, guestRun};
}

class Lockstep : public ::testing::Test {
protected:
    // Host at 60 frames a second, guest at 23, each with its own data folder and options.
    std::pair<PeerRun, PeerRun> Play(const std::map<std::string, std::string>& host,
                                     const std::map<std::string, std::string>& guest, int guestRate = 23) {
        return PlayPair(server, folder, host, guest, guestRate);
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
        for (const auto& line : run.steps) text += line + "\n";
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

// Skills in step. The host reserves a placement skill and cancels it, then reserves it again, presses long on
// the board (the skill's guide covers squares drawn at random) and puts with it; the guest strikes with a
// direct skill. Only the two skills used run, on both devices alike.
TEST_F(Lockstep, CancelledPlacedAndDirectSkillsPlayAlikeOnBothDevices) {
    const std::map<std::string, std::string> options = {
        {"MQ_PEER_TURNS", "10"}, {"MQ_PEER_SKILLS", "1"}, {"MQ_PEER_CHARGE_SKILLS", "1"}};
    auto host = options;
    host["MQ_PEER_PLAN"] = "2:cancel,3:press";
    auto guest = options;
    guest["MQ_PEER_PLAN"] = "2:direct";
    const auto [hostRun, guestRun] = Play(host, guest);
    ASSERT_EQ(hostRun.digests.size(), 10u) << Dump(hostRun);
    ASSERT_EQ(guestRun.digests.size(), 10u) << Dump(guestRun);
    EXPECT_EQ(firstDifference(hostRun, guestRun), std::nullopt) << Dump(hostRun) << Dump(guestRun);
    for (const char* event : {"cancelled", "pressed", "placed"}) EXPECT_TRUE(hostRun.saw(event)) << event;
    EXPECT_TRUE(guestRun.saw("direct")) << Dump(guestRun);
    EXPECT_FALSE(hostRun.steps.empty()) << Dump(hostRun);
    EXPECT_EQ(hostRun.steps, guestRun.steps) << "alike where the skills ended" << Dump(hostRun) << Dump(guestRun);
    EXPECT_EQ(hostRun.count("skill"), 2u) << "the placed and the direct skill, not the cancelled one" << Dump(hostRun);
    EXPECT_EQ(guestRun.count("skill"), 2u) << Dump(guestRun);
    EXPECT_EQ(Sent(4001), 2u) << "both reservations went to the other; the cancel sent nothing";
    EXPECT_EQ(Sent(4002), 2u) << "the direct skill went to both";
    EXPECT_GT(Sent(7001), 0u) << "the waiting player forecast";
    EXPECT_EQ(Sent(3002), 0u) << "every step came within the turn's time";
}

// The beat mode to its end: the host takes three squares and the guest one, so their own chains differ; both
// attack with the joined chains and come out with the same enemy hit points and the same next draw.
TEST_F(Lockstep, ABeatModeOpenedByThePlayerOfTheTurnJoinsBothPlayersChainsAlikeAndEndsAlike) {
    const std::map<std::string, std::string> options = {{"MQ_PEER_TURNS", "10"}, {"MQ_PEER_FILL_GAUGES", "2"}};
    auto host = options;
    host["MQ_PEER_BEAT_TAPS"] = "3";
    auto guest = options;
    guest["MQ_PEER_BEAT_TAPS"] = "1";
    const auto [hostRun, guestRun] = Play(host, guest);
    EXPECT_TRUE(hostRun.saw("beat") || guestRun.saw("beat")) << Dump(hostRun) << Dump(guestRun);
    ASSERT_EQ(hostRun.digests.size(), 10u) << "the battle goes on after the beat mode" << Dump(hostRun);
    ASSERT_EQ(guestRun.digests.size(), 10u) << Dump(guestRun);
    EXPECT_EQ(firstDifference(hostRun, guestRun), std::nullopt) << Dump(hostRun) << Dump(guestRun);
    const auto line = [](const PeerRun& run, const std::string& event) {
        for (const std::string& each : run.events)
            if (each.rfind(event, 0) == 0) return each;
        return std::string();
    };
    ASSERT_FALSE(line(hostRun, "own chains").empty()) << Dump(hostRun);
    ASSERT_FALSE(line(guestRun, "own chains").empty()) << Dump(guestRun);
    EXPECT_NE(line(hostRun, "own chains"), line(guestRun, "own chains")) << Dump(hostRun) << Dump(guestRun);
    EXPECT_FALSE(line(hostRun, "joined").empty()) << Dump(hostRun);
    EXPECT_EQ(line(hostRun, "joined"), line(guestRun, "joined")) << "the same chains and draws after the reseeding";
    EXPECT_FALSE(hostRun.steps.empty()) << Dump(hostRun);
    EXPECT_EQ(hostRun.steps, guestRun.steps) << "alike where the beat mode ended" << Dump(hostRun) << Dump(guestRun);
    EXPECT_EQ(Sent(8000), 1u) << "the opener's rise goes to the other only";
    EXPECT_EQ(Sent(8002), 2u) << "the joined chains go to both";
    EXPECT_EQ(Sent(3002), 0u) << "the opener played its turn after the beat mode";
}

// Every player of a room of `ids` (the host first) in a process of its own, at the given frame rates, with the
// options of all and its own; each must reach `turns` turn changes and all must agree with the host. The runs,
// and how many time-outs the server sent.
using Options = std::map<std::string, std::string>;
struct RoomRun {
    std::vector<PeerRun> runs;
    std::size_t timeOuts = 0;
};
RoomRun PlayRoom(const std::vector<std::int64_t>& ids, const std::vector<int>& rates, int turns,
                 const Options& all = {}, const std::map<std::int64_t, Options>& own = {}) {
    testing_support::TempFolder folder;
    multi_test::BattleRelayServer server{ids, TURN_LIMIT};
    std::string room;
    for (std::int64_t id : ids) room += (room.empty() ? "" : ",") + std::to_string(id);
    std::vector<std::unique_ptr<Peer>> peers;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Options options = all;
        options["MQ_PEER_TURNS"] = std::to_string(turns);
        options["MQ_PEER_ROOM"] = room;
        if (const auto found = own.find(ids[i]); found != own.end())
            for (const auto& [key, value] : found->second) options[key] = value;
        peers.push_back(std::make_unique<Peer>(ids[i], i == 0, server.port(), rates[i],
                                               std::filesystem::path(folder.path()) / (std::to_string(ids[i]) + ".txt"),
                                               options));
    }
    RoomRun played;
    std::vector<PeerRun>& runs = played.runs;
    for (auto& peer : peers) runs.push_back(peer->finish());
    for (const PeerRun& run : runs)
        EXPECT_EQ(run.digests.size(), static_cast<std::size_t>(turns)) << Lockstep::Dump(run);
    for (std::size_t i = 1; i < runs.size(); ++i)
        EXPECT_EQ(firstDifference(runs[0], runs[i]), std::nullopt)
            << Lockstep::Dump(runs[0]) << Lockstep::Dump(runs[i]);
    for (const std::string& line : server.sent())
        if (line.find("\"method\":3002,") != std::string::npos) ++played.timeOuts;
    return played;
}

// The host presses long on the board with a placement skill reserved whose squares are drawn at random; a
// guest lets its turn time out; then a beat mode: every device still agrees at every turn change.
TEST(LockstepOfMore, FourProcessesAtFourFrameRatesAgreeThroughALongPressWithARandomSkillATimeOutAndABeatMode) {
    const auto [runs, timeOuts] =
        PlayRoom({HOST, GUEST, 99, 66}, {60, 23, 41, 30}, 14,
                 {{"MQ_PEER_SKILLS", "1"}, {"MQ_PEER_CHARGE_SKILLS", "1"}, {"MQ_PEER_FILL_GAUGES", "9"}},
                 {{HOST, {{"MQ_PEER_PLAN", "1:press"}}}, {99, {{"MQ_PEER_IDLE_TURN", "1"}}}});
    EXPECT_TRUE(runs[0].saw("pressed")) << Lockstep::Dump(runs[0]);
    EXPECT_EQ(timeOuts, 4u) << "one time-out, to all four";
    for (const PeerRun& run : runs) EXPECT_TRUE(run.saw("joined")) << "the beat mode ran" << Lockstep::Dump(run);
}

TEST(LockstepOfMore, ThreeProcessesAtThreeFrameRatesAgreeThroughALongPressWithARandomSkillAndATimeOut) {
    const auto [runs, timeOuts] =
        PlayRoom({HOST, GUEST, 99}, {60, 23, 41}, 8, {{"MQ_PEER_SKILLS", "1"}, {"MQ_PEER_CHARGE_SKILLS", "1"}},
                 {{HOST, {{"MQ_PEER_PLAN", "2:press"}}}, {GUEST, {{"MQ_PEER_IDLE_TURN", "1"}}}});
    EXPECT_TRUE(runs[0].saw("pressed")) << Lockstep::Dump(runs[0]);
    EXPECT_EQ(timeOuts, 3u) << "one time-out, to all three";
}

TEST_F(Lockstep, TheComparisonCatchesOneExtraRandomDraw) {
    const auto [host, guest] = Play({{"MQ_PEER_TURNS", "4"}}, {{"MQ_PEER_TURNS", "4"}, {"MQ_PEER_EXTRA_DRAW", "2"}});
    ASSERT_GE(std::min(host.digests.size(), guest.digests.size()), 3u) << Dump(host) << Dump(guest);
    EXPECT_EQ(firstDifference(host, guest), std::optional<std::size_t>(3)) << Dump(host) << Dump(guest);
}

TEST_F(Lockstep, AnIdleTurnWithTheMenuOpenTimesOutAndBothPlayTheSameAutomaticMove) {
    const auto [host, guest] = Play({{"MQ_PEER_TURNS", "6"}, {"MQ_PEER_IDLE_TURN", "2"}, {"MQ_PEER_IDLE_MENU", "1"}},
                                    {{"MQ_PEER_TURNS", "6"}, {"MQ_PEER_FORECAST", "0"}});
    EXPECT_TRUE(host.saw("menu")) << Dump(host);
    ASSERT_EQ(host.digests.size(), 6u) << Dump(host);
    ASSERT_EQ(guest.digests.size(), 6u) << Dump(guest);
    EXPECT_EQ(firstDifference(host, guest), std::nullopt) << Dump(host) << Dump(guest);
    EXPECT_GE(Sent(12000), 2u) << "the operation was denied to both";
    EXPECT_EQ(Sent(3002), 2u) << "and the time-out went to both once";
}

TEST_F(Lockstep, AGuestLeavingAtATurnChangeLetsTheHostPlayAllFourMembers) {
    const auto [host, guest] = Play({{"MQ_PEER_TURNS", "12"}}, {{"MQ_PEER_TURNS", "12"}, {"MQ_PEER_LEAVE_AT", "3"}});
    EXPECT_TRUE(guest.saw("left"));
    ASSERT_EQ(host.digests.size(), 12u) << Dump(host);
    for (int member = 0; member < 4; ++member)
        EXPECT_TRUE(host.saw("put member=" + std::to_string(member))) << member << Dump(host);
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

namespace {

// Before every step's release the server sends texts that must change nothing: no JSON, no object, no status,
// a method of the wrong kind or beyond range, an error reply, a put on no square, a step that is not this one.
// The guest plays at 12 frames a second.
TEST_F(Lockstep, MalformedTextsAndErrorRepliesChangeNothing) {
    server.sendJunkBeforeEachStep();
    const auto [host, guest] = Play({{"MQ_PEER_TURNS", "6"}}, {{"MQ_PEER_TURNS", "6"}, {"MQ_PEER_FORECAST", "0"}}, 12);
    ASSERT_EQ(host.digests.size(), 6u) << Dump(host);
    ASSERT_EQ(guest.digests.size(), 6u) << Dump(guest);
    EXPECT_EQ(firstDifference(host, guest), std::nullopt) << Dump(host) << Dump(guest);
    EXPECT_FALSE(host.saw("dialog") || guest.saw("dialog")) << Dump(host) << Dump(guest);
}

// The host's puts reach the guest before the end of the step that starts their turn: the guest keeps each
// until its turn has started and plays it then, as the host did.
TEST(LockstepEarly, APutArrivingBeforeItsTurnHasStartedWaitsForIt) {
    testing_support::TempFolder folder;
    // A time limit longer than the held steps, so that no turn times out.
    multi_test::BattleRelayServer server{{HOST, GUEST}, 15.0};
    server.hurryPutsTo(GUEST);
    const auto [host, guest] =
        PlayPair(server, folder, {{"MQ_PEER_TURNS", "6"}}, {{"MQ_PEER_TURNS", "6"}, {"MQ_PEER_FORECAST", "0"}});
    ASSERT_EQ(host.digests.size(), 6u) << Lockstep::Dump(host);
    ASSERT_EQ(guest.digests.size(), 6u) << Lockstep::Dump(guest);
    EXPECT_EQ(firstDifference(host, guest), std::nullopt) << Lockstep::Dump(host) << Lockstep::Dump(guest);
    EXPECT_GE(server.overtakenSteps(), 2u) << "the host's puts came early";
}

// A guest that has won waits for its host's win, which the server never passes on: it dies meanwhile. The
// guest keeps its win.
TEST_F(Lockstep, AServerDyingWhileTheGuestWaitsForTheHostsWinStillYieldsTheWin) {
    server.lose(15001);
    const Options options = {{"MQ_PEER_TURNS", "6"}, {"MQ_PEER_ENEMY_HP", "1"}};
    Options host = options;
    host["MQ_PEER_HOLD_WIN"] = "1";
    Peer first(HOST, true, server.port(), 60, std::filesystem::path(folder.path()) / "host.txt", host);
    Peer second(GUEST, false, server.port(), 23, std::filesystem::path(folder.path()) / "guest.txt", options);
    ASSERT_TRUE(second.waitFor("waiting for the host's win", std::chrono::seconds(30)));
    server.kill();
    const PeerRun guest = second.finish();
    first.release();
    const PeerRun hostRun = first.finish();
    EXPECT_TRUE(hostRun.saw("held")) << Dump(hostRun);
    EXPECT_TRUE(guest.saw("result=" + std::to_string(reversi::scene::battle::Reversi::RESULT_WIN))) << Dump(guest);
    EXPECT_EQ(Sent(15001), 0u) << "the host's win never reached the guest";
}

} // namespace
