#pragma once
// While alive, keeps the engine's first error line instead of printing it, so that a failure to start
// can say what went wrong in one line of the program's own.
#include <string>

#include "engine/core/Log.h"

namespace app {

class FirstError {
public:
    FirstError() {
        engine::log::setSink([this](engine::log::E_Level level, std::string_view line) {
            if (level >= engine::log::E_Level::Error && text_.empty()) text_ = line;
        });
    }
    ~FirstError() { engine::log::setSink(nullptr); }
    FirstError(const FirstError&) = delete;
    FirstError& operator=(const FirstError&) = delete;

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace app
