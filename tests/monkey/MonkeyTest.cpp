// The random player through menus and battles while the server fails now and then: a few seeds for a few
// minutes in every check, any one seed for as long as asked from the environment (the long check runs
// twenty for an hour each), and the seeds and logs that once found a fault, kept as cases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "MonkeyPlayer.h"
#include "MonkeyRun.h"

namespace {

// Game time of each seed in the ordinary check.
constexpr double SHORT_MINUTES = 4;
// What the long check gives each seed unless it says otherwise.
constexpr double LONG_MINUTES = 60;
// A log played back ends with its lines; this only bounds it.
constexpr double REPLAY_MINUTES = 60;
constexpr std::string_view SEED_LINE = monkey::MonkeyPlayer::SEED_LINE;

std::optional<std::string> fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

class MonkeySeedTest : public monkey::MonkeyRun, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(MonkeySeedTest, PlaysForAFewMinutesWithNoScreenThatCannotBeLeft) { play(GetParam(), SHORT_MINUTES); }

// Seeds 1 and 2 once pressed OK on the title's quit dialog, which freed the title under its own button
// (kept as a log below); seed 3 once met the day's announcements over a modal window that took the web
// view's touches.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeedTest, ::testing::Values(1, 2, 3, 4));

// Logs of runs that found a fault, played back: their touches, on the network of their seed.
class MonkeyReplayTest : public monkey::MonkeyRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(MonkeyReplayTest, PlaysTheLogOfAFaultFoundOnceWithNoScreenThatCannotBeLeft) {
    const std::string path = std::string(MQ_TEST_DATA_DIR) + "/monkey/" + GetParam() + ".log";
    std::ifstream log(path);
    std::string header;
    ASSERT_TRUE(std::getline(log, header) && header.rfind(SEED_LINE, 0) == 0) << path;
    play(std::stoull(header.substr(SEED_LINE.size())), REPLAY_MINUTES, path);
}

// Pressing OK on the title's quit dialog once freed the title under its own button.
INSTANTIATE_TEST_SUITE_P(Found, MonkeyReplayTest, ::testing::Values("quit-dialog-ok-on-the-title"));

// MQ_MONKEY_SEED picks the seed, MQ_MONKEY_MINUTES the game time (an hour when unset), MQ_MONKEY_REPLAY a
// log whose actions to play back in place of drawn ones. Without a seed it is skipped.
class MonkeySoakTest : public monkey::MonkeyRun {};

TEST_F(MonkeySoakTest, PlaysTheSeedOfTheEnvironment) {
    const std::optional<std::string> seed = fromEnvironment("MQ_MONKEY_SEED");
    if (!seed) GTEST_SKIP() << "MQ_MONKEY_SEED is not set";
    const std::optional<std::string> minutes = fromEnvironment("MQ_MONKEY_MINUTES");
    play(std::stoull(*seed), minutes ? std::stod(*minutes) : LONG_MINUTES, fromEnvironment("MQ_MONKEY_REPLAY"));
}

} // namespace
