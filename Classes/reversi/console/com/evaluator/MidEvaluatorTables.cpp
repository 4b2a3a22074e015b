// The edge tables of the middle-game score.
#include "reversi/console/board/BitBoard.h"
#include "reversi/console/com/evaluator/MidEvaluator.h"

#include <cassert>
#include <memory>
#include <mutex>

namespace reversi::console::com::evaluator {

namespace {

using board::cell::Cell;

// The number of squares of `line` from `from`, stepping by `step`, that hold `side` before the first that does not.
int32_t RunLength(const std::vector<int32_t>& line, int32_t from, int32_t step, int32_t side) {
    // The bounds are tested before line[i] is read, so a run that reaches either end of the line
    // stops there.
    int32_t run = 0;
    for (int32_t i = from; i >= 0 && i < static_cast<int32_t>(line.size()) && line[i] == side; i += step) ++run;
    return run;
}

// Expects at least two squares and both corners empty. On 8 squares the inner part is indices 2 to
// 5: if the side holds all four, holding just one of indices 1 and 6 with the other empty is a
// wing, and holding both is a mountain.
void AddInnerShapes(const std::vector<int32_t>& line, int32_t side, MidEvaluator::EdgeParam& param) {
    const auto n = static_cast<int32_t>(line.size());
    constexpr int32_t kInnerStart = 2; // the squares between the two corner neighbours
    const int32_t inner = std::max(0, n - 2 * kInnerStart);
    // The run can go on into the far corner neighbour, so it is capped: five discs from index 2 on
    // 8 squares count as 4.
    const int32_t filled = std::min(RunLength(line, kInnerStart, 1, side), inner);
    const int32_t nearFirst = line[1];
    const int32_t nearLast = line[n - 2];
    if (filled == inner) {
        const bool firstOnly = nearFirst == side && nearLast == Cell::Empty;
        const bool lastOnly = nearLast == side && nearFirst == Cell::Empty;
        if (firstOnly || lastOnly) {
            param.wing = 1;
        } else if (nearFirst == side && nearLast == side) {
            param.mountain = 1;
        }
    } else {
        param.cornerAdjacent = (nearFirst == side) + (nearLast == side);
    }
}

std::unique_ptr<MidEvaluator::Tables> BuildTables(unsigned size) {
    auto tables = std::make_unique<MidEvaluator::Tables>();
    tables->v_pow_table.resize(size + 1);
    tables->v_pow_table[0] = 1;
    for (unsigned i = 1; i <= size; ++i)
        tables->v_pow_table[i] = tables->v_pow_table[i - 1] * static_cast<int32_t>(MidEvaluator::kSquareStates);
    const auto lines = static_cast<size_t>(tables->v_pow_table[size]);
    tables->v_edge_table.assign(lines, MidEvaluator::EdgeStat{});

    // Square 1 is the lowest base-3 digit, and digits 0, 1 and 2 stand for states -1, 0 and 1.
    // Size 8 gives 6561 lines, with the empty one at index 3280.
    std::vector<int32_t> line(size);
    for (size_t index = 0; index < lines; ++index) {
        size_t rest = index;
        for (unsigned i = 0; i < size; ++i, rest /= MidEvaluator::kSquareStates)
            line[i] = static_cast<int32_t>(rest % MidEvaluator::kSquareStates) - 1;
        tables->v_edge_table[index][Cell::First + 1] = MidEvaluator::ComputeEdgeParam(line, Cell::First);
        tables->v_edge_table[index][Cell::Second + 1] = MidEvaluator::ComputeEdgeParam(line, Cell::Second);
    }
    return tables;
}

} // namespace

MidEvaluator::EdgeParam MidEvaluator::ComputeEdgeParam(const std::vector<int32_t>& line, int32_t side) {
    EdgeParam param;
    const auto n = static_cast<int32_t>(line.size());
    if (n < 2) return param;
    if (line[0] == Cell::Empty && line[n - 1] == Cell::Empty) AddInnerShapes(line, side, param);
    param.stable = RunLength(line, 0, 1, side);
    // A line held from end to end is fully counted by the first run; adding the second would give
    // 16 for 8 squares.
    if (param.stable < n) param.stable += RunLength(line, n - 1, -1, side);
    return param;
}

const MidEvaluator::Tables& MidEvaluator::GetTables(unsigned size) {
    assert(size >= 1 && size <= board::bits::kMaxSize);
    // One table per size, each built once even when two searches start together.
    static std::array<std::once_flag, board::bits::kMaxSize + 1> built;
    static std::array<std::unique_ptr<Tables>, board::bits::kMaxSize + 1> tables;
    // Each size has its own flag, so building one does not block another. A finished table is not
    // replaced, which lets evaluators keep a pointer to it between calls.
    std::call_once(built[size], [size] { tables[size] = BuildTables(size); });
    return *tables[size];
}

} // namespace reversi::console::com::evaluator
