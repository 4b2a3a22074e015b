#pragma once
// The board a battle is played on: the reversi rules with a layout read from the stage's tile map (starting
// discs and obstacles of one floor and pattern), gimmicks on squares, the units standing on discs and the
// counts of sheet changes and turns.
//
// Obstacles change the rules only through blocked squares: a square with an obstacle can neither be played
// nor flipped and ends every line. Every sheet change builds new squares from a new layout while the stage,
// the config, the counters and the displaced units stay.
#include "reversi/battle/board/BoardConfig.h"
#include "reversi/battle/board/Cell.h"
#include "reversi/battle/board/TacticalSituation.h"
#include "reversi/console/board/Board.h"

#include "reversi/quest/data/SaveForm.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "lib/orm/VTreasure.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lib::TiledMapEditor {
class TiledMapEditorInfo;
}

namespace reversi::battle::gimmick::data {
class GimmickSource;
namespace master {
class Gimmick;
}
} // namespace reversi::battle::gimmick::data

namespace reversi::battle::board {

class Board : public console::board::Board {
public:
    using Config = BoardConfig;
    using Layout = lib::TiledMapEditor::TiledMapEditorInfo;
    using Treasures = std::deque<lib::orm::VTreasure>;
    using Stage = quest::data::stage::local::Stage;
    using BattleCell = board::Cell;

    // The folder below the writable directory that holds the quest layouts.
    static const std::string kQuestTilemapPath;
    // A flip along one line of at least the size less this many discs is a single-line flip.
    static constexpr unsigned kSingleLineMargin = 2;

    Board();
    ~Board() override;

    // Rule hooks: squares carrying an obstacle can neither be played nor flipped.
    bool HasPut(const Point& point) const override;
    bool HasMobility(const console::board::cell::Cell& mover, const console::board::cell::Cell& other) const override;
    console::board::cell::Cell* CreateCell(unsigned x, unsigned y, const E_State& state) override;
    // Loads the layout and places its starting discs; false when the layout cannot be read.
    bool OnCreate() override;
    // Copies the stage and the config and builds the first sheet; false when its layout cannot be read.
    bool Init(const Stage& playedStage, const Config& selection);
    // Builds a new sheet with the board's own stage and config.
    bool Init() override;
    void Destroy() override;

    // The layout of the board's own pattern; null when it cannot be read (one log line).
    virtual std::unique_ptr<Layout> CreateTilemapInfo();
    virtual std::unique_ptr<Layout> CreateTilemapInfo(unsigned pattern);
    // Places the treasures on free squares, never two side by side; gives back those that found no square.
    virtual Treasures SetGimmickTreasure(Treasures treasures);
    // Puts obstacles on the layout's fixed obstacles and on "num" of its variable ones, drawn by the shared
    // random source, then works out the legal moves again.
    virtual void SetGimmickObstacle();

    // Tile-map gimmicks beyond the obstacles are laid by the floor's gimmick lots, not here.
    void SetGimmickByTiledMap(const std::vector<int>& /*ids*/) {}
    // Loads the master and attaches a recovery gimmick of it, on its own layer, to every legal square; the
    // gimmicks made (none when the master cannot be loaded). Its master's type decides what it does.
    std::vector<gimmick::data::GimmickSource*> SetGimmickManually(unsigned gimmickMainId);
    // Releases a registered gimmick that goes when a disc is put on it; false for any other (null too).
    bool ReleaseGimmickByPutDestroyCheck(gimmick::data::GimmickSource* gimmick);
    // The squares whose effects run out now for that side.
    std::vector<BattleCell*> GetDestroyTurnProgressEffectCellList(const E_State& side) const;
    // The sides' standings are not recorded: always a new empty record.
    std::unique_ptr<TacticalSituation> GetCurrentTacticalSituation() const {
        return std::make_unique<TacticalSituation>();
    }
    // The squares beyond the far end of each line the last move flipped whose unit shares the element of the
    // unit on the point. The hold list needs an option the game never sets, so it is always empty; the
    // same-element list adds the point itself.
    std::vector<Point> GetHoldPointList(const Point& /*point*/) const { return {}; }
    std::vector<Point> GetSameElementPointList(const Point& point) const;
    void DumpCellEffect() const {}

    // Keeps a new layout without placing discs.
    void SetTilemapInfo();
    const Layout* GetTilemapInfo() const { return layout.get(); }
    // 6 or 8 by the layout's size type; 0 without a layout.
    unsigned GetTiledMapSize() const;
    // Removes variable obstacles from the layout: those at index "num" and after in `points` (0-based tiles).
    void EraseTiledMapGimmickObstacle(const std::vector<Point>& points);
    void EraseTiledMapGimmickObstacle() { EraseTiledMapGimmickObstacle(variableObstaclePoints); }

