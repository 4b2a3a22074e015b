#pragma once
// The xorshift128 generator that multiplayer peers seed with the same four words, so that both draw the
// same numbers.
#include <cstdint>

class XOR128 {
public:
    XOR128(unsigned seedX, unsigned seedY, unsigned seedZ, unsigned seedW) : x(seedX), y(seedY), z(seedZ), w(seedW) {}

    // One xorshift128 step.
    uint32_t next() {
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
    // In [0, 1).
    double random() { return static_cast<double>(next()) * (1.0 / 4294967296.0); }
    // In 1 ... n for n >= 1; never 0.
    int random(int n) { return static_cast<int>(random() * static_cast<double>(n)) + 1; }

private:
    uint32_t x, y, z, w;
};
