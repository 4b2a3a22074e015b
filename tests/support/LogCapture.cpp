/*
 * Keeps the engine's log lines while a capture lives, so that a test can search them and count
 * problems.
 */
#include "support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    engine::log::setSink([this](engine::log::E_Level level, std::string_view line) {
        lines_.emplace_back(line);
        if (level >= engine::log::E_Level::Warning) ++problems_;
    });
}

// The sink holds `this`, so it must go before the object does.
LogCapture::~LogCapture() { engine::log::setSink(nullptr); }

bool LogCapture::contains(const std::string& text) const {
    for (const std::string& line : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

} // namespace testing_support
