#pragma once
// The reversi board the whole game plays on: squares, the side to move, the moves made and the disc counts.
// It works out the legal moves with the directions each one flips, executes moves, passes, changes the turn and
// takes moves back, so that the search plays on the live board.
//
// The rules state lives in bit masks; squares, lists and flip plans are worked out from them when asked. The
// legal moves of every move index are kept, with the discs they were worked out from, so that an undo only
// restores squares and counts, and a flip follows the plans of its move index even when a skill changed discs
// in between. Derived boards change the rules through blocked squares (SetBlocked), which can neither be
// played nor flipped and end every line; the hooks HasPut and HasMobility answer for single squares.
#include "reversi/console/board/BitBoard.h"
#include "reversi/console/board/cell/Cell.h"
#include "reversi/console/board/cell/Point.h"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace reversi::console::board {

class Board {
public:
    using Point = cell::Point;
    using Cell = cell::Cell;
    using E_State = Cell::E_State;
    // Flipped discs keyed by direction bit.
    using DirectionFlips = std::map<unsigned, std::vector<Cell>>;

    static constexpr unsigned kDefaultSize = 8;
    // Entries of the per-move caches; the move index stays below this.
    static constexpr unsigned kMoveCacheSize = 1000;
    static constexpr unsigned kInitialMaxTurns = kMoveCacheSize - 1;

    Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Virtual operations, in the order derived boards know them.
    // Rule hooks for single squares, consistent with the masks.
    // True when a disc may be placed on the square: it is empty and not blocked.
    virtual bool HasPut(const Point& point) const;
    // False when the cell is empty, a wall or holds the side to move, or a coordinate is negative.
    virtual bool HasFlipCell(const Point& point, const Cell& cell, unsigned direction) const;
    // True when `other` carries a disc of the mover's opponent and neither square is blocked.
    virtual bool HasMobility(const Cell& mover, const Cell& other) const;
    // Makes one square; a null result leaves that position out of its column.
    virtual Cell* CreateCell(unsigned x, unsigned y, const E_State& state);
    // Places the initial discs.
    virtual bool OnCreate();
    virtual ~Board();
    // Builds a fresh game; false when OnCreate fails (the board must not be used then).
    virtual bool Init();
    // Empties every cache and log and deletes the squares; the ignore-flip points remain.
    virtual void Destroy();

    // Queries.
    unsigned GetSize() const { return size; }
    // The square; the point must lie on the grid (playing area or wall ring).
    Cell* GetCell(unsigned x, unsigned y) const;
    Cell* GetCell(const Point& point) const;
    E_State GetState(unsigned x, unsigned y) const;
    E_State GetState(const Point& point) const;
    // The kept count of a state.
    unsigned GetCountCell(E_State state) const;
    // With `recount` the squares are counted again first, and the counts and masks are repaired from them (after
    // discs were changed behind the board's back).
    unsigned GetCountCell(E_State state, bool recount);
    static E_State GetReverseState(const E_State& state) {
        if (state == Cell::First) return Cell::Second;
        if (state == Cell::Second) return Cell::First;
        return state;
    }
    E_State GetReverseCurrentState() const { return GetReverseState(currentState); }
    E_State GetCurrentState() const { return currentState; }
    unsigned GetMoveIndex() const { return moveIndex; }
    unsigned GetMaxTurns() const { return maxTurns; }
    uint32_t GetReserved() const { return reserved; }
    void SetReserved(uint32_t value) { reserved = value; }
    // The placed square of every move, passes left out.
    std::vector<Point> GetHistory() const;
    // The last move-log entry: the placed cell, then every flipped cell with its new state; empty for a pass.
    std::list<Cell> GetFlipPointList() const;
    // One entry per move or pass, as GetFlipPointList gives the last one.
    std::vector<std::list<Cell>> GetMoveLog() const;
    // One entry per move: its flipped discs by direction, nearest first, with their new state.
    std::vector<DirectionFlips> GetDirectionLog() const;
    // The legal moves of the side to move at the current move index, x outer, y inner.
    std::vector<Point> GetMovableList() const;
    bits::Mask GetMovableMask() const { return moves[moveIndex].legal; }
    bool HasMovable() const { return moves[moveIndex].legal != 0; }
    // The directions in which a move on the point flips, at the current move index; 0 when it is not legal.
    unsigned GetDirectionMask(const Point& point) const;
    // The discs a move on the point would flip in `direction` at the current move index, nearest first.
    std::vector<Cell> GetSimulation(const Point& point, unsigned direction) const;
    // The liberty table entry of a square of the playing area (0 elsewhere).
    int32_t GetLiberty(unsigned x, unsigned y) const;
    // The sum of the liberty table over the squares holding discs of `side`. Kept as discs change hands: an
    // entry changes only while its square is empty.
    int32_t GetLibertySum(E_State side) const { return libertySums[SideSlot(side)]; }
    // The liberty table by mask square (BitBoard.h), for the evaluators.
    const std::array<int32_t, bits::kSquares>& GetLibertyTable() const { return liberty; }
    const std::vector<Point>& GetIgnoreFlipPointList() const { return ignoreFlipPoints; }
    static Point GetPointFromDirection(const Point& point, int direction);
    unsigned GetIndexFromPoint(const Point& point) const;
    Point GetPointFromIndex(unsigned index) const;
    bits::Mask GetDiscMask(E_State side) const { return discs[SideSlot(side)]; }
    bits::Mask GetBlockedMask() const { return blocked; }
    // Debug hooks; they print nothing.
    void Dump() const {}
    void DumpMovablePosition() const {}

