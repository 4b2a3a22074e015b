// Set-up, single squares and queries of the board.
#include "reversi/console/board/Board.h"

#include <cassert>

namespace reversi::console::board {

using bits::Mask;

Board::~Board() { Board::Destroy(); }

bool Board::Init() {
    moveIndex = 0;
    maxTurns = kInitialMaxTurns;
    currentState = Cell::First;
    // Must come before the tables are filled: it cuts `moves` back to one entry and empties the
    // log.
    Destroy();

    moves.assign(maxTurns + 1, MoveCache{});
    log.reserve(2 * kMoveCacheSize); // a pass needs a move before it, so moves and passes stay below this
    area = bits::AreaMask(size);
    CreateCells();
    // CreateCells makes every square a wall. Only the playing area is opened here, so the squares
    // around it remain walls.
    for (Cell* square : areaCells) {
        if (square) square->state = Cell::Empty;
    }
    if (!OnCreate()) return false;

    // SetState keeps the disc masks in step but not `counts`, so the opening discs set by OnCreate
    // are counted here, before maxTurns reads the empty squares.
    RecountFromCells();
    InitLiberty();
    InitMovable();
    RewriteCells();
    // Each turn fills one square, so the empty squares bound the game: an 8 x 8 board with four
    // opening discs gives 60. This replaces the provisional value above.
    maxTurns = counts[CountSlot(Cell::Empty)];
    return true;
}

void Board::CreateCells() {
    // Indexes run from 0 to size + 2 while the playing area is 1 to size, so a step off any edge
    // still lands on a wall cell. The grid must be empty on entry, as cells are appended to its
    // columns.
    const unsigned columns = size + 3;
    grid.resize(columns);
    for (unsigned x = 0; x < columns; ++x) {
        for (unsigned y = 0; y < columns; ++y) {
            Cell* created = CreateCell(x, y, Cell::Wall);
            if (created) grid[x].emplace_back(created);
        }
    }
    RebuildCellIndex();
}

void Board::CopyRulesFrom(const Board& source) {
    // Copying a board onto itself would lose everything, since Destroy clears the target first.
    assert(source.searchScopes == 0 && &source != this);
    Destroy();
    size = source.size;
    area = source.area;
    // Needs the new `size`. The fresh cells are all walls and take nothing from the source's
    // cells, so RewriteCells has to run last, once the masks are in place.
    CreateCells();
    reserved = source.reserved;
    discs = source.discs;
    blocked = source.blocked;
    ignoreFlips = source.ignoreFlips;
    ignoreFlipPoints = source.ignoreFlipPoints;
    moves = source.moves;
    planOverrides = source.planOverrides;
    counts = source.counts;
    log = source.log;
    // Copying a vector need not carry over its spare capacity, so the room is reserved again.
    log.reserve(2 * kMoveCacheSize);
    moveIndex = source.moveIndex;
    maxTurns = source.maxTurns;
    currentState = source.currentState;
    liberty = source.liberty;
    libertySums = source.libertySums;
    RewriteCells();
}

void Board::Destroy() {
    grid.clear();
    // These pointers refer to cells the grid owned and would dangle after the clear above. `size`,
    // `area`, `moveIndex` and the ignored flip points are left as they were.
    areaCells.fill(nullptr);
    discs = {};
    blocked = 0;
    flaggedMovable = 0;
    moves.assign(1, MoveCache{});
    planOverrides.clear();
    counts = {};
    log.clear();
    liberty.fill(0);
    libertySums = {};
}

Board::Cell* Board::CreateCell(unsigned x, unsigned y, const E_State& state) {
    // Ownership passes to the grid, which holds every square in a unique_ptr.
    return std::make_unique<Cell>(x, y, state).release();
}

bool Board::OnCreate() {
    // For size 8, low is 4 and high is 5: Second gets (4,4) and (5,5), First gets (4,5) and (5,4).
    const auto low = static_cast<int32_t>(size / 2);
    const int32_t high = low + 1;
    SetState({low, low}, Cell::Second);
    SetState({high, high}, Cell::Second);
    SetState({low, high}, Cell::First);
    SetState({high, low}, Cell::First);
    return true;
}

void Board::SetSize(unsigned squares) {
    assert(squares >= 1 && squares <= bits::kMaxSize);
    // Only the number changes here; the grid and `area` follow at the next Init.
    size = squares;
}

void Board::RebuildCellIndex() {
    // On a board smaller than 8 x 8 the entries outside the playing area stay null, for example
    // (7,1) at size 6.
    areaCells.fill(nullptr);
    for (unsigned x = 1; x <= size; ++x) {
        for (unsigned y = 1; y <= size; ++y) {
            assert(y < grid[x].size());
            areaCells[bits::SquareOf(static_cast<int>(x), static_cast<int>(y))] = grid[x][y].get();
        }
    }
}

// Here the cells are the source: masks and counts are rebuilt from them, and whatever the masks
// held before is lost.
void Board::RecountFromCells() {
    discs = {};
    counts = {};
    // `rest & (rest - 1)` clears the lowest set bit, so each square is visited once.
    for (Mask rest = area; rest; rest &= rest - 1) {
        const unsigned square = bits::LowestSquare(rest);
        const E_State state = areaCells[square]->state;
        assert(state != Cell::Wall);
        ++counts[CountSlot(state)];
        if (state != Cell::Empty) discs[SideSlot(state)] |= Mask{1} << square;
    }
    RecountLibertySums();
}

void Board::RecountLibertySums() { libertySums = {LibertyOf(discs[0]), LibertyOf(discs[1])}; }

Board::Cell* Board::GetCell(unsigned x, unsigned y) const {
    assert(x < grid.size() && y < grid[x].size());
    return grid[x][y].get();
}

Board::Cell* Board::GetCell(const Point& point) const {
    return GetCell(static_cast<unsigned>(point.x), static_cast<unsigned>(point.y));
}

Board::E_State Board::GetState(unsigned x, unsigned y) const { return GetCell(x, y)->state; }

Board::E_State Board::GetState(const Point& point) const { return GetCell(point)->state; }

unsigned Board::GetCountCell(E_State state) const {
    if (state == Cell::Wall) return 0; // the playing area holds no wall
    // Cached numbers: after a SetState they are out of date until a recount.
    return counts[CountSlot(state)];
}

unsigned Board::GetCountCell(E_State state, bool recount) {
    if (recount) RecountFromCells();
    return static_cast<const Board*>(this)->GetCountCell(state);
}

void Board::SetState(const Point& point, E_State state) {
    assert(InArea(point) && state != Cell::Wall);
    const Mask bit = bits::BitOf(point.x, point.y);
    areaCells[bits::SquareOf(point.x, point.y)]->state = state;
    // Clearing both sides first keeps a square from belonging to two sides when a disc changes
    // colour; for Empty, both simply stay clear.
    discs[0] &= ~bit;
    discs[1] &= ~bit;
    if (state != Cell::Empty) discs[SideSlot(state)] |= bit;
    RecountLibertySums();
}

void Board::SetBlocked(const Point& point, bool isBlocked) {
    assert(InArea(point));
    const Mask bit = bits::BitOf(point.x, point.y);
    blocked = isBlocked ? blocked | bit : blocked & ~bit;
}

bool Board::HasPut(const Point& point) const {
    if (!InArea(point)) return false;
    const Mask bit = bits::BitOf(point.x, point.y);
    // Asks only whether the square is vacant and not blocked, not whether a disc there would flip
    // anything.
    return (EmptyMask() & ~blocked & bit) != 0;
}

bool Board::HasMobility(const Cell& mover, const Cell& other) const {
    const bool isDisc = other.state == Cell::First || other.state == Cell::Second;
    // The two sides' state values are negatives of each other, so this accepts only a disc of the
    // opposite side.
    if (!isDisc || other.state != -mover.state) return false;
    const auto isBlocked = [this](const Point& point) {
        return InArea(point) && (blocked & bits::BitOf(point.x, point.y)) != 0;
    };
    return !isBlocked(mover) && !isBlocked(other);
}

bool Board::HasFlipCell(const Point& point, const Cell& target, unsigned /*direction*/) const {
    if (target.state == Cell::Empty || target.state == Cell::Wall || target.state == currentState) return false;
    return point.x >= 0 && point.y >= 0;
}

Board::Point Board::GetPointFromDirection(const Point& point, int direction) {
    // `direction` is a direction's bit, not its index: 8 takes (3,4) to (2,5). A value that is not
    // exactly one of the eight bits returns the point unchanged.
    for (const auto& step : bits::kSteps) {
        if (static_cast<int>(step.bit) == direction) return {point.x + step.dx, point.y + step.dy};
    }
    return point;
}

unsigned Board::GetIndexFromPoint(const Point& point) const {
    // Row by row with a border on both sides, unlike the column-wise bit numbering: at size 8,
    // (3,4) becomes 4 * 10 + 3 = 43, and 43 % 10 and 43 / 10 give it back.
    return static_cast<unsigned>(point.y) * (size + 2) + static_cast<unsigned>(point.x);
}

Board::Point Board::GetPointFromIndex(unsigned index) const {
    return {static_cast<int32_t>(index % (size + 2)), static_cast<int32_t>(index / (size + 2))};
}

int32_t Board::GetLiberty(unsigned x, unsigned y) const {
    const Point point(static_cast<int32_t>(x), static_cast<int32_t>(y));
    return InArea(point) ? liberty[bits::SquareOf(point.x, point.y)] : 0;
}

void Board::InitLiberty() {
    liberty.fill(0);
    const Mask empty = EmptyMask();
    for (Mask rest = area; rest; rest &= rest - 1) {
        const unsigned square = bits::LowestSquare(rest);
        // Occupied squares get a number too: in the 8 x 8 opening, (4,4) has eight neighbours,
        // three of them discs, which leaves 5.
        liberty[square] = static_cast<int32_t>(bits::Count(bits::Neighbours(square) & empty));
    }
    RecountLibertySums();
}

void Board::UpdateLiberty(unsigned x, unsigned y, int delta) {
    const unsigned square = bits::SquareOf(static_cast<int>(x), static_cast<int>(y));
    // Only empty neighbours are adjusted; squares holding discs keep their number, and
    // `libertySums` is not recomputed here.
    for (Mask around = bits::Neighbours(square) & EmptyMask(); around; around &= around - 1) {
        liberty[bits::LowestSquare(around)] += delta;
    }
}

void Board::SetIgnoreFlipPointList(const std::vector<Point>& points) {
    // The list keeps every point as given, while the mask takes only those inside the playing
    // area.
    ignoreFlipPoints = points;
    ignoreFlips = 0;
    for (const Point& point : ignoreFlipPoints) {
        if (InArea(point)) ignoreFlips |= bits::BitOf(point.x, point.y);
    }
}

void Board::AddIgnoreFilipPoint(const Point& point) {
    ignoreFlipPoints.push_back(point);
    if (InArea(point)) ignoreFlips |= bits::BitOf(point.x, point.y);
}

} // namespace reversi::console::board
