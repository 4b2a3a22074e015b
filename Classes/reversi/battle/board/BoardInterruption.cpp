// The battle board in the interrupted battle's save set. A cell is packed as the rules engine knows it:
// [state, movable, x, y]; a point as [x, y].
#include "reversi/battle/board/Board.h"

#include <msgpack.hpp>

namespace reversi::battle::board {

namespace {

namespace saveform = quest::data::saveform;
using Packer = saveform::Packer;
using RulesCell = console::board::cell::Cell;
using Point = console::board::cell::Point;
using RulesBoard = console::board::Board;
namespace bits = console::board::bits;

// Must equal the number of entries in E_Field, since the array header announces it before any
// element is written.
constexpr uint32_t kPackedFields = 18;
constexpr uint32_t kCellFields = 4;
// The direction masks and flip plans are lists over moves that hold the current move alone.
constexpr uint32_t kCurrentMoveOnly = 1;

// The element positions of the form.
enum E_Field : uint32_t {
    Reserved,
    Size,
    StageField,
    SheetChanges,
    TurnCount,
    ConfigField,
    LayoutPattern,
    DirectionLog,
    MoveIndex,
    MaxTurns,
    Side,
    MoveLog,
    Liberty,
    IgnoreFlips,
    MovableLists,
    DirectionMasks,
    FlipPlans,
    VariableObstacles,
};

void packCell(Packer& packer, const RulesCell& cell) {
    packer.pack_array(kCellFields);
    packer.pack_int32(cell.state);
    packer.pack(cell.movable);
    packer.pack_int32(cell.x);
    packer.pack_int32(cell.y);
}

// The saved order is state, movable, x, y, but the constructor wants x, y, state, hence the
// indices 2, 3, 0. Movable is set afterwards. A saved [1, false, 3, 4] becomes the cell at (3,4)
// with state value 1.
RulesCell cellOf(const msgpack::object& object) {
    const msgpack::object_array& fields = saveform::arrayOf(object, kCellFields);
    RulesCell cell(fields.ptr[2].as<unsigned>(), fields.ptr[3].as<unsigned>(),
                   static_cast<RulesCell::E_State>(fields.ptr[0].as<int32_t>()));
    cell.movable = fields.ptr[1].as<bool>();
    return cell;
}

// A template because the move log keeps its cells in lists and the flip plans keep theirs in
// vectors.
template <class Cells>
void packCells(Packer& packer, const Cells& cells) {
    packer.pack_array(static_cast<uint32_t>(cells.size()));
    for (const RulesCell& cell : cells) packCell(packer, cell);
}

void packPoints(Packer& packer, const std::vector<Point>& points) {
    packer.pack_array(static_cast<uint32_t>(points.size()));
    for (const Point& point : points) point.msgpack_pack(packer);
}

// The vector gets its full length first and each point then unpacks itself in place, so the saved
// order is kept and an empty array gives an empty list.
std::vector<Point> pointsOf(const msgpack::object& object) {
    const msgpack::object_array& array = saveform::arrayOf(object);
    std::vector<Point> points(array.size);
    for (uint32_t i = 0; i < array.size; ++i) points[i].msgpack_unpack(array.ptr[i]);
    return points;
}

// Each entry becomes a map from direction to cells. The map header holds the number of pairs, so
// exactly one key and one cell array must follow for each of them.
void packDirectionLog(Packer& packer, const std::vector<RulesBoard::DirectionFlips>& directionLog) {
    packer.pack_array(static_cast<uint32_t>(directionLog.size()));
    for (const RulesBoard::DirectionFlips& entry : directionLog) {
        packer.pack_map(static_cast<uint32_t>(entry.size()));
        for (const auto& [direction, cells] : entry) {
            packer.pack_uint32(direction);
            packCells(packer, cells);
        }
    }
}

void packMoveLog(Packer& packer, const std::vector<std::list<RulesCell>>& moveLog) {
    packer.pack_array(static_cast<uint32_t>(moveLog.size()));
    for (const std::list<RulesCell>& entry : moveLog) packCells(packer, entry);
}

std::vector<std::list<RulesCell>> moveLogOf(const msgpack::object& object) {
    std::vector<std::list<RulesCell>> moveLog;
    const msgpack::object_array& entries = saveform::arrayOf(object);
    for (uint32_t i = 0; i < entries.size; ++i) {
        const msgpack::object_array& cells = saveform::arrayOf(entries.ptr[i]);
        // Added even when the saved entry has no cells, so that later entries keep their index.
        // The reference stays valid because the outer vector doesn't grow while the inner loop
        // fills this list.
        std::list<RulesCell>& entry = moveLog.emplace_back();
        for (uint32_t k = 0; k < cells.size; ++k) entry.push_back(cellOf(cells.ptr[k]));
    }
    return moveLog;
}

// The movable squares of every move up to the current one.
std::vector<std::vector<Point>> movableListsOf(const RulesBoard& board) {
    std::vector<std::vector<Point>> lists;
    // The bound is inclusive: a move index of 3 gives four lists, for indices 0 to 3.
    for (unsigned index = 0; index <= board.GetMoveIndex(); ++index) lists.push_back(board.GetMovableListAt(index));
    return lists;
}

std::vector<std::vector<Point>> movableListsOf(const msgpack::object& object) {
    const msgpack::object_array& array = saveform::arrayOf(object);
    std::vector<std::vector<Point>> lists;
    for (uint32_t i = 0; i < array.size; ++i) lists.push_back(pointsOf(array.ptr[i]));
    return lists;
}

void packMovableLists(Packer& packer, const std::vector<std::vector<Point>>& lists) {
    packer.pack_array(static_cast<uint32_t>(lists.size()));
    for (const std::vector<Point>& points : lists) packPoints(packer, points);
}

// An n-by-n table in columns ([x][y], both from 1); `packAt(x, y)` packs one square.
template <class PackAt>
void packSquares(Packer& packer, int32_t n, PackAt packAt) {
    packer.pack_array(static_cast<uint32_t>(n));
    for (int32_t x = 1; x <= n; ++x) {
        packer.pack_array(static_cast<uint32_t>(n));
        for (int32_t y = 1; y <= n; ++y) packAt(x, y);
    }
}

// Reads a liberty table saved as columns over `liberty`; squares beyond the board are passed over.
void readLiberty(const msgpack::object& object, uint32_t size, std::array<int32_t, bits::kSquares>& liberty) {
    const msgpack::object_array& columns = saveform::arrayOf(object);
    // Both limits matter. A saved table smaller than the board leaves the caller's values in the
    // squares it lacks, and a larger one is cut off at the board's size. Saved positions count
    // from 0 and squares from 1, so column 2, row 4 fills square (3,5).
    for (uint32_t x = 0; x < columns.size && x < size; ++x) {
        const msgpack::object_array& column = saveform::arrayOf(columns.ptr[x]);
        for (uint32_t y = 0; y < column.size && y < size; ++y)
            liberty[bits::SquareOf(static_cast<int>(x + 1), static_cast<int>(y + 1))] = column.ptr[y].as<int32_t>();
    }
}

// The cells each direction of each movable square would flip (x -> y -> direction -> cells).
using FlipPlanTable = std::map<int32_t, std::map<int32_t, std::map<unsigned, std::vector<RulesCell>>>>;

// Asks the board for a simulation of each direction bit set in a movable square's mask. Table
// entries are created only for bits that are set, so a square with an empty mask doesn't appear at
// all.
FlipPlanTable flipPlansOf(const RulesBoard& board) {
    FlipPlanTable plans;
    for (const Point& point : board.GetMovableList()) {
        const unsigned directions = board.GetDirectionMask(point);
        // Walks the mask one bit at a time. For a mask of 5 it tries 1, 2 and 4, simulates 1 and
        // 4, and stops at 8. The test against zero ends the loop when the highest bit is set,
        // because the shift then drops the bit out and zero would stay below the mask for good.
        for (unsigned bit = 1; bit != 0 && bit <= directions; bit <<= 1) {
            if (directions & bit) plans[point.x][point.y][bit] = board.GetSimulation(point, bit);
        }
    }
    return plans;
}

// Three nested maps: x, then y, then direction, down to the cells. The ordered maps make the keys
// come out ascending, so equal plans always give the same bytes.
void packFlipPlans(Packer& packer, const FlipPlanTable& plans) {
    packer.pack_map(static_cast<uint32_t>(plans.size()));
    for (const auto& [x, column] : plans) {
        packer.pack_int32(x);
        packer.pack_map(static_cast<uint32_t>(column.size()));
        for (const auto& [y, byDirection] : column) {
            packer.pack_int32(y);
            packer.pack_map(static_cast<uint32_t>(byDirection.size()));
            for (const auto& [direction, cells] : byDirection) {
                packer.pack_uint32(direction);
                packCells(packer, cells);
            }
        }
    }
}

} // namespace

// Writes the elements strictly in E_Field order, although the enum isn't used here. A field that
// is added or moved has to change in the enum, in kPackedFields and in this sequence together, or
// UnpackInterruption picks up the wrong element.
void Board::PackInterruption(Packer& packer) const {
    const auto n = static_cast<int32_t>(GetSize());
    packer.pack_array(kPackedFields);
    // Packed as signed and cast back to unsigned on reading, so a value above the signed range
    // survives: 4294967295 is written as -1 and returns as 4294967295.
    packer.pack_int32(static_cast<int32_t>(GetReserved()));
    packer.pack_uint32(GetSize());
    stage.msgpack_pack(packer);
    packer.pack_uint32(sheetChanges);
    packer.pack_uint32(turnCount);
    config.msgpack_pack(packer);
    packer.pack_uint32(layoutPatternId);

    packDirectionLog(packer, GetDirectionLog());
    packer.pack_uint32(GetMoveIndex());
    packer.pack_uint32(GetMaxTurns());
    packer.pack_int32(GetCurrentState());
    packMoveLog(packer, GetMoveLog());
    packSquares(packer, n, [this, &packer](int32_t x, int32_t y) {
        packer.pack_int32(GetLiberty(static_cast<unsigned>(x), static_cast<unsigned>(y)));
    });
    packPoints(packer, GetIgnoreFlipPointList());
    packMovableLists(packer, movableListsOf(*this));
    packer.pack_array(kCurrentMoveOnly);
    packSquares(packer, n,
                [this, &packer](int32_t x, int32_t y) { packer.pack_uint32(GetDirectionMask(Point(x, y))); });
    packer.pack_array(kCurrentMoveOnly);
    packFlipPlans(packer, flipPlansOf(*this));
    packPoints(packer, variableObstaclePoints);
}

// Restores a board that already has its size: the saved size and stage are not read, and GetSize()
// limits the liberty table. An element missing at the end of a shorter array falls back to the
// board's present value. The plain counters and the config are assigned at once, while the rules
// state is gathered in locals and applied at the end.
void Board::UnpackInterruption(const msgpack::object& object) {
    const msgpack::object_array& fields = saveform::arrayOf(object);
    const auto has = [&fields](uint32_t index) { return fields.size > index; };
    const auto at = [&fields](uint32_t index) -> const msgpack::object& { return fields.ptr[index]; };
    if (has(Reserved)) SetReserved(static_cast<uint32_t>(at(Reserved).as<int32_t>()));
    if (has(SheetChanges)) sheetChanges = at(SheetChanges).as<uint32_t>();
    if (has(TurnCount)) turnCount = at(TurnCount).as<uint32_t>();
    if (has(ConfigField)) config.msgpack_unpack(at(ConfigField));
    if (has(LayoutPattern)) layoutPatternId = at(LayoutPattern).as<uint32_t>();
    // The direction log is the move log grouped by direction: the move log alone is read back.
    unsigned index = has(MoveIndex) ? at(MoveIndex).as<unsigned>() : GetMoveIndex();
    // An index equal to kMoveCacheSize is refused as well, so the last one accepted is one below
    // it. The throw comes before any of the rules state is replaced.
    if (index >= kMoveCacheSize) throw msgpack::type_error();
    const unsigned lastMove = has(MaxTurns) ? at(MaxTurns).as<unsigned>() : GetMaxTurns();
    const auto side = has(Side) ? static_cast<E_State>(at(Side).as<int32_t>()) : GetCurrentState();
    // The cast from a saved integer accepts any number, so a side that is neither first nor
    // second, such as an empty or wall state, is turned away here.
    if (side != Cell::First && side != Cell::Second) throw msgpack::type_error();
    const std::vector<std::list<RulesCell>> moveLog = has(MoveLog) ? moveLogOf(at(MoveLog)) : GetMoveLog();
    const std::vector<std::vector<Point>> movableLists =
        has(MovableLists) ? movableListsOf(at(MovableLists)) : movableListsOf(*this);
    // Starts from the board's present table because readLiberty overwrites only the squares it
    // finds in the save.
    std::array<int32_t, bits::kSquares> savedLiberty = GetLibertyTable();
    if (has(Liberty)) readLiberty(at(Liberty), GetSize(), savedLiberty);
    const std::vector<Point> savedIgnoreFlips = has(IgnoreFlips) ? pointsOf(at(IgnoreFlips)) : GetIgnoreFlipPointList();
    // Direction masks and flip plans are worked out again from the squares.
    if (has(VariableObstacles)) variableObstaclePoints = pointsOf(at(VariableObstacles));

    // The rules go first, then the liberty table and the ignored flips. Both were copied into
    // locals beforehand, so whatever this call does to them is replaced by the intended values;
    // restoring them earlier would lose that guarantee.
    RestoreRules(index, lastMove, side, moveLog, movableLists);
    RestoreLibertyTable(savedLiberty);
    SetIgnoreFlipPointList(savedIgnoreFlips);
}

} // namespace reversi::battle::board
