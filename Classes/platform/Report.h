#pragma once

namespace platform {

// A reporting hook for data the game cannot parse; it discards its message.
class Report {
public:
    static void log(const char* format, ...);
};

} // namespace platform
