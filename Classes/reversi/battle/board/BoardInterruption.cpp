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

constexpr uint32_t kPackedFields = 18;
constexpr uint32_t kCellFields = 4;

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

RulesCell cellOf(const msgpack::object& object) {
    const msgpack::object_array& fields = saveform::arrayOf(object, kCellFields);
    RulesCell cell(fields.ptr[2].as<unsigned>(), fields.ptr[3].as<unsigned>(),
                   static_cast<RulesCell::E_State>(fields.ptr[0].as<int32_t>()));
    cell.movable = fields.ptr[1].as<bool>();
    return cell;
}

template <class Cells>
void packCells(Packer& packer, const Cells& cells) {
    packer.pack_array(static_cast<uint32_t>(cells.size()));
    for (const RulesCell& cell : cells) packCell(packer, cell);
}

void packPoints(Packer& packer, const std::vector<Point>& points) {
    packer.pack_array(static_cast<uint32_t>(points.size()));
    for (const Point& point : points) point.msgpack_pack(packer);
}

std::vector<Point> pointsOf(const msgpack::object& object) {
    const msgpack::object_array& array = saveform::arrayOf(object);
    std::vector<Point> points(array.size);
    for (uint32_t i = 0; i < array.size; ++i) points[i].msgpack_unpack(array.ptr[i]);
    return points;
}

} // namespace

void Board::PackInterruption(Packer& packer) const {
    const auto n = static_cast<int32_t>(GetSize());
    packer.pack_array(kPackedFields);
    packer.pack_int32(static_cast<int32_t>(GetReserved()));
    packer.pack_uint32(GetSize());
    stage.msgpack_pack(packer);
    packer.pack_uint32(sheetChanges);
    packer.pack_uint32(turnCount);
    config.msgpack_pack(packer);
    packer.pack_uint32(layoutPatternId);

    const std::vector<DirectionFlips> directionLog = GetDirectionLog();
    packer.pack_array(static_cast<uint32_t>(directionLog.size()));
    for (const DirectionFlips& entry : directionLog) {
        packer.pack_map(static_cast<uint32_t>(entry.size()));
        for (const auto& [direction, cells] : entry) {
            packer.pack_uint32(direction);
            packCells(packer, cells);
        }
    }
    packer.pack_uint32(GetMoveIndex());
    packer.pack_uint32(GetMaxTurns());
    packer.pack_int32(GetCurrentState());
    const std::vector<std::list<RulesCell>> moveLog = GetMoveLog();
    packer.pack_array(static_cast<uint32_t>(moveLog.size()));
    for (const std::list<RulesCell>& entry : moveLog) packCells(packer, entry);

    packer.pack_array(static_cast<uint32_t>(n));
    for (int32_t x = 1; x <= n; ++x) {
        packer.pack_array(static_cast<uint32_t>(n));
        for (int32_t y = 1; y <= n; ++y)
            packer.pack_int32(GetLiberty(static_cast<unsigned>(x), static_cast<unsigned>(y)));
    }
    packPoints(packer, GetIgnoreFlipPointList());
    packer.pack_array(GetMoveIndex() + 1);
    for (unsigned index = 0; index <= GetMoveIndex(); ++index) packPoints(packer, GetMovableListAt(index));

    // The current move's direction masks ([x][y]) and flip plans (x -> y -> direction -> cells).
    packer.pack_array(1);
    packer.pack_array(static_cast<uint32_t>(n));
    for (int32_t x = 1; x <= n; ++x) {
        packer.pack_array(static_cast<uint32_t>(n));
        for (int32_t y = 1; y <= n; ++y) packer.pack_uint32(GetDirectionMask(Point(x, y)));
    }
    std::map<int32_t, std::map<int32_t, std::map<unsigned, std::vector<RulesCell>>>> plans;
    for (const Point& point : GetMovableList()) {
        const unsigned directions = GetDirectionMask(point);
        for (unsigned bit = 1; bit != 0 && bit <= directions; bit <<= 1) {
            if (directions & bit) plans[point.x][point.y][bit] = GetSimulation(point, bit);
        }
    }
    packer.pack_array(1);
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
    packPoints(packer, variableObstaclePoints);
}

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
    if (index >= kMoveCacheSize) throw msgpack::type_error();
    const unsigned lastMove = has(MaxTurns) ? at(MaxTurns).as<unsigned>() : GetMaxTurns();
    const auto side = has(Side) ? static_cast<E_State>(at(Side).as<int32_t>()) : GetCurrentState();
    if (side != Cell::First && side != Cell::Second) throw msgpack::type_error();
    std::vector<std::list<RulesCell>> moveLog = GetMoveLog();
    if (has(MoveLog)) {
        moveLog.clear();
        const msgpack::object_array& entries = saveform::arrayOf(at(MoveLog));
        for (uint32_t i = 0; i < entries.size; ++i) {
            const msgpack::object_array& cells = saveform::arrayOf(entries.ptr[i]);
            std::list<RulesCell>& entry = moveLog.emplace_back();
            for (uint32_t k = 0; k < cells.size; ++k) entry.push_back(cellOf(cells.ptr[k]));
        }
    }
    std::vector<std::vector<Point>> movableLists;
    if (has(MovableLists)) {
        const msgpack::object_array& lists = saveform::arrayOf(at(MovableLists));
        for (uint32_t i = 0; i < lists.size; ++i) movableLists.push_back(pointsOf(lists.ptr[i]));
    } else {
        for (unsigned i = 0; i <= GetMoveIndex(); ++i) movableLists.push_back(GetMovableListAt(i));
    }
    std::array<int32_t, console::board::bits::kSquares> savedLiberty = GetLibertyTable();
    if (has(Liberty)) {
        const msgpack::object_array& columns = saveform::arrayOf(at(Liberty));
        for (uint32_t x = 0; x < columns.size && x < GetSize(); ++x) {
            const msgpack::object_array& column = saveform::arrayOf(columns.ptr[x]);
            for (uint32_t y = 0; y < column.size && y < GetSize(); ++y)
                savedLiberty[console::board::bits::SquareOf(static_cast<int>(x + 1), static_cast<int>(y + 1))] =
                    column.ptr[y].as<int32_t>();
        }
    }
    const std::vector<Point> savedIgnoreFlips = has(IgnoreFlips) ? pointsOf(at(IgnoreFlips)) : GetIgnoreFlipPointList();
    // Direction masks and flip plans are worked out again from the squares.
    if (has(VariableObstacles)) variableObstaclePoints = pointsOf(at(VariableObstacles));

    RestoreRules(index, lastMove, side, moveLog, movableLists);
    RestoreLibertyTable(savedLiberty);
    SetIgnoreFlipPointList(savedIgnoreFlips);
}

} // namespace reversi::battle::board
