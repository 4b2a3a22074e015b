#pragma once
// Collects the engine's log lines while alive, so a test can check what was logged.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // Lines at warning level or above.
    std::size_t problems() const { return problems_; }
    bool contains(const std::string& text) const;

private:
    std::vector<std::string> lines_;
    std::size_t problems_ = 0;
};

} // namespace testing_support
