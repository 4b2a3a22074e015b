// What the battle's computes, skills and views ask of the battle board.
#include "reversi/battle/board/Board.h"

#include <array>

namespace reversi::battle::board {

namespace {
struct Step {
    int32_t dx;
    int32_t dy;
};
// The neighbour order the views and skills rely on.
constexpr std::array<Step, 8> kAroundOrder{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, 1}, {-1, -1}, {1, 1}}};
// One step along each of the four lines through a square.
constexpr std::array<Step, 4> kAxes{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
} // namespace

// The range test comes first, so only playable squares from 1 to the size are looked up. The wall
// ring and anything beyond it count as having no obstacle.
bool Board::HasObstacleAt(const Point& point) const {
    const auto n = static_cast<int32_t>(GetSize());
    if (point.x < 1 || point.y < 1 || point.x > n || point.y > n) return false;
    return GetBattleCell(point)->HasGimmickObstacle();
}

bool Board::HasPut(const Point& point) const { return console::board::Board::HasPut(point) && !HasObstacleAt(point); }

// An obstacle at either end rules the pair out before the base rules are asked.
bool Board::HasMobility(const console::board::cell::Cell& mover, const console::board::cell::Cell& other) const {
    if (HasObstacleAt(mover) || HasObstacleAt(other)) return false;
    return console::board::Board::HasMobility(mover, other);
}

// Goes row by row, so a size of 2 gives (1,1), (2,1), (1,2), (2,2). GetEmptyPointList goes column
// by column instead, so positions in the two lists don't correspond.
std::vector<Board::BattleCell*> Board::GetCellList() const {
    std::vector<BattleCell*> cells;
    const auto n = static_cast<int32_t>(GetSize());
    for (int32_t y = 1; y <= n; ++y) {
        for (int32_t x = 1; x <= n; ++x) cells.push_back(GetBattleCell({x, y}));
    }
    return cells;
}

std::vector<Board::BattleCell*> Board::GetAroundCellListByPoint(const Point& point) const {
    std::vector<BattleCell*> cells;
    // The ring at 0 and size + 1 is still allowed, so even the corner (1,1) returns eight cells,
    // wall cells among them. Only a point on or outside the ring gets fewer.
    const auto last = static_cast<int32_t>(GetSize()) + 1;
    for (const Step& step : kAroundOrder) {
        const Point next(point.x + step.dx, point.y + step.dy);
        if (next.x < 0 || next.y < 0 || next.x > last || next.y > last) continue; // beyond the wall ring
        cells.push_back(GetBattleCell(next));
    }
    return cells;
}

// Stricter than GetPutPointCount: besides accepting a disc, the square must report an empty
// gimmick state.
std::vector<Board::Point> Board::GetEmptyPointList() const {
    std::vector<Point> points;
    const auto n = static_cast<int32_t>(GetSize());
    for (int32_t x = 1; x <= n; ++x) {
        for (int32_t y = 1; y <= n; ++y) {
            if (HasPut({x, y}) && GetBattleCell({x, y})->HasEmptyGimmick()) points.emplace_back(x, y);
        }
    }
    return points;
}

unsigned Board::GetPutPointCount() const {
    unsigned count = 0;
    for (const BattleCell* square : GetCellList()) count += HasPut(*square) ? 1 : 0;
    return count;
}

std::vector<Board::Point> Board::GetNextMovablePositionList(const Point& /*point*/) {
    // Worked out from the squares as they stand, so the side to move and its legal moves are untouched.
    std::vector<Point> points;
    const E_State opponent = GetReverseCurrentState();
    const auto n = static_cast<int32_t>(GetSize());
    for (int32_t x = 1; x <= n; ++x) {
        for (int32_t y = 1; y <= n; ++y) {
            // The probe carries the opponent's colour, so the mobility check answers for the side
            // that is not to move.
            const console::board::cell::Cell probe(static_cast<unsigned>(x), static_cast<unsigned>(y), opponent);
            if (HasPut({x, y}) && CheckMobility(probe) != 0) points.emplace_back(x, y);
        }
    }
    return points;
}

// True when each of the four lines through the square is closed on at least one side, which covers
// more than the board's corners. On a board of 8, (1,4) fails because (1,3) and (1,5) are both
// open, but an obstacle on either of them makes it pass.
bool Board::HasCorner(const Point& point) const {
    if (point.HasEmpty()) return false;
    const auto closed = [this](const Point& next) {
        const auto last = static_cast<int32_t>(GetSize()) + 1;
        // Points beyond the ring count as closed, and returning here keeps GetState from being
        // asked about them.
        if (next.x < 0 || next.y < 0 || next.x > last || next.y > last) return true;
        return GetState(next) == Cell::Wall || HasObstacleAt(next);
    };
    for (const Step& axis : kAxes) {
        const bool bracketable =
            !closed({point.x + axis.dx, point.y + axis.dy}) && !closed({point.x - axis.dx, point.y - axis.dy});
        if (bracketable) return false;
    }
    return true;
}

bool Board::HasSimulationFlipSingleLinePoint(const Point& point) const {
    const unsigned mapSize = GetTiledMapSize();
    // The subtraction below is unsigned: a smaller map would wrap to a huge threshold, and an
    // equal one would give 0, which any direction reaches.
    if (mapSize <= kSingleLineMargin) return false;
    const unsigned directions = GetDirectionMask(point);
    for (unsigned bit = 1; bit != 0 && bit <= directions; bit <<= 1) {
        if ((directions & bit) && GetSimulation(point, bit).size() >= mapSize - kSingleLineMargin) return true;
    }
    return false;
}

// The placed square must already hold its unit, and the flip list must belong to that move. Each
// flipped square's previous unit is remembered under the square's string form before being
// replaced, and the clear at the start means that only the latest swap is kept.
bool Board::SwapUnitByFlipPointList(const Point& placed) {
    displacedUnits.clear();
    const BattleCell* source = GetBattleCell(placed);
    player::Unit* unit = source->GetUnit();
    const uint32_t slot = source->GetSlotNumber();
    const int32_t owner = source->GetOwnerIndex();
    for (const console::board::cell::Cell& changed : GetFlipPointList()) {
        BattleCell* square = GetBattleCell(changed);
        displacedUnits[static_cast<std::string>(changed)] = square->GetUnit();
        square->SetUnit(unit, slot, owner);
    }
    return true;
}

} // namespace reversi::battle::board
