#pragma once
// The header's stamina clock: one life point comes back every RECOVERY_SECONDS, counted down on the client
// from the last server reply, so the header rises without asking the server. It holds the life shown, the
// maximum and the seconds left to the next point; the header draws what it reports.
#include <cstdint>
#include <string>

namespace reversi::scene::frame {

class LifeRecovery {
public:
    static constexpr int32_t RECOVERY_SECONDS = 180;

    // What one tick changed, for the header to draw.
    struct Tick {
        bool stepped = false;     // at least a second had passed
        bool lifeChanged = false; // the life shown rose
        bool reachedMax = false;  // the countdown ends here: hide it, stop ticking
    };

    // Starts counting for life `life` of `max` whose next point is `remainSeconds` after `lastContact`, at
    // `now`. A next point that should have come already counts as come, as a tick would have counted it.
    void start(int32_t life, int32_t max, int64_t remainSeconds, int64_t lastContact, int64_t now);
    // Counts down the whole seconds since the last step; points arrive as the countdown passes below zero.
    Tick tick(int64_t now);

    int32_t getLife() const { return life_; }
    int32_t getMax() const { return max_; }
    int32_t getCountdown() const { return countdown_; }
    bool isRecovering() const { return max_ > 0 && life_ < max_; }

    // "m:ss" of the countdown; "3:00" while a point is due.
    std::string countdownText() const;

    // The gauge of `life` of `max` in whole percent, at most 100; an empty gauge without a maximum.
    static int32_t LifePercent(int64_t life, int64_t max);
    // Over the maximum, each digit of `life` is written with the header font's letters a (1) to j (0).
    static std::string OverMaxDigits(int64_t life);

private:
    // Carries a countdown below zero over into points, then caps at the maximum.
    void carryOver();
    Tick settleAtMax(Tick tick);

    int32_t life_ = 0;
    int32_t max_ = 0;
    int32_t countdown_ = 0;
    int64_t lastTick_ = 0;
};

} // namespace reversi::scene::frame
