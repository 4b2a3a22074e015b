// Set-up of the battle board: layouts, starting discs, obstacles, treasures and sheet changes.
#include "reversi/battle/board/Board.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "lib/RandomSingleton.h"
#include "lib/TiledMapEditor/TiledMapEditorInfo.h"
#include "reversi/battle/gimmick/data/Obstacle.h"
#include "reversi/battle/gimmick/data/Treasure.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <utility>

namespace reversi::battle::board {

using lib::TiledMapEditor::TiledMapEditorInfo;

// Joined to the other path parts by plain concatenation, so the trailing slash is needed.
const std::string Board::kQuestTilemapPath = "tilemap/quest/";

namespace {
// Every set of squares of the process gets its own serial.
uint64_t NextSheetSerial() {
    // Atomic, so boards built on different threads cannot draw the same serial. The first one
    // given out is 1.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

constexpr unsigned kSize6x6 = 6;
constexpr unsigned kSize8x8 = 8;

bool IsSide(Board::E_State state) { return state == Board::Cell::First || state == Board::Cell::Second; }

// The master rows of the gimmicks the board lays itself.
enum E_BuiltInGimmick : uint32_t { TreasureMasterId = 100000, ObstacleMasterId = 200000 };

// The registered master of a built-in gimmick, registered first when needed. A row missing from the local
// master records still gives a master of its own id and type, so that the rules keep their obstacles.
gimmick::data::master::Gimmick* BuiltInMaster(uint32_t id, uint32_t type) {
    using Registry = gimmick::data::master::ControllerSingleton;
    Registry* registry = Registry::GetInstance();
    if (gimmick::data::master::Gimmick* known = registry->Get(static_cast<int32_t>(id))) return known;
    auto record = std::make_unique<gimmick::data::master::Gimmick>();
    if (!record->changeDataFromLocalData(id)) {
        engine::log::warning("Board: the gimmick master {} is missing from the local master records", id);
        record->setGimmickType(type);
    }
    // Set on both paths, so the fallback record carries the requested id as well.
    record->setMGimmickMainId(id);
    registry->AddManually(std::move(record));
    // The record was moved into the registry, so the pointer is fetched from there; the caller
    // does not own it.
    return registry->Get(static_cast<int32_t>(id));
}
} // namespace

Board::Board() : sheetSerial(NextSheetSerial()) {}

Board::~Board() = default;

console::board::cell::Cell* Board::CreateCell(unsigned x, unsigned y, const E_State& state) {
    // Ownership passes to the grid, which holds every square in a unique_ptr.
    return std::make_unique<BattleCell>(x, y, state).release();
}

bool Board::Init(const Stage& playedStage, const Config& selection) {
    stage = playedStage;
    config = selection;
    return Init();
}

bool Board::Init() {
    // CreateTilemapInfo reads this copy, so it is taken before the base class builds the sheet. A
    // pattern changed in the config therefore counts only from the next Init.
    layoutPatternId = config.patternId;
    return console::board::Board::Init();
}

void Board::Destroy() {
    // A new serial marks everything remembered about the old squares as stale.
    sheetSerial = NextSheetSerial();
    layout.reset();
    console::board::Board::Destroy();
}

Board::E_State Board::StartingState(bool humanSide) const {
    // With manFirst the human side's discs are First and the enemy's Second; without it they are
    // swapped.
    const E_State human = config.manFirst ? Cell::First : Cell::Second;
    return humanSide ? human : GetReverseState(human);
}

bool Board::OnCreate() {
    layout = CreateTilemapInfo();
    if (!layout) return false;
    // The smaller of the two sizes keeps the loops inside both the board and the layout grid.
    const unsigned n = std::min(GetSize(), TiledMapEditorInfo::GRID);
    for (unsigned x = 1; x <= n; ++x) {
        for (unsigned y = 1; y <= n; ++y) {
            const Point point(static_cast<int32_t>(x), static_cast<int32_t>(y));
            if (GetState(point) == Cell::Wall) continue;
            // Board points start at 1 because a wall ring surrounds the playing area, while layout
            // tiles start at 0: point (1, 1) reads tile (0, 0).
            const TiledMapEditorInfo::Cell& tile = layout->GetCell(x - 1, y - 1);
            E_State state = Cell::Empty;
            if (tile.startPlayer) state = StartingState(true);
            // Checked last, so a tile marked for both sides becomes an enemy disc.
            if (tile.startEnemy) state = StartingState(false);
            SetState(point, state);
        }
    }
    return true;
}

std::unique_ptr<Board::Layout> Board::LoadLayout(const std::string& base, const std::string& relative) {
    auto loaded = std::make_unique<Layout>();
    loaded->SetBasePath(base);
    const std::string path = base + relative;
    if (loaded->LoadFile(path)) return loaded;
    // Tells a file that exists but was refused from one that is absent, so that the log names the
    // right cause.
    if (engine::FileUtils::getInstance().isFileExist(path)) {
        engine::log::warning("Board: the layout {} does not match its digest or cannot be read", path);
    } else {
        engine::log::missing("tile map", path);
    }
    return nullptr;
}

std::unique_ptr<Board::Layout> Board::CreateTilemapInfo() { return CreateTilemapInfo(layoutPatternId); }

std::unique_ptr<Board::Layout> Board::CreateTilemapInfo(unsigned pattern) {
    const std::string base = engine::FileUtils::getInstance().getWritablePath() + kQuestTilemapPath;
    const std::string file = TiledMapEditorInfo::GetMapFilePath(
        "", static_cast<int>(stage.mStageMain.getMAreaMainId()), static_cast<int>(stage.mStageMain.getStageNoOfArea()),
        static_cast<int>(config.floor), static_cast<int>(pattern));
    return LoadLayout(base, file);
}

// A failed load replaces the old layout with null, after which GetTiledMapSize gives 0 and
// SetGimmickObstacle does nothing.
void Board::SetTilemapInfo() { layout = CreateTilemapInfo(); }

unsigned Board::GetTiledMapSize() const {
    if (!layout) return 0;
    // Any size type other than 8x8 counts as 6x6.
    return layout->GetSizeType() == TiledMapEditorInfo::SIZE_TYPE_8X8 ? kSize8x8 : kSize6x6;
}

void Board::RefreshRules() {
    GetCountCell(Cell::Empty, true);
    InitLiberty();
    InitMovable();
}

// Gathers the layout's variable obstacles as 0-based tiles. The layout is used unchecked, so the
// caller must have one.
void Board::CollectVariableObstaclePoints() {
    for (unsigned x = 0; x < TiledMapEditorInfo::GRID; ++x) {
        for (unsigned y = 0; y < TiledMapEditorInfo::GRID; ++y) {
            if (layout->GetCell(x, y).blockVar)
                variableObstaclePoints.emplace_back(static_cast<int32_t>(x), static_cast<int32_t>(y));
        }
    }
    // The erasing step keeps the front of this list, so the shuffle is what draws the obstacles
    // that stay.
    lib::RandomSingleton::RandomShuffle(variableObstaclePoints);
}

void Board::EraseTiledMapGimmickObstacle(const std::vector<Point>& points) {
    if (!layout) return;
    // With a number of 2 and five points, indices 0 and 1 stay and 2, 3 and 4 are erased. A
    // negative number counts as 0 and erases all of them; one at or above the list size erases
    // nothing.
    const auto kept = static_cast<std::size_t>(std::max(0, layout->GetBlockVarNum()));
    for (std::size_t i = kept; i < points.size(); ++i) {
        layout->EraseCellOnBlockVarLayer(static_cast<unsigned>(points[i].x), static_cast<unsigned>(points[i].y));
    }
}

void Board::PlaceObstacle(gimmick::data::master::Gimmick* master, const Point& tile, unsigned obstacleType) {
    const Point square(tile.x + 1, tile.y + 1);
    auto obstacle = std::make_unique<gimmick::data::Obstacle>(master, nullptr, GetCurrentState());
    obstacle->SetObstacleType(obstacleType);
    GetBattleCell(square)->SetGimmickByLayer(std::move(obstacle), gimmick::E_Gimmick_Layer::Lower);
    // The gimmick alone does not alter the rules; blocking the square is what stops it from being
    // played or flipped.
    SetBlocked(square, true);
}

void Board::SetGimmickObstacle() {
    if (!layout) return;
    gimmick::data::master::Gimmick* master = BuiltInMaster(ObstacleMasterId, gimmick::GimmickObstacle);
    // Points already present are used again in their order, which keeps the same obstacles;
    // BoardChange empties the list to get a new draw.
    if (variableObstaclePoints.empty()) CollectVariableObstaclePoints();
    // Must come before the loops below, which place an obstacle on every variable tile still
    // marked in the layout.
    EraseTiledMapGimmickObstacle();
    const unsigned n = std::min(GetSize(), TiledMapEditorInfo::GRID);
    for (unsigned x = 0; x < n; ++x) {
        for (unsigned y = 0; y < n; ++y) {
            const TiledMapEditorInfo::Cell& tile = layout->GetCell(x, y);
            const Point point(static_cast<int32_t>(x), static_cast<int32_t>(y));
            if (tile.blockFix) PlaceObstacle(master, point, gimmick::ObstacleFixed);
            if (tile.blockVar) PlaceObstacle(master, point, gimmick::ObstacleVariable);
        }
    }
    // The obstacles have just blocked squares, so counts, liberties and legal moves worked out
    // earlier no longer hold.
    RefreshRules();
}

// A candidate is an empty square without a gimmick and with no treasure on its eight neighbours,
// diagonals included.
std::vector<Board::Point> Board::GetCanPutTreasureGimmickPoint() const {
    std::vector<Point> points;
    for (BattleCell* square : GetCellList()) {
        if (square->state != Cell::Empty || !square->HasEmptyGimmick()) continue;
        const auto around = GetAroundCellListByPoint(*square);
        const bool nextToTreasure = std::any_of(around.begin(), around.end(), [](const BattleCell* neighbour) {
            return neighbour->HasPutGimmickByGimmickType(gimmick::GimmickTreasure);
        });
        if (!nextToTreasure) points.emplace_back(*square);
    }
    // The cell list runs rows outer; the candidates run columns outer.
    std::sort(points.begin(), points.end(),
              [](const Point& a, const Point& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // The sort gives the shuffle a fixed starting order, so the result depends on the random
    // source and not on how the cell list is walked.
    lib::RandomSingleton::RandomShuffle(points);
    return points;
}

Board::Treasures Board::SetGimmickTreasure(Treasures treasures) {
    if (treasures.empty()) return treasures;
    gimmick::data::master::Gimmick* master = BuiltInMaster(TreasureMasterId, gimmick::GimmickTreasure);
    while (!treasures.empty()) {
        // Worked out again for each treasure, because the one just placed rules out its own square
        // and the neighbours. The list comes shuffled, so taking its front is a random choice.
        const std::vector<Point> candidates = GetCanPutTreasureGimmickPoint();
        if (candidates.empty()) break;
        auto treasure = std::make_unique<gimmick::data::Treasure>(master, nullptr, GetCurrentState());
        treasure->SetVTreasure(treasures.front());
        GetBattleCell(candidates.front())->SetGimmickByLayer(std::move(treasure), gimmick::E_Gimmick_Layer::Lower);
        // Removed only once placed, so the treasures that found no square are still in the queue
        // that is returned.
        treasures.pop_front();
    }
    return treasures;
}

void Board::TurnChange() {
    console::board::Board::TurnChange();
    // Turns skipped by Respawn and BoardChange pass through here too and are counted.
    ++turnCount;
}

void Board::Respawn(E_State side) {
    assert(IsSide(side));
    // The assert disappears in builds with NDEBUG, so this check is what keeps the loop below from
    // running forever.
    if (!IsSide(side)) return; // no side could ever come to move
    // The two sides alternate, so at most one turn is skipped, and it leaves an empty log entry.
    // The squares stay as they are.
    while (GetCurrentState() != side) {
        TurnChange();
        PushEmptyLog();
    }
    sheetChanges = 0;
}

bool Board::BoardChange(const E_State& side) {
    assert(IsSide(side));
    if (!IsSide(side)) return false;
    ++sheetChanges;
    // The squares go with the sheet, and with them every gimmick left on it (uncollected treasures too).
    Destroy();
    variableObstaclePoints.clear();
    // On failure the old squares are already gone and the sheet change has been counted, so the
    // previous sheet cannot be played on.
    if (!Init()) return false;
    // Lays obstacles only; treasures for the new sheet need their own call to SetGimmickTreasure.
    SetGimmickObstacle();
    while (GetCurrentState() != side) {
        TurnChange();
        PushEmptyLog();
    }
    return true;
}

} // namespace reversi::battle::board
