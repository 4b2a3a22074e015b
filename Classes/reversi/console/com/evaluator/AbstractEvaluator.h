#pragma once
// Scores a board for the search, from the point of view of the side to move.
#include "reversi/console/board/Board.h"

#include <cstdint>

namespace reversi::console::com::evaluator {

class AbstractEvaluator {
public:
    virtual ~AbstractEvaluator() = default;
    // Higher is better for the side to move. Reads kept counts and tables; never changes the board.
    virtual int32_t Evaluate(const board::Board& board) = 0;
    // False when the score never reads the board's liberty table: the search may then leave it alone.
    virtual bool ReadsLiberty() const { return true; }
};

} // namespace reversi::console::com::evaluator
