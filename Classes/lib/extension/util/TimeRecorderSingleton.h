#pragma once
// Named moments of the process, such as when the mission list arrived.
#include <cstdint>
#include <map>
#include <string>

namespace lib::extension::util {

class TimeRecorderSingleton {
public:
    static TimeRecorderSingleton* GetInstance();

    // Stores the current time under `key` and returns it.
    int64_t SetTime(const std::string& key);
    // The stored time, or 0 for a key never set.
    int64_t GetTime(const std::string& key) const;
    int64_t GetElapsedTime(const std::string& key) const;
    void Clear();

private:
    TimeRecorderSingleton() = default;
    std::map<std::string, int64_t> times;
};

} // namespace lib::extension::util
