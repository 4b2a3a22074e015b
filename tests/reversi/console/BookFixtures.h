#pragma once
// Test helpers for the opening book: fixture paths and a draw source that says how often it was asked.
#include "reversi/console/com/BookRandom.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reversi::console::testing {

inline std::string BookFixture(const std::string& name) { return std::string(MQ_TEST_DATA_DIR) + "/reversi/" + name; }

// Hands out the given values in turn (0 once they run out) and counts every draw.
class ScriptedRandom : public com::BookRandom {
public:
    explicit ScriptedRandom(std::vector<int32_t> script = {}) : values(std::move(script)) {}
    int32_t Pop() override {
        const int32_t value = pops < values.size() ? values[pops] : 0;
        ++pops;
        return value;
    }
    size_t pops = 0;

private:
    std::vector<int32_t> values;
};

} // namespace reversi::console::testing
