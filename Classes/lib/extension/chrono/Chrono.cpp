/*
 * Reads the wall clock and turns spans of seconds into text. Division is on integers throughout,
 * so a started unit does not count until it is complete.
 */
#include "lib/extension/chrono/Chrono.h"

#include <cmath>

#include "engine/core/WallClock.h"

namespace lib::extension::chrono {

namespace {
constexpr int64_t SECONDS_PER_MINUTE = 60;
constexpr int64_t SECONDS_PER_HOUR = 3600;
constexpr int64_t SECONDS_PER_DAY = 86400;
// Minutes ago move in steps of ten.
constexpr int64_t MINUTE_STEP_SECONDS = 600;
constexpr int64_t MINUTE_STEP = 10;

// Pads to two digits and never cuts: 7 gives "07", 123 stays "123".
std::string padded(int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}
} // namespace

int64_t GetCurrentTime() { return static_cast<int64_t>(std::floor(engine::wallclock::now())); }

double GetTimeOfDaySec() { return engine::wallclock::now(); }

std::string GetElapsedTimeString(int64_t past) {
    const int64_t elapsed = GetCurrentTime() - past;
    // Dividing before multiplying makes the steps of ten: 1500 seconds are 1500 / 600 = 2, so 20.
    // Below 600 the text says 0, and 3599 still gives 50.
    if (elapsed < SECONDS_PER_HOUR) return std::to_string(elapsed / MINUTE_STEP_SECONDS * MINUTE_STEP) + "分前";
    if (elapsed < SECONDS_PER_DAY) return std::to_string(elapsed / SECONDS_PER_HOUR) + "時間前";
    return std::to_string(elapsed / SECONDS_PER_DAY) + "日前";
}

std::string ElapsedTimeToString(int64_t seconds, const std::string& pattern) {
    const int64_t days = seconds / SECONDS_PER_DAY;
    // Each unit counts what the larger ones leave over: 90061 seconds are 1 day, 1 hour, 1 minute
    // and 1 second, which "D h:m:s" writes as "1 01:01:01".
    const int64_t hours = (seconds - days * SECONDS_PER_DAY) / SECONDS_PER_HOUR;
    const int64_t minutes = (seconds - days * SECONDS_PER_DAY - hours * SECONDS_PER_HOUR) / SECONDS_PER_MINUTE;
    const int64_t rest = seconds % SECONDS_PER_MINUTE;
    std::string text;
    // There is no escape, so these eight letters cannot appear literally. A unit missing from the
    // pattern is dropped, not added to a smaller one.
    for (char c : pattern) {
        switch (c) {
        case 'D': text += std::to_string(days); break;
        case 'H': text += std::to_string(hours); break;
        case 'M': text += std::to_string(minutes); break;
        case 'S': text += std::to_string(rest); break;
        case 'd': text += padded(days); break;
        case 'h': text += padded(hours); break;
        case 'm': text += padded(minutes); break;
        case 's': text += padded(rest); break;
        default: text += c; break;
        }
    }
    return text;
}

} // namespace lib::extension::chrono
