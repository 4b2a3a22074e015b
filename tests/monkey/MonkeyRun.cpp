/*
 * Runs one seed from a fresh install to the end of its game time. play() first takes a new player
 * past the terms and tutorials, then loops: bring the weather up to date, perform one action,
 * restart the game if it ended, and check that the screen has not stood still too long. The driver
 * is made in becomeAReturningPlayer(), relaunched in startAgain() and dropped in TearDown(), so
 * helpers that use it must come after the first of these. Fatal assertions leave just the helper
 * they fail in, which is why calls to such helpers are wrapped in ASSERT_NO_FATAL_FAILURE.
 */
#include "MonkeyRun.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "FlakyNetwork.h"
#include "MonkeyPlayer.h"
#include "ScreenWatch.h"
#include "device/Desktop.h"
#include "device/webview/DesktopWebView.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "play/ShellJourney.h"
#include "reversi/UserDefault.h"
#include "reversi/scene/system/Splash.h"
#include "server/LocalServer.h"
#include "support/NodeTree.h"

namespace monkey {

namespace {

using Weather = FlakyNetwork::E_Weather;

// The player's tutorials are behind them: the battle's, and the menu's three parts.
constexpr int TUTORIAL_COMPLETE = 10;
constexpr int MENU_TUTORIAL_SEEN = 32 | 64 | 128;
constexpr int BOOT_BUDGET = 1200;
constexpr double DIALOG_OPENING_SECONDS = 0.5;

// The network's and the weather's draws come from the same seed as the player's, in streams of their own.
constexpr std::uint64_t NETWORK_STREAM = 0x6e6574776f726bULL;
constexpr std::uint64_t WEATHER_STREAM = 0x77656174686572ULL;
// How long a spell of weather lasts, in seconds of game time; a server that is down comes back sooner.
constexpr int SPELL_LOW = 30;
constexpr int SPELL_HIGH = 180;
constexpr int DOWN_HIGH = 40;

// The weather's share of spells, in thousandths: calm, light, heavy, and the rest down.
constexpr int CALM_SHARE = 350;
constexpr int LIGHT_SHARE = 350;
constexpr int HEAVY_SHARE = 200;

// The network's weather, in spells of game time drawn from the seed.
class WeatherSpells {
public:
    WeatherSpells(FlakyNetwork& network, std::uint64_t seed) : network_(network), draws_(seed ^ WEATHER_STREAM) {}

    // Draws the next spell once the last one is over, and notes it in the player's log.
    void keepUp(MonkeyPlayer& player) {
        // The end starts at 0, so the first call draws a spell at once. Calls come between
        // actions, so a long action can carry a spell past its end.
        if (player.gameSeconds() < end_) return;
        const Weather spell = draw();
        end_ = player.gameSeconds() + draws_.between(SPELL_LOW, spell == Weather::Down ? DOWN_HIGH : SPELL_HIGH);
        network_.setWeather(spell);
        player.note("weather: " + FlakyNetwork::nameOf(spell));
    }

private:
    Weather draw() {
        // The shares are stacked: a roll of 720 is past calm and light, which end at 700, and
        // below 900, so heavy. From 900 up the server is down.
        const int roll = static_cast<int>(draws_.below(SeededDraws::PER_MILLE));
        if (roll < CALM_SHARE) return Weather::Calm;
        if (roll < CALM_SHARE + LIGHT_SHARE) return Weather::Light;
        if (roll < CALM_SHARE + LIGHT_SHARE + HEAVY_SHARE) return Weather::Heavy;
        return Weather::Down;
    }

    FlakyNetwork& network_;
    SeededDraws draws_;
    double end_ = 0;
};

// Keeps the lines that parse as actions; the seed, weather and screen notes drop out. Frame marks
// are not used for timing, since the logged waits give the pace. A file that cannot be opened
// gives an empty list.
std::vector<MonkeyAction> readLog(const std::string& path) {
    std::vector<MonkeyAction> actions;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (auto action = MonkeyAction::parse(line)) actions.push_back(*action);
    return actions;
}

} // namespace

std::string artifactFolder() {
    // A variable set to an empty text counts as unset. An existing folder is fine for
    // create_directories, which throws when it cannot make one.
    const char* chosen = std::getenv("MQ_TEST_ARTIFACTS");
    const std::filesystem::path folder =
        chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::current_path() / "test-artifacts";
    std::filesystem::create_directories(folder);
    return folder.string();
}

void MonkeyRun::SetUp() {
    InProcessDeviceTest::SetUp();
    shell_journey::resetGame();
    device::DesktopSettings settings;
    settings.appVersion = "1.0.0";
    settings.dataDir = deviceFolder_.path();
    device::Desktop::install(settings);
    // Starts the count that TearDown() expects to still be 0, so misses from earlier tests do not
    // fail this one.
    engine::log::resetMissingCount();
}

void MonkeyRun::TearDown() {
    // An EXPECT, not an ASSERT, so that the cleaning up below still runs when it fails.
    EXPECT_EQ(engine::log::missingCount(), 0) << ::testing::PrintToString(shell_journey::misses(log_));
    device::webview::DesktopWebView::instance().reset();
    driver_.reset();
    shell_journey::resetGame();
    InProcessDeviceTest::TearDown();
}

// Writes straight into the server's database. The column name is joined into the SQL because a
// name cannot be bound as a parameter, so pass literals here. SQLite counts a matched row even
// when its value stays the same, so a result other than 1 means that the player's row was not
// found.
void MonkeyRun::setPlayerColumn(const std::string& column, std::int64_t value) {
    const std::unique_ptr<SQLite::Database> database = shell_journey::serverDatabase(*driver_);
    SQLite::Statement update(*database, "UPDATE player SET " + column + " = ? WHERE identifier = ?");
    update.bind(1, value);
    update.bind(2, engine::UserDefault::getInstance().getStringForKey(reversi::UserDefault::KEY_UIID));
    ASSERT_EQ(update.exec(), 1) << column;
}

// Goes through the terms as a new player, because the row that setPlayerColumn() changes has to
// exist on the server first. The scene is then replaced by the splash, so the game boots again
// with the tutorials already marked as done.
void MonkeyRun::becomeAReturningPlayer() {
    driver_ = std::make_unique<testing_support::GameDriver>();
    ASSERT_TRUE(driver_->started());
    device::webview::DesktopWebView::instance().setAllowedBase(driver_->localServer().address() + "/");
    const bool atTerms = driver_->settle([&] {
        const engine::Scene* running = driver_->scene();
        // A transition is not an arrival: the wait goes on until the scene itself is running.
        return running && !running->isTransition() && running->getName() == "TermsOfService";
    });
    ASSERT_TRUE(atTerms) << driver_->failure("the terms never came").message();
    ASSERT_TRUE(driver_->waitForNode("button_agree"));
    // Gives the dialog time to open before its button is tapped.
    driver_->advance(DIALOG_OPENING_SECONDS);
    ASSERT_TRUE(driver_->tap("button_agree"));
    // The agreement goes to the server: real time passes between the frames.
    const bool atTitle = driver_->settle([&] {
        const engine::Scene* running = driver_->scene();
        return running && !running->isTransition() && running->getName() == "Title";
    });
    ASSERT_TRUE(atTitle) << driver_->failure("the title never came").message();
    ASSERT_NO_FATAL_FAILURE(setPlayerColumn("tutorial_scene", TUTORIAL_COMPLETE));
    ASSERT_NO_FATAL_FAILURE(setPlayerColumn("tutorial_disped", MENU_TUTORIAL_SEEN));
    engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene());
    ASSERT_TRUE(driver_->waitForScene("Logo", BOOT_BUDGET));
    ASSERT_TRUE(shell_journey::waitForTheTitleLoop(*driver_));
}

