#pragma once
// The board symmetry that relates a game to the opening book, whose lines all open with f5.
#include "reversi/console/board/cell/Point.h"

#include <cstdint>

namespace reversi::console::board {
class Board;
}

namespace reversi::console::board::cell {

class PointCoordinateTransfar {
public:
    // Chooses the symmetry that maps the game's first move onto f5: d3 one quarter turn and mirrored, c4 two
    // quarter turns, e6 three quarter turns and mirrored, anything else the identity.
    PointCoordinateTransfar(const Point& firstMove, const Board& board);
    virtual ~PointCoordinateTransfar() = default;

    // Quarter turns in 0..3.
    int32_t GetRotation() const { return rotation; }
    bool HasMirror() const { return mirror; }

    // The point turned by `quarterTurns` (taken modulo 4, so -1 is 3) on the board's square.
    Point Rotate(const Point& point, int32_t quarterTurns, const Board& board) const;
    // The point with its column mirrored: x becomes N - x + 1.
    Point Mirror(const Point& point, const Board& board) const;
    // Into the book's frame: rotate first, then mirror.
    Point ToBook(const Point& point, const Board& board) const;
    // Back into the game's frame: mirror first, then rotate the other way.
    Point FromBook(const Point& point, const Board& board) const;

private:
    int32_t rotation = 0;
    bool mirror = false;
};

} // namespace reversi::console::board::cell