    // Moves.
    // The direction mask of the probe's square for the probe's side, from the squares as they stand now.
    unsigned CheckMobility(const Cell& probe) const;
    // Executes the move if it is legal now; otherwise false and nothing changes.
    bool Movable(const Point& point) {
        if (!InArea(point) || !(moves[moveIndex].legal & bits::BitOf(point.x, point.y))) return false;
        return FlipCell(point);
    }
    // Executes a move known to be legal, by the plans of the current move index. The side to move and the move
    // index do not change.
    bool FlipCell(const Point& point);
    // The other side moves next: the move index grows and its legal moves are worked out.
    void TurnChange();
    // The side to move passes; refused when it has a legal move or the game is over.
    bool Pass();
    // True when neither side has a legal move.
    bool HasGameOver() const { return !HasMovable() && LegalFor(GetReverseCurrentState()) == 0; }
    // Takes back the last move or pass; false at move index 0.
    bool Undo();
    void SetIgnoreFlipPointList(const std::vector<Point>& points);
    void AddIgnoreFilipPoint(const Point& point);
    // Replaces the plan of one direction of a legal square at the current move index, until the legal moves are
    // worked out again. The plan's squares lie on that direction's line.
    void SetSimulation(const Point& point, unsigned direction, const std::vector<Cell>& plan);
    // Works out the legal moves of the side to move at the current move index.
    void InitMovable();
    void InitLiberty();
    void UpdateLiberty(unsigned x, unsigned y, int delta);
    void PushEmptyLog();

    // Makes this board a copy of the rules state of `source` (squares, blocked squares, ignore-flip points, side,
    // move index, per-move caches, logs, counts and liberties) with squares of its own from CreateCell, so that a
    // search can run on the copy while the source stays in use.
    void CopyRulesFrom(const Board& source);

    // The legal moves kept for a move index up to the current one, x outer.
    std::vector<Point> GetMovableListAt(unsigned index) const;
    // Restores the rules state a saved battle kept: the side to move, the move index, the last move and the
    // legal moves of every move index up to the current one, and the move log (the placed cell first, then the
    // flipped ones; empty for a pass). The squares come back apart; InitMovable, once they are, works out the
    // current move's plans. Earlier move indexes keep only their legal moves: nothing takes back a move made
    // before a resume.
    void RestoreRules(unsigned index, unsigned lastMove, E_State side, const std::vector<std::list<Cell>>& moveLog,
                      const std::vector<std::vector<Point>>& movableLists);
    // Puts back a liberty table as it was kept (its entries of taken squares are not those of a fresh count).
    void RestoreLibertyTable(const std::array<int32_t, bits::kSquares>& table);

    // Changes one square of the playing area, masks and cell together; the counts follow only on a recount.
    void SetState(const Point& point, E_State state);
    // Marks a square that can neither be played nor flipped and ends every line; recompute the legal moves after.
    void SetBlocked(const Point& point, bool isBlocked);

    // While a search runs on the board nothing else reads it, so its squares (the Cell objects) are left alone
    // and rewritten from the masks when the last scope ends. Counts, lists, logs and masks stay current.
    class SearchScope {
    public:
        explicit SearchScope(Board& searched) : board(searched) { ++board.searchScopes; }
        ~SearchScope() {
            if (--board.searchScopes == 0) board.RewriteCells();
        }
        SearchScope(const SearchScope&) = delete;
        SearchScope& operator=(const SearchScope&) = delete;

