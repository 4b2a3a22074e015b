#pragma once
// The engine's log. Messages go to standard error; tests can capture and count them.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class E_Level { Debug, Info, Warning, Error };

void write(E_Level level, std::string_view message);
// Replaces the sink (null restores standard error). Tests use it to collect lines.
void setSink(std::function<void(E_Level, std::string_view)> sink);
// Below this level nothing is written. Debug is hidden unless --verbose.
void setLevel(E_Level level);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(E_Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(E_Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(E_Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(E_Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// A missing file, frame, widget or timeline: logged by name so that journey tests can count misses.
void missing(std::string_view kind, std::string_view name);
int missingCount();
void resetMissingCount();

} // namespace engine::log
