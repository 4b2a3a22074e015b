// Legal moves, moves, passes and undo of the board.
#include "reversi/console/board/Board.h"

#include <cassert>

namespace reversi::console::board {

using bits::Mask;

// Works from the live masks, while GetDirectionMask uses those kept for the move index, so the two
// can differ after SetState. The probe may be of either side; an empty or wall probe gives 0.
unsigned Board::CheckMobility(const Cell& probe) const {
    if (probe.state != Cell::First && probe.state != Cell::Second) return 0;
    if (!HasPut(probe)) return 0;
    const unsigned square = bits::SquareOf(probe.x, probe.y);
    const Mask own = discs[SideSlot(probe.state)];
    const Mask mobile = discs[SideSlot(GetReverseState(probe.state))] & ~blocked;
    unsigned directions = 0;
    for (unsigned d = 0; d < bits::kDirections; ++d) {
        if (bits::FlipsInDirection(square, d, own, mobile)) directions |= bits::kSteps[d].bit;
    }
    return directions;
}

void Board::InitMovable() { WorkOutMovable(); }

inline void Board::WorkOutMovable() { WorkOutMovable(LegalFor(currentState)); }

// Needs the side to move and the move index to be set already, because it fills the entry of that
// index. The overrides are dropped because they belong to the plans being replaced.
inline void Board::WorkOutMovable(Mask legal) {
    planOverrides.clear();
    MoveCache& cache = moves[moveIndex];
    cache.own = discs[SideSlot(currentState)];
    cache.mobile = discs[SideSlot(GetReverseCurrentState())] & ~blocked;
    cache.legal = legal;
    SyncMovableFlags();
}

inline void Board::SyncMovableFlags() {
    if (searchScopes) return;
    const Mask legal = moves[moveIndex].legal;
    // The XOR leaves only squares whose flag differs: with 0110 flagged and 0011 legal it gives
    // 0101, so bit 0 is set, bit 2 is cleared and bit 1 is not touched.
    for (Mask changed = flaggedMovable ^ legal; changed; changed &= changed - 1) {
        const unsigned square = bits::LowestSquare(changed);
        areaCells[square]->movable = (legal >> square) & 1;
    }
    flaggedMovable = legal;
}

inline Mask Board::PlannedFlipsInDirection(unsigned square, unsigned d) const {
    const MoveCache& cache = moves[moveIndex];
    const Mask computed = bits::FlipsInDirection(square, d, cache.own, cache.mobile);
    if (!computed) return 0; // not a valid direction of this square
    // An override counts only in a direction that flips by the kept masks. It may be empty, which
    // makes that direction flip nothing.
    for (const PlanOverride& plan : planOverrides) {
        if (plan.square == square && plan.direction == bits::kSteps[d].bit) return plan.flips;
    }
    return computed;
}

inline Mask Board::PlannedFlips(unsigned square) const {
    if (planOverrides.empty()) return bits::Flips(square, moves[moveIndex].own, moves[moveIndex].mobile);
    Mask flips = 0;
    for (unsigned d = 0; d < bits::kDirections; ++d) flips |= PlannedFlipsInDirection(square, d);
    return flips;
}

Mask Board::PlanInDirection(unsigned square, unsigned d) const { return PlannedFlipsInDirection(square, d); }

inline void Board::Paint(Mask squares, E_State state) {
    // Only First and Second may be painted: SideSlot puts every state but First in slot 1, so
    // Empty would add discs of Second. Undo therefore clears the placed square's bit itself.
    const unsigned side = SideSlot(state);
    discs[side] |= squares;
    discs[1 - side] &= ~squares;
    if (searchScopes) return;
    for (; squares; squares &= squares - 1) areaCells[bits::LowestSquare(squares)]->state = state;
}

inline void Board::MoveLiberty(unsigned placed, Mask flipped, E_State side, int delta) {
    if (libertyPauses) return;
    ShiftLiberty(flipped, delta);
    // The placed and flipped squares are taken while this runs, so their entries are the ones the sums hold.
    const int32_t flippedLiberty = LibertyOf(flipped);
    // A move with liberties of 3 on the placed square and 5 on the flipped ones gives the mover 8
    // and takes 5 from the opponent; delta +1 reverses both.
    libertySums[SideSlot(side)] -= delta * (liberty[placed] + flippedLiberty);
    libertySums[SideSlot(GetReverseState(side))] += delta * flippedLiberty;
}

inline void Board::ShiftLiberty(Mask flipped, int delta) {
    const Mask empty = EmptyMask();
    for (; flipped; flipped &= flipped - 1) {
        for (Mask around = bits::Neighbours(bits::LowestSquare(flipped)) & empty; around; around &= around - 1) {
            liberty[bits::LowestSquare(around)] += delta;
        }
    }
}

void Board::RewriteCells() {
    const Mask legal = moves[moveIndex].legal;
    for (Mask rest = area; rest; rest &= rest - 1) {
        const unsigned square = bits::LowestSquare(rest);
        const Mask bit = Mask{1} << square;
        Cell& target = *areaCells[square];
        target.state = (discs[0] & bit) ? Cell::First : (discs[1] & bit) ? Cell::Second : Cell::Empty;
        target.movable = (legal & bit) != 0;
    }
    // SyncMovableFlags does nothing during a search, so the record must be brought in line with
    // the cells for its next XOR.
    flaggedMovable = legal;
}

bool Board::FlipCell(const Point& point) {
    assert(InArea(point));
    const E_State side = currentState;
    const unsigned square = bits::SquareOf(point.x, point.y);
    // Ignore-flip points are dropped only here, so a legal move may flip fewer discs than planned,
    // even none.
    const Mask flips = PlannedFlips(square) & ~ignoreFlips;
    const unsigned flipped = bits::Count(flips);

    Paint(flips | (Mask{1} << square), side);
    MoveLiberty(square, flips, side, -1); // after placing: the placed square is no longer empty
    counts[CountSlot(side)] += flipped + 1;
    counts[CountSlot(GetReverseState(side))] -= flipped;
    counts[CountSlot(Cell::Empty)] -= 1;
    // The log keeps the flips that really happened, so Undo stays exact if the ignore-flip points
    // change later.
    log.push_back({static_cast<int32_t>(square), side, flips, flipped});
    return true;
}

// Follows FlipCell: undoing a move steps both the side and the index back, so it relies on this
// call having been made. The entry left behind keeps its legal moves for that undo.
void Board::TurnChange() {
    currentState = GetReverseCurrentState();
    ++moveIndex;
    assert(moveIndex < moves.size());
    WorkOutMovable();
}

bool Board::Pass() {
    if (HasMovable()) return false;
    const Mask opponentMoves = LegalFor(GetReverseCurrentState());
    if (!opponentMoves) return false; // the game is over
    currentState = GetReverseCurrentState();
    // The move index stays, so the opponent's moves overwrite the entry of the passing side.
    WorkOutMovable(opponentMoves);
    PushEmptyLog();
    return true;
}

void Board::PushEmptyLog() { log.push_back(LogEntry{}); }

bool Board::Undo() {
    if (moveIndex == 0) return false;
    assert(!log.empty());
    currentState = GetReverseCurrentState();
    const LogEntry entry = log.back();
    if (entry.square == kPassSquare) {
        // Pass is accepted only from a side without legal moves, so 0 restores what its entry
        // held.
        moves[moveIndex].legal = 0;
    } else {
        --moveIndex;
        const E_State side = currentState;
        const unsigned flipped = entry.flipCount;
        // Liberties first, while the placed square is still taken, so that the table returns to what it was.
        MoveLiberty(static_cast<unsigned>(entry.square), entry.flips, side, +1);
        Paint(entry.flips, GetReverseState(side));
        const Mask placed = Mask{1} << entry.square;
        discs[SideSlot(side)] &= ~placed;
        if (!searchScopes) areaCells[static_cast<unsigned>(entry.square)]->state = Cell::Empty;
        counts[CountSlot(side)] -= flipped + 1;
        counts[CountSlot(GetReverseState(side))] += flipped;
        counts[CountSlot(Cell::Empty)] += 1;
    }
    SyncMovableFlags();
    log.pop_back();
    return true;
}

void Board::SetSimulation(const Point& point, unsigned direction, const std::vector<Cell>& plan) {
    assert(InArea(point));
    Mask flips = 0;
    for (const Cell& target : plan) {
        if (InArea(target)) flips |= bits::BitOf(target.x, target.y);
    }
    const unsigned square = bits::SquareOf(point.x, point.y);
    for (PlanOverride& existing : planOverrides) {
        if (existing.square == square && existing.direction == direction) {
            // Replaced in place because the lookup takes the first match, so a second entry would
            // never be used.
            existing.flips = flips;
            return;
        }
    }
    planOverrides.push_back({square, direction, flips});
}

} // namespace reversi::console::board
