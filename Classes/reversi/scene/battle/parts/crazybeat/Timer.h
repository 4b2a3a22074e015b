#pragma once
// The ten-second timer of the beat mode: a window with the remaining time as "SS:CC" and the countdown of
// the last three seconds.
#include "engine/text/Label.h"
#include "reversi/scene/battle/parts/crazybeat/BeatPart.h"

#include <cstdint>
#include <string>

namespace reversi::scene::battle::parts::crazybeat {

class Timer : public engine::Ref {
public:
    static constexpr const char* DIRECTORY = "battle/production/timer/Published-iOS/";
    static constexpr const char* WHITE_FONT = "battle/production/timer/Published-iOS/timer/digital_white-export.fnt";
    static constexpr const char* YELLOW_FONT = "battle/production/timer/Published-iOS/timer/digital_yellow-export.fnt";
    static constexpr float LABEL_X = 320.0f;
    static constexpr float LABEL_Y = 651.0f;
    static constexpr int STAGE_FULL = 10;

    static Timer* create(mode::CrazyBeat* scene);
    explicit Timer(mode::CrazyBeat* owner) : scene(owner) {}

    // The remaining time in microseconds as its first two of eight digits, ":" and the next two.
    static std::string createTimeStringFromInteger(int64_t microseconds);
    void attachTimer(int z);
    // The remaining seconds of a running timer; plays the countdowns at 3, 2 and 1 s, one stage a frame.
    void update(double remaining);
    void setTimeLabel(const std::string& text);
    // "00:00", then the timer goes, with its sound.
    void finish();
    void dettachTimer();

    bool isRunning() const { return running; }
    int getCountdownStage() const { return countdownStage; }
    std::string getTimeText() const;
    engine::Node* getWindow() const { return window.get(); }
    engine::Label* getCountDownLabel() const { return countDown.get(); }

protected:
    ~Timer() override;

private:
    void appearanceCallback(engine::Node* node);
    void attachCountDownAnimation(int64_t microseconds);
    void removeLabels();

    mode::CrazyBeat* scene; // not owned
    engine::RefPtr<engine::Node> window;
    engine::RefPtr<engine::Label> seconds;
    engine::RefPtr<engine::Label> secondsGlow;
    engine::RefPtr<engine::Label> countDown;
    bool running = false;
    int countdownStage = STAGE_FULL;
};

} // namespace reversi::scene::battle::parts::crazybeat
