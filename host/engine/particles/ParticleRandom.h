#pragma once
// The particles' own random source: a fixed-seed generator per emitter, so that effects never draw
// from (or disturb) the game's random numbers and replay alike.
#include <cstdint>

namespace engine {

class ParticleRandom {
public:
    static constexpr uint64_t DEFAULT_SEED = 0x9e3779b97f4a7c15ull;

    explicit ParticleRandom(uint64_t seed = DEFAULT_SEED) : state_(seed) {}
    void seed(uint64_t seed) { state_ = seed; }

    // Uniform in [-1, 1].
    float symmetric() {
        constexpr double twoOver53 = 2.0 / 9007199254740992.0; // 2 / 2^53
        return static_cast<float>(static_cast<double>(next() >> SHIFT_TO_53_BITS) * twoOver53 - 1.0);
    }

private:
    static constexpr int SHIFT_TO_53_BITS = 11;

    // splitmix64: tiny, fast and well spread.
    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    uint64_t state_;
};

} // namespace engine
