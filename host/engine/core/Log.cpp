/*
 * Sends log lines to stderr or to an installed sink, and counts missing resources. One mutex
 * guards the sink, the level and the count.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {

namespace {
std::mutex gMutex;
std::function<void(E_Level, std::string_view)> gSink;
E_Level gLevel = E_Level::Info;
int gMissing = 0;

const char* levelName(E_Level level) {
    switch (level) {
    case E_Level::Debug: return "debug";
    case E_Level::Info: return "info";
    case E_Level::Warning: return "warning";
    case E_Level::Error: return "error";
    }
    return "";
}
} // namespace

void write(E_Level level, std::string_view message) {
    std::lock_guard lock(gMutex);
    if (gSink) {
        // A sink receives messages of every level, as gLevel filters only stderr. It runs with
        // gMutex held, so it must not log or call setSink itself.
        gSink(level, message);
        return;
    }
    if (level < gLevel) return;
    // The precision bounds the print, as a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

void setSink(std::function<void(E_Level, std::string_view)> sink) {
    std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

void setLevel(E_Level level) {
    std::lock_guard lock(gMutex);
    gLevel = level;
}

void missing(std::string_view kind, std::string_view name) {
    {
        // Released before write(), which locks the same non-recursive mutex.
        std::lock_guard lock(gMutex);
        ++gMissing;
    }
    write(E_Level::Warning, fmt::format("missing {}: {}", kind, name));
}

int missingCount() {
    std::lock_guard lock(gMutex);
    return gMissing;
}

void resetMissingCount() {
    std::lock_guard lock(gMutex);
    gMissing = 0;
}

} // namespace engine::log
