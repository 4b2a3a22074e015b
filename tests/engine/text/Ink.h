#pragma once
// Where a label's picture holds ink, for tests that check where and how big glyphs are drawn.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/render/Texture2D.h"

namespace engine::testing_text {

// The columns and rows that hold ink, as [first, last]; -1 when there is none.
struct Ink {
    int left = -1, right = -1, top = -1, bottom = -1;
    int width() const { return left < 0 ? 0 : right - left + 1; }
    int height() const { return top < 0 ? 0 : bottom - top + 1; }
};

// The ink of `texture` between columns [from, to): pixels at least `minAlpha` opaque.
inline Ink inkOf(const Texture2D& texture, uint8_t minAlpha = 1, int from = 0, int to = INT_MAX) {
    Ink ink;
    const auto& pixels = texture.pixels();
    for (int y = 0; y < texture.getPixelsHigh(); ++y)
        for (int x = std::max(from, 0); x < std::min(to, texture.getPixelsWide()); ++x) {
            if (pixels[(static_cast<std::size_t>(y) * texture.getPixelsWide() + x) * 4 + 3] < minAlpha) continue;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = ink.top < 0 ? y : std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

} // namespace engine::testing_text
