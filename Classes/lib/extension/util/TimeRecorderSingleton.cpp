/*
 * Keeps one process-wide map from a key to the moment it was last set, and measures elapsed time
 * against it.
 */
#include "lib/extension/util/TimeRecorderSingleton.h"

#include "lib/extension/chrono/Chrono.h"

namespace lib::extension::util {

TimeRecorderSingleton* TimeRecorderSingleton::GetInstance() {
    static TimeRecorderSingleton instance;
    return &instance;
}

int64_t TimeRecorderSingleton::SetTime(const std::string& key) {
    const int64_t now = chrono::GetCurrentTime();
    // Setting a key again overwrites its moment, so the measurement restarts.
    times[key] = now;
    return now;
}

int64_t TimeRecorderSingleton::GetTime(const std::string& key) const {
    auto found = times.find(key);
    return found == times.end() ? 0 : found->second;
}

int64_t TimeRecorderSingleton::GetElapsedTime(const std::string& key) const {
    // For a key never set, GetTime gives 0 and the result is the whole current clock value.
    return chrono::GetCurrentTime() - GetTime(key);
}

void TimeRecorderSingleton::Clear() { times.clear(); }

} // namespace lib::extension::util
