// The middle-game score, read from the board's masks and liberty table.
#include "reversi/console/com/evaluator/MidEvaluator.h"

#include "reversi/console/board/BitBoard.h"

#include <array>

namespace reversi::console::com::evaluator {

namespace {

using board::Board;
using board::bits::Mask;
using board::cell::Cell;

constexpr unsigned kLineBits = 8;
constexpr Mask kColumnBits = 0xFF;
// Gathers bit 0 of every byte into the top byte, byte i into bit 56 + i.
constexpr Mask kGatherColumns = 0x0102040810204080ULL;
constexpr unsigned kTopByte = 56;

// By a line's squares as bits: the sum of 3^i over its set bits.
constexpr std::array<int32_t, 1u << kLineBits> BuildTernary() {
    std::array<int32_t, 1u << kLineBits> table{};
    for (unsigned bitsOfLine = 0; bitsOfLine < table.size(); ++bitsOfLine) {
        int32_t power = 1;
        for (unsigned i = 0; i < kLineBits; ++i, power *= static_cast<int32_t>(MidEvaluator::kSquareStates)) {
            if (bitsOfLine & (1u << i)) table[bitsOfLine] += power;
        }
    }
    return table;
}
constexpr auto kTernary = BuildTernary();

// Row y of a mask as a line, bit i for x = i + 1.
unsigned RowBits(Mask mask, unsigned y) {
    return static_cast<unsigned>(((((mask >> (y - 1)) & board::bits::kFirstRow) * kGatherColumns) >> kTopByte));
}
// Column x of a mask as a line, bit i for y = i + 1.
unsigned ColumnBits(Mask mask, unsigned x) {
    return static_cast<unsigned>((mask >> ((x - 1) * kLineBits)) & kColumnBits);
}

struct Side {
    int32_t stable = 0;
    int32_t wing = 0;
    int32_t xSquares = 0;
    int32_t cornerAdjacent = 0;
    int32_t liberty = 0;
};

class Reading {
public:
    Reading(const Board& board, const MidEvaluator::Tables& edgeTables)
        : first(board.GetDiscMask(Cell::First)), second(board.GetDiscMask(Cell::Second)), tables(edgeTables),
          size(board.GetSize()) {}

    // Edge statistics of the four edge lines, summed by side.
    MidEvaluator::EdgeStat Edges() const {
        MidEvaluator::EdgeStat sum{};
        AddLine(sum, RowBits(first, 1), RowBits(second, 1));
        AddLine(sum, RowBits(first, size), RowBits(second, size));
        AddLine(sum, ColumnBits(first, size), ColumnBits(second, size));
        AddLine(sum, ColumnBits(first, 1), ColumnBits(second, 1));
        return sum;
    }

    int32_t StateAt(unsigned x, unsigned y) const {
        const Mask bit = board::bits::BitOf(static_cast<int>(x), static_cast<int>(y));
        if (first & bit) return Cell::First;
        if (second & bit) return Cell::Second;
        return Cell::Empty;
    }

private:
    void AddLine(MidEvaluator::EdgeStat& sum, unsigned firstBits, unsigned secondBits) const {
        const int32_t allEmpty = (tables.v_pow_table[size] - 1) / 2;
        const int32_t index = allEmpty + kTernary[secondBits] - kTernary[firstBits];
        const MidEvaluator::EdgeStat& line = tables.v_edge_table[static_cast<size_t>(index)];
        sum[Cell::First + 1] += line[Cell::First + 1]; // the middle slot stays zero
        sum[Cell::Second + 1] += line[Cell::Second + 1];
    }

    Mask first;
    Mask second;
    const MidEvaluator::Tables& tables;
    unsigned size;
};

} // namespace

int32_t MidEvaluator::Evaluate(const Board& board) {
    const unsigned n = board.GetSize();
    if (!tables || tablesSize != n) {
        tables = &GetTables(n);
        tablesSize = n;
    }
    const Reading reading(board, *tables);
    const EdgeStat edges = reading.Edges();

    std::array<Side, kSquareStates> sides{};
    for (int32_t side : {static_cast<int32_t>(Cell::First), static_cast<int32_t>(Cell::Second)}) {
        sides[side + 1].stable = edges[side + 1].stable;
        sides[side + 1].wing = edges[side + 1].wing;
        sides[side + 1].cornerAdjacent = edges[side + 1].cornerAdjacent;
    }
    struct Corner {
        unsigned x, y, xx, xy;
    };
    const Corner corners[] = {{1, 1, 2, 2}, {1, n, 2, n - 1}, {n, n, n - 1, n - 1}, {n, 1, n - 1, 2}};
    std::array<int32_t, kSquareStates> cornerCount{};
    for (const Corner& corner : corners) {
        const int32_t state = reading.StateAt(corner.x, corner.y);
        ++cornerCount[state + 1];
        if (state == Cell::Empty) ++sides[reading.StateAt(corner.xx, corner.xy) + 1].xSquares;
    }
    // Each corner disc lies on two edges and was counted stable by both.
    for (size_t slot = 0; slot < sides.size(); ++slot) sides[slot].stable -= cornerCount[slot];
    sides[Cell::First + 1].liberty = board.GetLibertySum(Cell::First);
    sides[Cell::Second + 1].liberty = board.GetLibertySum(Cell::Second);

    const Side& mine = sides[board.GetCurrentState() + 1];
    const Side& theirs = sides[board.GetReverseCurrentState() + 1];
    const auto mobility = static_cast<int32_t>(board::bits::Count(board.GetMovableMask()));
    return kStableWeight * (mine.stable - theirs.stable) + kWingWeight * (mine.wing - theirs.wing) +
           kXSquareWeight * (mine.xSquares - theirs.xSquares) +
           kCornerAdjacentWeight * (mine.cornerAdjacent - theirs.cornerAdjacent) +
           kLibertyWeight * (mine.liberty - theirs.liberty) + kMobilityWeight * mobility;
}

} // namespace reversi::console::com::evaluator
