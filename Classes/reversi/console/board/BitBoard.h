#pragma once
// The rules state as 64-bit masks: one bit per square of a board of at most 8 x 8, column by column
// (bit (x - 1) * 8 + (y - 1)), so that walking the bits upwards visits squares x outer, y inner: the order in
// which the board lists its legal moves.
#include "reversi/console/board/cell/Point.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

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
// Counted in registers: the build targets processors without a population-count instruction.
constexpr unsigned Count(Mask mask) {
    mask -= (mask >> 1) & 0x5555555555555555ULL;
    mask = (mask & 0x3333333333333333ULL) + ((mask >> 2) & 0x3333333333333333ULL);
    mask = (mask + (mask >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<unsigned>((mask * 0x0101010101010101ULL) >> 56);
}

// The playing area of a board of `size` squares a side.
constexpr Mask AreaMask(unsigned size) {
    Mask area = 0;
    for (unsigned x = 1; x <= size; ++x)
        for (unsigned y = 1; y <= size; ++y) area |= BitOf(static_cast<int>(x), static_cast<int>(y));
    return area;
}

namespace detail {
// Per direction: the left and right shift of a one-square step (one of them 0), and the squares a step can land
// on without wrapping from one column's end into the next column.
struct ShiftTable {
    std::array<unsigned, kDirections> left{};
    std::array<unsigned, kDirections> right{};
    std::array<Mask, kDirections> landing{};
};
constexpr ShiftTable BuildShiftTable() {
    ShiftTable table;
    for (unsigned d = 0; d < kDirections; ++d) {
        const int amount = kSteps[d].dx * kBitsPerColumn + kSteps[d].dy;
        table.left[d] = amount > 0 ? static_cast<unsigned>(amount) : 0;
        table.right[d] = amount < 0 ? static_cast<unsigned>(-amount) : 0;
        table.landing[d] = kSteps[d].dy > 0 ? ~kFirstRow : kSteps[d].dy < 0 ? ~kLastRow : ~Mask{0};
    }
    return table;
}
constexpr ShiftTable kShifts = BuildShiftTable();
} // namespace detail

// Every square moved one step in direction `d` (an index into kSteps); squares that would wrap are dropped.
constexpr Mask Shift(Mask mask, unsigned d) {
    return ((mask << detail::kShifts.left[d]) >> detail::kShifts.right[d]) & detail::kShifts.landing[d];
}

namespace detail {
constexpr std::array<Mask, kSquares> BuildNeighbours() {
    std::array<Mask, kSquares> table{};
    for (unsigned square = 0; square < kSquares; ++square)
        for (unsigned d = 0; d < kDirections; ++d) table[square] |= Shift(Mask{1} << square, d);
    return table;
}
constexpr std::array<Mask, kSquares> kNeighbours = BuildNeighbours();
} // namespace detail

// The squares one step from `square` in every direction.
constexpr Mask Neighbours(unsigned square) { return detail::kNeighbours[square]; }

namespace detail {
// One axis of the board: a shift of one step along it, and the discs that may lie inside a bracketed line
// along it (a line that changes rows never has a disc to flip on the first or last row).
template <unsigned Step>
inline Mask AxisMoves(Mask own, Mask mobile) {
    constexpr unsigned kDouble = 2 * Step;
    const Mask inner = Step == static_cast<unsigned>(kBitsPerColumn) ? mobile : mobile & ~(kFirstRow | kLastRow);
    Mask up = inner & (own << Step);
    Mask down = inner & (own >> Step);
    up |= inner & (up << Step);
    down |= inner & (down >> Step);
    const Mask innerUp = inner & (inner << Step);
    const Mask innerDown = inner & (inner >> Step);
    up |= innerUp & (up << kDouble);
    down |= innerDown & (down >> kDouble);
    up |= innerUp & (up << kDouble);
    down |= innerDown & (down >> kDouble);
    return (up << Step) | (down >> Step);
}

// The squares beyond `square` in every direction, up to the edge of the 8 x 8 grid.
constexpr std::array<std::array<Mask, kDirections>, kSquares> BuildRays() {
    std::array<std::array<Mask, kDirections>, kSquares> rays{};
    for (unsigned square = 0; square < kSquares; ++square) {
        for (unsigned d = 0; d < kDirections; ++d) {
            for (Mask next = Shift(Mask{1} << square, d); next; next = Shift(next, d)) rays[square][d] |= next;
        }
    }
    return rays;
}
constexpr auto kRays = BuildRays();
} // namespace detail

// The squares of `placeable` where a disc of the side owning `own` brackets at least one disc of `mobile`.
inline Mask LegalMoves(Mask own, Mask mobile, Mask placeable) {
    const Mask reach = detail::AxisMoves<1>(own, mobile) | detail::AxisMoves<kBitsPerColumn - 1>(own, mobile) |
                       detail::AxisMoves<kBitsPerColumn>(own, mobile) |
                       detail::AxisMoves<kBitsPerColumn + 1>(own, mobile);
    return reach & placeable;
}

namespace detail {
// The discs of `mobile` that a disc placed on `square` brackets in direction D against `own`, or 0: the line runs
// up to the nearest square of the ray that is not `mobile`, which must hold `own`. Branch-free: a ray without
// such a square finds none (towards higher bits) or bit 0, which then lies outside the ray or is not `own`.
template <unsigned D>
inline Mask FlipsTowards(unsigned square, Mask own, Mask mobile) {
    const Mask ray = kRays[square][D];
    const Mask blockers = ray & ~mobile;
    Mask nearest;
    Mask between;
    if constexpr (kShifts.left[D] != 0) {
        nearest = blockers & (~blockers + 1);
        between = ray & (nearest - 1);
    } else {
        nearest = Mask{1} << (kSquares - 1 - static_cast<unsigned>(std::countl_zero(blockers | 1)));
        between = ray & ~((nearest << 1) - 1);
    }
    const Mask bracketed = static_cast<Mask>((nearest & own & ray) != 0);
    return between & (Mask{0} - bracketed);
}

template <size_t... D>
inline Mask AllFlips(unsigned square, Mask own, Mask mobile, std::index_sequence<D...>) {
    return (FlipsTowards<D>(square, own, mobile) | ...);
}

template <size_t... D>
inline Mask FlipsBy(unsigned d, unsigned square, Mask own, Mask mobile, std::index_sequence<D...>) {
    Mask flips = 0;
    ((flips = d == D ? FlipsTowards<D>(square, own, mobile) : flips), ...);
    return flips;
}
} // namespace detail

// The discs of `mobile` that a disc placed on `square` brackets in direction `d` (an index into kSteps) against
// `own`, or 0.
inline Mask FlipsInDirection(unsigned square, unsigned d, Mask own, Mask mobile) {
    return detail::FlipsBy(d, square, own, mobile, std::make_index_sequence<kDirections>{});
}

// Every disc that a disc placed on `square` brackets, all directions together.
inline Mask Flips(unsigned square, Mask own, Mask mobile) {
    return detail::AllFlips(square, own, mobile, std::make_index_sequence<kDirections>{});
}

} // namespace reversi::console::board::bits
