/*
 * Adds an offset to the system time or to a frozen moment, so the clock can be advanced in either
 * state.
 */
#include "engine/core/WallClock.h"

#include <sys/time.h>

#include <atomic>

namespace engine::wallclock {

namespace {
std::atomic<double> gOffset{0};
std::atomic<bool> gFrozen{false};
std::atomic<double> gFrozenAt{0};

double systemNow() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) * 0.001 * 0.001;
}
} // namespace

double now() { return (gFrozen ? gFrozenAt.load() : systemNow()) + gOffset.load(); }

void advance(double seconds) { gOffset = gOffset.load() + seconds; }

void freezeAt(double seconds) {
    gFrozenAt = seconds;
    // Earlier shifts are dropped: freezing at 100 and then advancing by 5 reads 105.
    gOffset = 0;
    gFrozen = true;
}

void reset() {
    gFrozen = false;
    gOffset = 0;
}

} // namespace engine::wallclock
