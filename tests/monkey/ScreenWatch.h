#pragma once
// Whether the random player is stuck: a screen is the running scene and the kinds of node it shows. One that stands
// unchanged for a long while through the player's actions is tried in earnest: with the network healthy, the back key,
// every touch target and a grid of points anywhere, again after a wait in real time for answers on their way. A screen
// none of those change cannot be left.
#include <chrono>
#include <cstdint>
#include <string>

namespace engine {
class Scene;
}

namespace testing_support {
class GameDriver;
}

namespace monkey {

class MonkeyPlayer;

class ScreenWatch {
public:
    // Game time a screen stands before it is tried.
    static constexpr double STILL_SECONDS = 90;
    // Game time each try waits for the screen to change.
    static constexpr int TRY_FRAMES = 60;
    // Real time the last round of tries waits first, for answers that are late.
    static constexpr int LATE_ANSWER_SECONDS = 30;
    // Touch targets tried on one screen, at most.
    static constexpr int MOST_TARGETS = 40;

    // `lateAnswers` is the real time the last round of tries waits first.
    explicit ScreenWatch(std::chrono::seconds lateAnswers = std::chrono::seconds(LATE_ANSWER_SECONDS))
        : lateAnswers_(lateAnswers) {}

    // The screen as the player sees it, as text.
    static std::string screenOf(engine::Scene* scene);

    // Notes the screen after one of the player's actions: whether it has stood unchanged for STILL_SECONDS.
    // A new screen goes to the player's log.
    bool standsStill(MonkeyPlayer& player, engine::Scene* scene);
    // Tries to leave the screen; whether anything changed it. Afterwards the watch starts anew.
    bool tryToLeave(MonkeyPlayer& player, testing_support::GameDriver& driver);

private:
    bool oneRound(MonkeyPlayer& player, testing_support::GameDriver& driver, const std::string& before);
    bool changed(testing_support::GameDriver& driver, const std::string& before) const;

    std::chrono::seconds lateAnswers_;
    std::string screen_;
    double since_ = 0;
};

} // namespace monkey
