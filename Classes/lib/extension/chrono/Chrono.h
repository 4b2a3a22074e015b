#pragma once
// Clock readings and the short Japanese "how long ago" texts of the mailbox, partner and assist lists.
#include <cstdint>
#include <string>

namespace lib::extension::chrono {

// Whole seconds since 1970.
int64_t GetCurrentTime();
// Seconds with microseconds, for intervals.
double GetTimeOfDaySec();
// "N分前" in steps of ten minutes below an hour (future times included), "N時間前" below a day, else "N日前".
std::string GetElapsedTimeString(int64_t past);
// Writes `seconds` by `pattern`: D, H, M, S give days, hours, minutes, seconds; d, h, m, s the same with
// at least two digits; other bytes are copied.
std::string ElapsedTimeToString(int64_t seconds, const std::string& pattern);

} // namespace lib::extension::chrono
