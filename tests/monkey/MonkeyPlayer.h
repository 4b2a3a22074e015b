#pragma once
// A random player: it draws every action from one seed against what the screen shows (a tap on a touch
// target, new ones before those touched often, or anywhere, a drag, a long press, the back key, typing into a focused
// field, a wait, a spell in the background) and performs it through the same touch dispatch, keys and text input as a
// person's. Each action goes to a log file as it happens, so that a run that dies still says what it did; a log can be
// played back instead of drawing.
#include <chrono>
#include <cstdint>
#include <deque>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "MonkeyAction.h"
#include "SeededDraws.h"
#include "support/GameDriver.h"

namespace engine {
class Node;
}

namespace monkey {

class MonkeyPlayer {
public:
    MonkeyPlayer(testing_support::GameDriver& driver, std::uint64_t seed, const std::string& logPath);

    // Draws the next action from the running screen and the seed, performs it and logs it.
    MonkeyAction playOne();
    // Performs `action` and logs it.
    void perform(const MonkeyAction& action);
    // Steps `frames` frames, counted in the player's game time, each taking at least REAL_FRAME of real time:
    // the network, the server and the game's threads keep up with the clock as they would at a few times the
    // real speed.
    void step(int frames);
    static constexpr std::chrono::microseconds REAL_FRAME{2000};

    // Frames stepped since the player began.
    std::int64_t frames() const { return frames_; }
    double gameSeconds() const;
    const std::string& logPath() const { return logPath_; }
    // The last RECENT_LINES lines of the log, oldest first.
    std::string recentLog() const;
    // A line of the player's own in the log (a change of weather, a probe).
    void note(const std::string& line);

    // The touch targets a finger could see: shown, taking touches, with their centre on the screen.
    static std::vector<engine::Node*> touchTargets(engine::Node* root);

    static constexpr std::size_t RECENT_LINES = 60;
    // The first line of every log, before its seed.
    static constexpr const char* SEED_LINE = "# seed ";

private:
    // One of the touch targets, those touched less often before more likely, as a curious player picks;
    // null when there are none.
    engine::Node* drawTarget();
    MonkeyAction drawTap();
    MonkeyAction drawDrag();
    MonkeyAction drawType();
    engine::Vec2 randomPoint();
    engine::Vec2 pointIn(const engine::Node& node);
    void log(const std::string& line);

    testing_support::GameDriver& driver_;
    SeededDraws draws_;
    std::string logPath_;
    std::ofstream logFile_;
    std::deque<std::string> recent_;
    // How often each kind and name of target has been picked.
    std::map<std::string, int> picked_;
    std::int64_t frames_ = 0;
    std::chrono::steady_clock::time_point nextFrame_ = std::chrono::steady_clock::now();
};

} // namespace monkey
