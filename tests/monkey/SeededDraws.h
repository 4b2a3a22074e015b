#pragma once
// Draws from one seed that come out the same on every machine and library: the generator is fixed by the
// standard, and the helpers below reduce its numbers themselves instead of leaving it to distributions.
#include <cstdint>
#include <random>

namespace monkey {

class SeededDraws {
public:
    explicit SeededDraws(std::uint64_t seed) : generator_(seed) {}

    // A whole number in [0, count); 0 when count is 0.
    std::uint64_t below(std::uint64_t count) { return count == 0 ? 0 : generator_() % count; }
    // A whole number in [low, high].
    int between(int low, int high) { return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low) + 1)); }
    // A number in [low, high), in thousandths of the span.
    float within(float low, float high) {
        return low + (high - low) * static_cast<float>(below(PER_MILLE)) / static_cast<float>(PER_MILLE);
    }
    // True `perMille` times in a thousand.
    bool chance(int perMille) { return static_cast<int>(below(PER_MILLE)) < perMille; }

    static constexpr std::uint64_t PER_MILLE = 1000;

private:
    std::mt19937_64 generator_;
};

} // namespace monkey