void MonkeyRun::startAgain() {
    device::webview::DesktopWebView::instance().reset();
    ASSERT_TRUE(driver_->relaunch([] { shell_journey::resetGame(); }));
    // The address is read anew after the relaunch rather than kept from before it.
    device::webview::DesktopWebView::instance().setAllowedBase(driver_->localServer().address() + "/");
}

void MonkeyRun::play(std::uint64_t seed, double minutes, const std::optional<std::string>& replay) {
    ASSERT_NO_FATAL_FAILURE(becomeAReturningPlayer());
    const std::string logPath = fmt::format("{}/monkey-{}.log", artifactFolder(), seed);
    std::cerr << fmt::format("monkey seed {} for {:g} minutes of game time; its actions go to {}\n", seed, minutes,
                             logPath);
    // Read before the player is made: the player empties its log file on opening, and a replay
    // from the artifact folder with the same seed may be that very file.
    const std::vector<MonkeyAction> script = replay ? readLog(*replay) : std::vector<MonkeyAction>{};
    // Network and weather have generators of their own, so they start out alike for a seed whether
    // the player draws its actions or replays them without drawing.
    FlakyNetwork network(driver_->localServer().control(), seed ^ NETWORK_STREAM);
    MonkeyPlayer player(*driver_, seed, logPath);
    WeatherSpells weather(network, seed);
    ScreenWatch watch;
    // Called while a failure message is being built, so it reports the time and actions of that
    // moment.
    auto where = [&] {
        return fmt::format("seed {} at {:.0f} s of game time (log {}); the last actions:\n{}", seed,
                           player.gameSeconds(), logPath, player.recentLog());
    };
    const auto began = std::chrono::steady_clock::now();
    int actions = 0, restarts = 0;
    // Time is checked between actions, so the last one may run past the limit. A replay also ends
    // when its script does.
    for (std::size_t next = 0; player.gameSeconds() < minutes * 60 && (!replay || next < script.size()); ++actions) {
        weather.keepUp(player);
        // A logged wait takes one off the count and the loop puts it back, so a tap and its pause
        // count as one action.
        if (replay) {
            // The pauses between actions are lines of their own there.
            actions -= script[next].kind == MonkeyAction::E_Kind::Wait;
            player.perform(script[next++]);
        } else {
            player.playOne();
        }
        if (driver_->ended()) {
            player.note("the game ended itself; starting it again");
            ++restarts;
            ASSERT_NO_FATAL_FAILURE(startAgain()) << where();
            // The player, its game time and the place in the script carry on across a restart. The
            // screen is looked at again after the next action.
            continue;
        }
        if (watch.standsStill(player, driver_->scene())) {
            // Trying to leave under bad weather could blame the screen for a failing server. The
            // spell's end is left as it was, so the calm lasts until the next spell is due.
            network.setWeather(Weather::Calm);
            ASSERT_TRUE(watch.tryToLeave(player, *driver_))
                << "a screen that cannot be left, " << where() << "the screen:\n"
                << testing_support::describeTree(driver_->scene());
        }
    }
    const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cerr << fmt::format("monkey seed {}: {:.0f} s of game time in {:.0f} s of real time, {} actions, {} calls "
                             "carried out, {} answers and files spoilt, {} restarts\n",
                             seed, player.gameSeconds(), realSeconds, actions,
                             driver_->localServer().control().callsCarriedOut(), network.faultsDrawn(), restarts);
    RecordProperty("game_seconds", static_cast<int>(player.gameSeconds()));
    RecordProperty("real_seconds", static_cast<int>(realSeconds));
}

} // namespace monkey
