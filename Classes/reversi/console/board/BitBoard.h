#pragma once
// The rules state as 64-bit masks: one bit per square of a board of at most 8 x 8, column by column
// (bit (x - 1) * 8 + (y - 1)), so that walking the bits upwards visits squares x outer, y inner: the order in
// which the board lists its legal moves.
#include "reversi/console/board/cell/Point.h"

#include <array>
#include <bit>
#include <cstdint>

namespace reversi::console::board::bits {

using Mask = uint64_t;

constexpr unsigned kMaxSize = 8;
constexpr unsigned kSquares = kMaxSize * kMaxSize;
constexpr unsigned kDirections = 8;
// A line between two discs holds at most this many discs to flip.
constexpr unsigned kMaxRun = kMaxSize - 2;

constexpr Mask kFirstRow = 0x0101010101010101ULL; // y = 1 in every column
constexpr Mask kLastRow = 0x8080808080808080ULL;  // y = 8 in every column

struct Step {
    unsigned bit; // the direction's bit in a direction mask
    int dx;
    int dy;
};
// The eight directions, counter-clockwise from "up" (towards row 1); index i has the bit 1 << i.
constexpr std::array<Step, kDirections> kSteps{{
    {1, 0, -1},
    {2, -1, -1},
    {4, -1, 0},
    {8, -1, 1},
    {16, 0, 1},
    {32, 1, 1},
    {64, 1, 0},
    {128, 1, -1},
}};

constexpr int kBitsPerColumn = 8;

constexpr unsigned SquareOf(int x, int y) { return static_cast<unsigned>((x - 1) * kBitsPerColumn + (y - 1)); }
constexpr Mask BitOf(int x, int y) { return Mask{1} << SquareOf(x, y); }
inline cell::Point PointOf(unsigned square) {
    return {static_cast<int32_t>(square / kBitsPerColumn) + 1, static_cast<int32_t>(square % kBitsPerColumn) + 1};
}
inline unsigned LowestSquare(Mask mask) { return static_cast<unsigned>(std::countr_zero(mask)); }
inline unsigned Count(Mask mask) { return static_cast<unsigned>(std::popcount(mask)); }

// The playing area of a board of `size` squares a side.
constexpr Mask AreaMask(unsigned size) {
    Mask area = 0;
    for (unsigned x = 1; x <= size; ++x)
        for (unsigned y = 1; y <= size; ++y) area |= BitOf(static_cast<int>(x), static_cast<int>(y));
    return area;
}

// Every square moved one step in direction `d` (an index into kSteps); squares that would wrap from one
// column's end into the next column are dropped.
inline Mask Shift(Mask mask, unsigned d) {
    const Step& step = kSteps[d];
    const int amount = step.dx * kBitsPerColumn + step.dy;
    const Mask moved = amount > 0 ? mask << amount : mask >> -amount;
    if (step.dy > 0) return moved & ~kFirstRow;
    if (step.dy < 0) return moved & ~kLastRow;
    return moved;
}

// The squares of `placeable` where a disc of the side owning `own` brackets at least one disc of `mobile`.
inline Mask LegalMoves(Mask own, Mask mobile, Mask placeable) {
    Mask legal = 0;
    for (unsigned d = 0; d < kDirections; ++d) {
        Mask run = Shift(own, d) & mobile;
        for (unsigned k = 1; k < kMaxRun; ++k) run |= Shift(run, d) & mobile;
        legal |= Shift(run, d) & placeable;
    }
    return legal;
}

// The discs of `mobile` that a disc placed on `square` brackets in direction `d` against `own`, or 0.
inline Mask FlipsInDirection(unsigned square, unsigned d, Mask own, Mask mobile) {
    Mask run = 0;
    Mask next = Shift(Mask{1} << square, d);
    while (next & mobile) {
        run |= next;
        next = Shift(next, d);
    }
    return (next & own) ? run : 0;
}

// The squares one step from `square` in every direction.
inline Mask Neighbours(unsigned square) {
    Mask around = 0;
    for (unsigned d = 0; d < kDirections; ++d) around |= Shift(Mask{1} << square, d);
    return around;
}

} // namespace reversi::console::board::bits