    // Turns: the other side moves next and the battle's turn count grows.
    void TurnChange();
    // A new sheet on which `side` moves first; false when its layout cannot be read.
    bool BoardChange(const E_State& side);
    bool BoardChange() { return BoardChange(GetReverseCurrentState()); }
    // Makes `side` the one to move and starts counting sheet changes again.
    void Respawn(E_State side);

    // Queries.
    using console::board::Board::GetCell;
    // The neighbour one step in the direction of a single direction bit; any other value gives the point itself.
    // Nothing checks the range: a step off the board lands on the wall ring.
    static Point GetPointByDirection(const Point& point, int direction) {
        return GetPointFromDirection(point, direction);
    }
    // The square at a linear index of the grid, rows of size + 2 squares.
    BattleCell* GetCell(int index) const { return GetBattleCell(GetPointFromIndex(static_cast<unsigned>(index))); }
    BattleCell* GetBattleCell(const Point& point) const { return static_cast<BattleCell*>(GetCell(point)); }
    // Every square of the playing area, rows outer.
    std::vector<BattleCell*> GetCellList() const;
    // The eight neighbours, wall squares included, in the order the views expect.
    std::vector<BattleCell*> GetAroundCellListByPoint(const Point& point) const;
    // Playable squares with both gimmick layers free, x outer.
    std::vector<Point> GetEmptyPointList() const;
    unsigned GetPutPointCount() const;
    // The legal moves the other side would have now; the board is left as it was.
    std::vector<Point> GetNextMovablePositionList(const Point& point);
    // True when no line can bracket the square: on each axis one neighbour is a wall or an obstacle.
    bool HasCorner(const Point& point) const;
    // True when a move on the point would flip at least size - 2 discs along one line.
    bool HasSimulationFlipSingleLinePoint(const Point& point) const;
    // After a move, every square of the last move takes the placed square's unit; the units they held are
    // kept by coordinate in the displaced units.
    bool SwapUnitByFlipPointList(const Point& placed);
    const std::map<std::string, player::Unit*>& GetDisplacedUnits() const { return displacedUnits; }

    const Stage& GetStage() const { return stage; }
    const Config& GetConfig() const { return config; }
    Config& GetConfig() { return config; }
    uint32_t GetSheetChangeCount() const { return sheetChanges; }
    uint32_t GetTurnCount() const { return turnCount; }
    uint32_t GetLayoutPatternId() const { return layoutPatternId; }
    // Changes whenever the squares go (a sheet or floor change), and differs between boards: what a skill
    // remembered about squares is stale once it changed.
    uint64_t GetSheetSerial() const { return sheetSerial; }
    const std::vector<Point>& GetVariableObstaclePoints() const { return variableObstaclePoints; }

    // The interrupted battle's form of the board (array 18): its own counters, config and stage with the rules
    // state; the squares are saved apart. Only the current move's direction masks and flip plans are written.
    void PackInterruption(quest::data::saveform::Packer& packer) const;
    // Reads that form back: counters, config, layout pattern, logs, legal moves, liberties, ignore-flip and
    // variable obstacle points (the stage and the size stay the board's own). Throws msgpack::type_error on a
    // form it refuses.
    void UnpackInterruption(const msgpack::object& object);

protected:
    // The state of a starting disc under the config: the human side plays the first colour when it moves first.
    E_State StartingState(bool humanSide) const;
    // Loads one layout file below `base`, verified by its digest; null and one log line when it is refused.
    static std::unique_ptr<Layout> LoadLayout(const std::string& base, const std::string& relative);
    // Works out counts, liberties and legal moves again after squares were changed or blocked.
    void RefreshRules();
    std::unique_ptr<Layout> layout;

private:
    void CollectVariableObstaclePoints();
    void PlaceObstacle(gimmick::data::master::Gimmick* master, const Point& tile, unsigned obstacleType);
    std::vector<Point> GetCanPutTreasureGimmickPoint() const;
    bool HasObstacleAt(const Point& point) const;

    Stage stage;
    uint32_t sheetChanges = 0;
    uint32_t turnCount = 0;
    std::map<std::string, player::Unit*> displacedUnits;
    Config config;
    uint32_t layoutPatternId = 0;
    std::vector<Point> variableObstaclePoints;
    uint64_t sheetSerial;
};

} // namespace reversi::battle::board
