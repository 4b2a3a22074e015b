/*
 * Maps points between the orientation of the game being played and that of the book, chosen by the
 * game's first move. The constructor looks that move up in a small table and keeps a rotation and
 * a mirror flag. ToBook rotates and then mirrors; FromBook undoes the two in reverse order.
 */
#include "reversi/console/board/cell/PointCoordinateTransfar.h"

#include "reversi/console/board/Board.h"

namespace reversi::console::board::cell {

namespace {

constexpr int32_t kQuarterTurns = 4;

struct Symmetry {
    const char* firstMove;
    int32_t rotation;
    bool mirror;
};
// Every other first move, f5 included, is already in the book's frame.
constexpr Symmetry kSymmetries[] = {{"d3", 1, true}, {"c4", 2, false}, {"e6", -1, true}};

// The remainder of a negative number is negative in C++, so 4 is added before the second one: -1
// becomes 3.
int32_t normalised(int32_t quarterTurns) { return ((quarterTurns % kQuarterTurns) + kQuarterTurns) % kQuarterTurns; }

} // namespace

PointCoordinateTransfar::PointCoordinateTransfar(const Point& firstMove, const Board& /*board*/) {
    for (const auto& symmetry : kSymmetries) {
        if (firstMove == Point(std::string(symmetry.firstMove))) {
            rotation = normalised(symmetry.rotation);
            mirror = symmetry.mirror;
            return;
        }
    }
}

Point PointCoordinateTransfar::Rotate(const Point& point, int32_t quarterTurns, const Board& board) const {
    const auto n = static_cast<int32_t>(board.GetSize());
    switch (normalised(quarterTurns)) {
    case 1: return {point.y, n - point.x + 1};
    case 2: return {n - point.x + 1, n - point.y + 1};
    case 3: return {n - point.y + 1, point.x};
    default: return {point.x, point.y};
    }
}

Point PointCoordinateTransfar::Mirror(const Point& point, const Board& board) const {
    return {static_cast<int32_t>(board.GetSize()) - point.x + 1, point.y};
}

// On a board of size 8, first move d3 is (4, 3); one quarter turn gives (3, 5) and the mirror
// gives (6, 5), which is f5.
Point PointCoordinateTransfar::ToBook(const Point& point, const Board& board) const {
    const Point turned = Rotate(point, rotation, board);
    return mirror ? Mirror(turned, board) : turned;
}

Point PointCoordinateTransfar::FromBook(const Point& point, const Board& board) const {
    const Point unmirrored = mirror ? Mirror(point, board) : point;
    return Rotate(unmirrored, -rotation, board);
}

} // namespace reversi::console::board::cell
