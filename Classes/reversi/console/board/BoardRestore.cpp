// The board's rules state as a saved battle brings it back.
#include "reversi/console/board/Board.h"

#include <algorithm>
#include <iterator>

namespace reversi::console::board {

using bits::Mask;

std::vector<Board::Point> Board::GetMovableListAt(unsigned index) const {
    std::vector<Point> points;
    if (index >= moves.size()) return points;
    for (Mask legal = moves[index].legal; legal; legal &= legal - 1) {
        points.push_back(bits::PointOf(bits::LowestSquare(legal)));
    }
    return points;
}

void Board::RestoreRules(unsigned index, unsigned lastMove, E_State side, const std::vector<std::list<Cell>>& moveLog,
                         const std::vector<std::vector<Point>>& movableLists) {
    // Assigning clears every entry. At least index + 1 entries are needed for the current index to
    // be addressable: index 40 gives 1000 entries, index 1200 gives 1201.
    moves.assign(std::max<std::size_t>(kMoveCacheSize, index + 1), MoveCache{});
    moveIndex = index;
    maxTurns = lastMove;
    currentState = side;
    planOverrides.clear();
    // Lists past the current index are ignored, and points outside the playing area are dropped.
    for (std::size_t i = 0; i < movableLists.size() && i <= index; ++i) {
        for (const Point& point : movableLists[i]) {
            if (InArea(point)) moves[i].legal |= bits::BitOf(point.x, point.y);
        }
    }
    log.clear();
    for (const std::list<Cell>& entry : moveLog) {
        // An entry whose placed cell lies outside the playing area is kept as a pass, so that
        // later entries keep their position in the log.
        if (entry.empty() || !InArea(entry.front())) {
            PushEmptyLog();
            continue;
        }
        LogEntry restored{static_cast<int32_t>(bits::SquareOf(entry.front().x, entry.front().y)), entry.front().state,
                          0, 0};
        for (auto flipped = std::next(entry.begin()); flipped != entry.end(); ++flipped) {
            if (!InArea(*flipped)) continue;
            restored.flips |= bits::BitOf(flipped->x, flipped->y);
            ++restored.flipCount;
        }
        log.push_back(restored);
    }
}

void Board::RestoreLibertyTable(const std::array<int32_t, bits::kSquares>& table) {
    liberty = table;
    // The sums depend on the table as well as on the discs, so they would be stale without a
    // recount.
    RecountLibertySums();
}

} // namespace reversi::console::board
