/*
 * Turns elapsed seconds into life points, working on the times the caller passes and reading no
 * clock itself. start() sets the state that tick() then moves on; both use carryOver() for overdue
 * points and do the capping themselves. Once the maximum is reached, ticks have no effect until
 * the next start().
 */
#include "reversi/scene/frame/LifeRecovery.h"

#include <algorithm>

#include <fmt/format.h>

namespace reversi::scene::frame {

namespace {
constexpr int32_t SECONDS_PER_MINUTE = 60;
constexpr int32_t FULL_PERCENT = 100;
// The header font writes the digits 1 to 9 as a to i, and 0 as j.
constexpr char OVER_MAX_ONE = 'a';
constexpr char OVER_MAX_ZERO = 'j';
} // namespace

void LifeRecovery::start(int32_t life, int32_t max, int64_t remainSeconds, int64_t lastContact, int64_t now) {
    life_ = life;
    max_ = max;
    lastTick_ = now;
    countdown_ = static_cast<int32_t>(remainSeconds + lastContact - now);
    if (countdown_ < 0) {
        carryOver();
        if (life_ >= max_) {
            life_ = max_;
            countdown_ = 0;
        }
        return;
    }
    // Only the part within one interval counts: 400 seconds become 40, and 360 become a full 180.
    countdown_ %= RECOVERY_SECONDS;
    if (countdown_ == 0) countdown_ = RECOVERY_SECONDS;
}

void LifeRecovery::carryOver() {
    const int32_t overdue = -countdown_;
    // The point that was due counts as well as the full intervals after it: 190 seconds overdue
    // give 190 / 180 + 1 = 2 points and leave 170 seconds.
    life_ += overdue / RECOVERY_SECONDS + 1;
    countdown_ = RECOVERY_SECONDS - overdue % RECOVERY_SECONDS;
}

LifeRecovery::Tick LifeRecovery::tick(int64_t now) {
    Tick tick;
    if (max_ == 0 || life_ >= max_ || now - lastTick_ < 1) {
        // Without a maximum the clock follows along, so idle time is not counted later.
        if (max_ == 0) lastTick_ = now;
        return tick;
    }
    tick.stepped = true;
    const int32_t before = life_;
    countdown_ -= static_cast<int32_t>(now - lastTick_);
    lastTick_ = now;
    if (countdown_ < 0) carryOver();
    // The last point lands at 0 already, earlier ones only below 0.
    if (life_ >= max_ || (life_ == max_ - 1 && countdown_ < 1)) tick = settleAtMax(tick);
    tick.lifeChanged = life_ != before;
    return tick;
}

LifeRecovery::Tick LifeRecovery::settleAtMax(Tick tick) {
    life_ = max_;
    countdown_ = 0;
    tick.reachedMax = true;
    return tick;
}

std::string LifeRecovery::countdownText() const {
    if (countdown_ < 1) return fmt::format("{}:00", RECOVERY_SECONDS / SECONDS_PER_MINUTE);
    return fmt::format("{}:{:02}", countdown_ / SECONDS_PER_MINUTE, countdown_ % SECONDS_PER_MINUTE);
}

int32_t LifeRecovery::LifePercent(int64_t life, int64_t max) {
    if (max <= 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(FULL_PERCENT, life * FULL_PERCENT / max));
}

std::string LifeRecovery::OverMaxDigits(int64_t life) {
    std::string text = std::to_string(life);
    // For example, 105 becomes "aje".
    for (char& c : text) {
        if (c == '0')
            c = OVER_MAX_ZERO;
        else if (c > '0' && c <= '9')
            c = static_cast<char>(OVER_MAX_ONE + (c - '1'));
    }
    return text;
}

} // namespace reversi::scene::frame
