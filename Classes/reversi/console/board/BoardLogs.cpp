// Lists, logs and flip plans of the board, worked out from its masks when asked.
#include "reversi/console/board/Board.h"

namespace reversi::console::board {

using bits::Mask;

namespace {

// The squares of `squares` on the line from `square` in direction `d`, nearest first.
template <class Visit>
void WalkLine(unsigned square, unsigned d, Mask squares, Visit&& visit) {
    // The walk starts one step past `square` and ends when the shift leaves no bit. Squares
    // missing from the mask are skipped without ending it, so a disc exempt from flipping does not
    // hide the flipped ones behind it.
    for (Mask next = bits::Shift(Mask{1} << square, d); next; next = bits::Shift(next, d)) {
        if (next & squares) visit(bits::LowestSquare(next));
    }
}

Board::Cell CellAt(unsigned square, Board::E_State state) {
    const Board::Point point = bits::PointOf(square);
    return {static_cast<unsigned>(point.x), static_cast<unsigned>(point.y), state};
}

} // namespace

std::vector<Board::Point> Board::GetHistory() const {
    std::vector<Point> history;
    for (const LogEntry& entry : log) {
        if (entry.square != kPassSquare) history.push_back(bits::PointOf(static_cast<unsigned>(entry.square)));
    }
    return history;
}

std::list<Board::Cell> Board::EntryCells(const LogEntry& entry) const {
    std::list<Cell> cells;
    // Returning here keeps the pass marker -1 from being cast to a huge unsigned square.
    if (entry.square == kPassSquare) return cells;
    const auto square = static_cast<unsigned>(entry.square);
    cells.push_back(CellAt(square, entry.side));
    // The log holds all flips of a move in one mask; walking each line from the placed square
    // recovers their directions. The lines meet only at that square, so no disc is listed twice.
    for (unsigned d = 0; d < bits::kDirections; ++d) {
        WalkLine(square, d, entry.flips, [&](unsigned flipped) { cells.push_back(CellAt(flipped, entry.side)); });
    }
    return cells;
}

// The caller must leave passes out, since the square is used without a check. A direction that
// flipped nothing gets no key in the map.
Board::DirectionFlips Board::EntryDirections(const LogEntry& entry) const {
    DirectionFlips directions;
    const auto square = static_cast<unsigned>(entry.square);
    for (unsigned d = 0; d < bits::kDirections; ++d) {
        WalkLine(square, d, entry.flips,
                 [&](unsigned flipped) { directions[bits::kSteps[d].bit].push_back(CellAt(flipped, entry.side)); });
    }
    return directions;
}

std::list<Board::Cell> Board::GetFlipPointList() const {
    return log.empty() ? std::list<Cell>{} : EntryCells(log.back());
}

std::vector<std::list<Board::Cell>> Board::GetMoveLog() const {
    std::vector<std::list<Cell>> entries;
    entries.reserve(log.size());
    // A pass adds an empty list, so positions here match those of the log.
    for (const LogEntry& entry : log) entries.push_back(EntryCells(entry));
    return entries;
}

std::vector<Board::DirectionFlips> Board::GetDirectionLog() const {
    std::vector<DirectionFlips> entries;
    for (const LogEntry& entry : log) {
        if (entry.square != kPassSquare) entries.push_back(EntryDirections(entry));
    }
    return entries;
}

std::vector<Board::Point> Board::GetMovableList() const {
    std::vector<Point> points;
    for (Mask legal = moves[moveIndex].legal; legal; legal &= legal - 1) {
        points.push_back(bits::PointOf(bits::LowestSquare(legal)));
    }
    return points;
}

// Reads the masks kept for the move index rather than the live discs, so the answer still fits the
// flip plans when a disc was changed and the legal moves were not worked out again.
unsigned Board::GetDirectionMask(const Point& point) const {
    if (!InArea(point) || !(moves[moveIndex].legal & bits::BitOf(point.x, point.y))) return 0;
    const MoveCache& cache = moves[moveIndex];
    const unsigned square = bits::SquareOf(point.x, point.y);
    unsigned directions = 0;
    for (unsigned d = 0; d < bits::kDirections; ++d) {
        if (bits::FlipsInDirection(square, d, cache.own, cache.mobile)) directions |= bits::kSteps[d].bit;
    }
    return directions;
}

std::vector<Board::Cell> Board::GetSimulation(const Point& point, unsigned direction) const {
    std::vector<Cell> plan;
    if (!GetDirectionMask(point)) return plan;
    const unsigned square = bits::SquareOf(point.x, point.y);
    for (unsigned d = 0; d < bits::kDirections; ++d) {
        // `direction` is one direction bit, not an index; 0 or a combination of bits matches no
        // step and gives an empty plan.
        if (bits::kSteps[d].bit != direction) continue;
        const E_State planned = GetReverseCurrentState(); // the discs as they stood when the plan was made
        // Plans set by SetSimulation are honoured, but ignore-flip points are still listed;
        // FlipCell takes those out when it executes the move.
        WalkLine(square, d, PlanInDirection(square, d),
                 [&](unsigned target) { plan.push_back(CellAt(target, planned)); });
    }
    return plan;
}

} // namespace reversi::console::board
