#pragma once
// One square of a board: its coordinate, what occupies it and whether the side to move may play there.
#include "reversi/console/board/cell/Point.h"

#include <cstdint>

namespace reversi::console::board::cell {

class Cell : public Point {
public:
    // What occupies a square. Arrays indexed by side use state + 1 (0 for First, 2 for Second).
    enum E_State : int32_t {
        First = -1, // a disc of the side that moves first on a new board
        Empty = 0,
        Second = 1, // a disc of the other side
        Wall = 2,   // outside the playing area or on the border ring
    };

    // Written by the board only: its bit masks follow the squares, so change a square through Board::SetState.
    E_State state = Empty;
    // True while the side to move may place a disc here; kept by the board whenever it works out the legal moves.
    bool movable = false;

    Cell(unsigned px, unsigned py, E_State cellState)
        : Point(static_cast<int32_t>(px), static_cast<int32_t>(py)), state(cellState) {}
    // A copy keeps the coordinate and the state; its movable flag starts false.
    Cell(const Cell& other) : Point(other), state(other.state) {}
    Cell& operator=(const Cell& other) {
        Point::operator=(other);
        state = other.state;
        movable = false;
        return *this;
    }
};

} // namespace reversi::console::board::cell