    private:
        Board& board;
    };

    // While the search scores its leaves without liberties, moves and undos leave the liberty table alone: both
    // skip it alike, so the table is as it was when the scope ends.
    class LibertyPause {
    public:
        LibertyPause(Board& searched, bool pause) : board(searched), paused(pause) { board.libertyPauses += paused; }
        ~LibertyPause() { board.libertyPauses -= paused; }
        LibertyPause(const LibertyPause&) = delete;
        LibertyPause& operator=(const LibertyPause&) = delete;

    private:
        Board& board;
        int paused;
    };

protected:
    // The square size of the next Init, at most 8.
    void SetSize(unsigned squares);

private:
    // The masks one move index was worked out from, and its answer.
    struct MoveCache {
        bits::Mask legal = 0;
        bits::Mask own = 0;    // the discs of the side to move
        bits::Mask mobile = 0; // the discs that side may flip
    };
    struct LogEntry {
        int32_t square = kPassSquare;
        E_State side = Cell::Empty;
        bits::Mask flips = 0;
        unsigned flipCount = 0;
    };
    struct PlanOverride {
        unsigned square;
        unsigned direction;
        bits::Mask flips;
    };
    static constexpr int32_t kPassSquare = -1;

    static unsigned SideSlot(E_State side) { return side == Cell::First ? 0 : 1; }
    static unsigned CountSlot(E_State state) { return static_cast<unsigned>(state + 1); }
    bool InArea(const Point& point) const {
        const auto n = static_cast<int32_t>(size);
        return point.x >= 1 && point.y >= 1 && point.x <= n && point.y <= n;
    }
    bits::Mask EmptyMask() const { return area & ~(discs[0] | discs[1]); }
    bits::Mask LegalFor(E_State side) const {
        const bits::Mask mobile = discs[SideSlot(GetReverseState(side))] & ~blocked;
        return bits::LegalMoves(discs[SideSlot(side)], mobile, EmptyMask() & ~blocked);
    }
    // The hot steps of a move, inline in BoardMoves.cpp.
    bits::Mask PlannedFlips(unsigned square) const;
    bits::Mask PlannedFlipsInDirection(unsigned square, unsigned d) const;
    void Paint(bits::Mask squares, E_State state);
    // The liberty table and sums after a move (delta -1) or its undo (delta +1) by `side`.
    void MoveLiberty(unsigned placed, bits::Mask flipped, E_State side, int delta);
    void ShiftLiberty(bits::Mask flipped, int delta);
    void SyncMovableFlags();
    void WorkOutMovable();
    // The same with the legal moves already known.
    void WorkOutMovable(bits::Mask legal);
    // PlannedFlipsInDirection for the other files of the board.
    bits::Mask PlanInDirection(unsigned square, unsigned d) const;
    void RewriteCells();
    void RebuildCellIndex();
    void CreateCells();
    void RecountLibertySums();
    int32_t LibertyOf(bits::Mask squares) const {
        int32_t sum = 0;
        for (; squares; squares &= squares - 1) sum += liberty[bits::LowestSquare(squares)];
        return sum;
    }
    void RecountFromCells();
    std::list<Cell> EntryCells(const LogEntry& entry) const;
    DirectionFlips EntryDirections(const LogEntry& entry) const;

    uint32_t reserved = 0;
    unsigned size = kDefaultSize;
    std::vector<std::vector<std::unique_ptr<Cell>>> grid;
    std::array<Cell*, bits::kSquares> areaCells{};
    bits::Mask area = 0;
    std::array<bits::Mask, 2> discs{}; // slot 0 First, slot 1 Second
    bits::Mask blocked = 0;
    bits::Mask ignoreFlips = 0;
    bits::Mask flaggedMovable = 0; // the squares whose cell carries the movable flag
    std::vector<MoveCache> moves = std::vector<MoveCache>(1);
    std::vector<PlanOverride> planOverrides;
    std::array<unsigned, 3> counts{};
    std::vector<LogEntry> log;
    unsigned moveIndex = 0;
    unsigned maxTurns = 0;
    E_State currentState = Cell::First;
    std::array<int32_t, bits::kSquares> liberty{};
    std::array<int32_t, 2> libertySums{}; // slot 0 First, slot 1 Second
    std::vector<Point> ignoreFlipPoints;
    int searchScopes = 0;
    int libertyPauses = 0;
};

} // namespace reversi::console::board
