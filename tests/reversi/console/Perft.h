#pragma once
// Counts the leaves of the game tree below a board through the moves the search itself uses:
// Movable, TurnChange, Pass and Undo. A forced pass is one ply; a finished game is one leaf.
#include "reversi/console/board/BitBoard.h"
#include "reversi/console/board/Board.h"

#include <cstdint>

namespace reversi::console::testing {

inline uint64_t Perft(board::Board& game, int depth) {
    if (depth == 0) return 1;
    board::bits::Mask legal = game.GetMovableMask();
    if (!legal) {
        if (!game.Pass()) return 1; // neither side can move
        const uint64_t leaves = Perft(game, depth - 1);
        game.Undo();
        return leaves;
    }
    uint64_t leaves = 0;
    for (; legal; legal &= legal - 1) {
        game.Movable(board::bits::PointOf(board::bits::LowestSquare(legal)));
        game.TurnChange();
        leaves += Perft(game, depth - 1);
        game.Undo();
    }
    return leaves;
}

} // namespace reversi::console::testing
