#pragma once
// The side to move's kept disc count minus its opponent's, shared by the ending evaluators.
#include "reversi/console/board/Board.h"

#include <cstdint>

namespace reversi::console::com::evaluator {

inline int32_t DiscDifference(const board::Board& board) {
    const auto own = static_cast<int32_t>(board.GetCountCell(board.GetCurrentState()));
    const auto other = static_cast<int32_t>(board.GetCountCell(board.GetReverseCurrentState()));
    return own - other;
}

} // namespace reversi::console::com::evaluator
