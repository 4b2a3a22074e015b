/*
 * Builds a starting board from a randomly chosen tile map. OnCreate drives it: CreateTilemapInfo
 * reads the weights stored under beatProbabilityId, PickPattern turns a draw into a pattern, and a
 * second draw picks one of that pattern's maps. The starting discs are then collected in a grid,
 * given zero or more quarter turns and copied to the board. A missing record, weights that sum to
 * zero or a layout that doesn't load end the work before any square is set.
 */
#include "reversi/battle/board/CrazyBeatBoard.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "lib/RandomSingleton.h"
#include "lib/TiledMapEditor/TiledMapEditorInfo.h"
#include "lib/orm/MBeatProbability.h"

#include <cstdlib>
#include <numeric>
#include <vector>

namespace reversi::battle::board {

using lib::TiledMapEditor::TiledMapEditorInfo;

const std::string CrazyBeatBoard::kBeatTilemapPath = "tilemap/crazybeat/";

namespace {

std::array<uint32_t, CrazyBeatBoard::kPatternCount> WeightsOf(const lib::orm::MBeatProbability& record) {
    return {record.getPattern1Prob(), record.getPattern2Prob(), record.getPattern3Prob(),
            record.getPattern4Prob(), record.getPattern5Prob(), record.getPattern6Prob()};
}

using StateGrid = std::vector<std::vector<Board::E_State>>;

// One quarter turn of the whole grid, wall ring included: (x, y) goes to (y, n - x + 1).
StateGrid QuarterTurn(const StateGrid& grid, unsigned n) {
    // Works on a copy because squares trade places, and writing into the source would destroy
    // states not yet moved. With n = 8, (3,1) goes to (1,6).
    StateGrid turned = grid;
    for (unsigned x = 0; x <= n + 1; ++x) {
        for (unsigned y = 0; y <= n + 1; ++y) turned[y][n + 1 - x] = grid[x][y];
    }
    return turned;
}

} // namespace

CrazyBeatBoard::~CrazyBeatBoard() = default;

// Expects r below the sum of the weights and returns a pattern counted from 1, or 0 if r is too
// large. With weights 10, 20, 0 and so on, r = 9 gives pattern 1 and r = 10 gives pattern 2. A
// pattern of weight 0 is never chosen, as it doesn't raise the running sum.
unsigned CrazyBeatBoard::PickPattern(const std::array<uint32_t, kPatternCount>& weights, uint64_t r) {
    uint64_t running = 0;
    for (unsigned p = 0; p < kPatternCount; ++p) {
        running += weights[p];
        if (running > r) return p + 1;
    }
    return 0;
}

std::unique_ptr<Board::Layout> CrazyBeatBoard::CreateTilemapInfo(int probabilityId) {
    lib::orm::MBeatProbability record;
    if (probabilityId < 0 || !record.changeDataFromLocalData(static_cast<unsigned long long>(probabilityId))) {
        engine::log::missing("beat probability", std::to_string(probabilityId));
        return nullptr;
    }
    const auto weights = WeightsOf(record);
    const uint64_t sum = std::accumulate(weights.begin(), weights.end(), uint64_t{0});
    // Has to precede the remainder below, which would otherwise divide by zero.
    if (sum == 0) {
        engine::log::warning("CrazyBeatBoard: beat probability {} has no weight to choose a pattern", probabilityId);
        return nullptr;
    }
    // The system generator, one draw per statement; never the battle's shared source.
    const uint64_t r = static_cast<uint64_t>(std::labs(lrand48())) % sum;
    const unsigned pattern = PickPattern(weights, r);
    const long map = lrand48() % kMapsPerPattern + 1;
    const std::string base = engine::FileUtils::getInstance().getWritablePath() + kBeatTilemapPath;
    return LoadLayout(base, "data/" + std::to_string(pattern) + "/" + std::to_string(map) + ".tmx");
}

bool CrazyBeatBoard::OnCreate() {
    layout = CreateTilemapInfo(beatProbabilityId);
    if (!layout) return false;
    const unsigned n = GetSize();
    // Two extra rows and columns hold the wall ring, so the indices equal board coordinates.
    // Layout cells count from 0, hence the x - 1 and y - 1.
    StateGrid states(n + 2, std::vector<E_State>(n + 2, Cell::Wall));
    for (unsigned x = 1; x <= n && x <= TiledMapEditorInfo::GRID; ++x) {
        for (unsigned y = 1; y <= n && y <= TiledMapEditorInfo::GRID; ++y) {
            const TiledMapEditorInfo::Cell& tile = layout->GetCell(x - 1, y - 1);
            E_State state = Cell::Empty;
            if (tile.startPlayer) state = StartingState(true);
            // Tested second, so a tile marked for both sides gets the enemy's disc.
            if (tile.startEnemy) state = StartingState(false);
            states[x][y] = state;
        }
    }
    // A look at the next shared value, not a draw: the count of draws must not depend on this board.
    const long long next = lib::RandomSingleton::GetInstance()->Peek();
    // The peeked value may be negative; taking its magnitude keeps the remainder from 0 to
    // kQuarterTurns - 1.
    const auto turns = static_cast<unsigned>(std::llabs(next) % kQuarterTurns);
    for (unsigned k = 0; k < turns; ++k) states = QuarterTurn(states, n);
    for (unsigned x = 1; x <= n; ++x) {
        for (unsigned y = 1; y <= n; ++y) SetState({static_cast<int32_t>(x), static_cast<int32_t>(y)}, states[x][y]);
    }
    SetGimmickObstacle();
    return true;
}

} // namespace reversi::battle::board
