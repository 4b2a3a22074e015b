// The pieces on the board's squares: drawing each square's unit for its side, dealing units out over a new
// sheet, and the per-side emphasis, element and darkening walks.
#include "reversi/scene/battle/parts/Board.h"

#include "engine/render/Sprite.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/parts/Cell.h"

namespace reversi::scene::battle::parts {

namespace {
using CellState = console::board::cell::Cell;

// Wall and every other state that is neither First nor Second gives false, so setCellUnitSprite
// leaves such squares alone.
bool isSide(CellState::E_State state) { return state == CellState::First || state == CellState::Second; }
} // namespace

// The state plays no part in the result; the index alone picks the view, and an index without a
// view is ignored.
void Board::clearCellSprite(E_State /*state*/, unsigned index) {
    if (Cell* cell = getCellNode(index)) cell->clear();
}

void Board::clearCellSprite(const BattleCell& cell) {
    if (const BattleBoard* board = getBattleBoard()) clearCellSprite(cell.state, board->GetIndexFromPoint(cell));
}

// Draws the unit the model already holds on the square, for the player of the square's state.
// Nothing is cleared here: when the square has no side or no unit, the view keeps what it showed
// before, so a caller that needs it blank must clear it first.
void Board::setCellUnitSprite(unsigned index) {
    const BattleBoard* board = getBattleBoard();
    Manage* manage = getManage();
    Cell* view = getCellNode(index);
    if (!board || !manage || !view) return;
    const BattleCell* cell = board->GetCell(static_cast<int>(index));
    if (!cell || !isSide(cell->state)) return;
    const Object* player = manage->GetPlayerManage()->GetPlayerFromState(cell->state);
    if (player && cell->GetUnit()) view->changeUnitSprite(player, cell->GetUnit());
}

// Each square that is not a wall is emptied and at once redrawn from the model. Squares a side
// holds with a unit end up showing it again, and the others stay blank. The clear has to come
// first because setCellUnitSprite returns early on an empty square.
void Board::clearAllCellSprite() {
    const BattleBoard* board = getBattleBoard();
    if (!board) return;
    const int n = static_cast<int>(board->GetSize());
    // Board points count from 1, so the walk runs from (1, 1) to (n, n); GetIndexFromPoint turns
    // each point into the index the views are keyed by.
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const BattleCell* cell = board->GetBattleCell(Point(x, y));
            if (!cell || cell->state == CellState::Wall) continue;
            const unsigned index = board->GetIndexFromPoint(*cell);
            clearCellSprite(cell->state, index);
            setCellUnitSprite(index);
        }
    }
}

// Redraws one side's pieces from the model without changing it, unlike initCellUnit, which assigns
// the units first.
void Board::setCellUnit(E_State state) {
    const BattleBoard* board = getBattleBoard();
    if (!board) return;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const BattleCell* cell = board->GetBattleCell(Point(x, y));
            if (cell && cell->state == state && cell->GetUnit()) setCellUnitSprite(board->GetIndexFromPoint(*cell));
        }
    }
}

// Writes the model as well as the views: every square of this state gets a unit from the group's
// list, replacing the one it held.
void Board::initCellUnit(E_State state) {
    BattleBoard* board = getBattleBoard();
    Manage* manage = getManage();
    if (!board || !manage) return;
    Object* player = manage->GetPlayerManage()->GetPlayerFromState(state);
    if (!player || !player->GetGroup()) return;
    const std::vector<Unit*> units = player->GetGroup()->GetUnitList();
    // An empty list must stop here, since the pick below takes a remainder by the list's size.
    if (units.empty()) return;
    // The pick depends on x + y, so squares on one diagonal share a unit and the next diagonal
    // takes the next one. With 5 units, (1, 1) gives 0 % 5 = 0, (3, 4) gives 5 % 5 = 0 again and
    // (8, 8) gives 14 % 5 = 4.
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            BattleCell* cell = board->GetBattleCell(Point(x, y));
            if (!cell || cell->state != state) continue;
            // The square keeps the unit's own deck slot and owner: an interrupted battle finds the unit by them.
            Unit* unit = units[static_cast<size_t>((x + y - 2) % static_cast<int>(units.size()))];
            // The list belongs to the group, so the owner is asked of the unit itself; the player
            // found by state stands in only when the unit has none.
            const Object* owner = unit->GetOwner() ? unit->GetOwner() : player;
            cell->SetUnit(unit, static_cast<uint32_t>(unit->GetSlotNumber()),
                          static_cast<int32_t>(owner->GetNumberOfGroup()));
            // Must follow SetUnit, because the sprite is chosen by reading the unit back from the
            // square.
            setCellUnitSprite(board->GetIndexFromPoint(*cell));
        }
    }
}

void Board::initCellUnit() {
    initCellUnit(CellState::First);
    initCellUnit(CellState::Second);
}

// Replays the effects stored on the model's squares onto their views. Effects without master data
// are skipped, and nothing is taken off the views first.
void Board::reconditionCellEffect() {
    const BattleBoard* board = getBattleBoard();
    if (!board) return;
    const int n = static_cast<int>(board->GetSize());
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const BattleCell* cell = board->GetBattleCell(Point(x, y));
            Cell* view = cell ? getCellNode(board->GetIndexFromPoint(*cell)) : nullptr;
            if (!view || !cell->GetEffectManage()) continue;
            for (const auto* effect : cell->GetEffectManage()->GetList(true)) {
                if (const auto* master = effect->GetMasterData()) view->deployPutSkillEffect(master->getEffectType());
            }
        }
    }
}

// Strips the views only: the records stay in cellMap_ and the model keeps its units, which is what
// lets reconstructCellObject bring everything back.
void Board::removeCellObject() {
    for (auto& [index, record] : cellMap_) {
        Cell* cell = record->cell.get();
        cell->removeMovableEffect();
        cell->removeUnitEmphasis();
        cell->removeMovableBeatEffect();
        cell->removeUnit();
        cell->removePutSkillEffect();
    }
}

void Board::reconstructCellObject() {
    const BattleBoard* board = getNormalBoard();
    Manage* manage = getManage();
    for (auto& [index, record] : cellMap_) {
        Cell* cell = record->cell.get();
        // These parts are put back before the unit is looked up, so squares without a unit get
        // them too.
        cell->setMovableEffect();
        cell->setUnit();
        cell->setUnitEmphasis();
        cell->setPutSkillEffect();
        cell->reattachDeployPutSkillEffect();
        const BattleCell* square = board ? board->GetCell(index) : nullptr;
        if (!square || !square->GetUnit() || !manage) continue;
        // Second's units come back darkened and the others emphasised. turnEnd later switches
        // these same two marks off, going by player.
        if (square->state == CellState::Second) {
            cell->changeUnitSprite(true, square->GetUnit());
            cell->setUnitDark(true);
        } else {
            cell->changeUnitSprite(manage->GetPlayerManage()->GetPlayerFromState(square->state), square->GetUnit());
            cell->setVisibleOfUnitEmphasis(true);
        }
    }
    // Only the backing is shown here; the map container's visibility is left to showTileMap.
    if (backing_) backing_->setVisible(true);
    visiblePutCellGuide(CellState::First, true);
}

void Board::hideTileMap() {
    if (mapContainer_) mapContainer_->setVisible(false);
    if (backing_) backing_->setVisible(false);
}

void Board::showTileMap() {
    if (mapContainer_) mapContainer_->setVisible(true);
    if (backing_) backing_->setVisible(true);
}

void Board::assignCellDefaultZOrder() {
    for (auto& [index, record] : cellMap_) record->cell->defaultOrder();
}

// Matches the state of this one player, not of its group. The pointers are borrowed from cellMap_
// and must not be kept past a rebuild of the cells.
std::vector<Cell*> Board::getAllPlayerLayerCellList(const Object* player) const {
    std::vector<Cell*> cells;
    const BattleBoard* board = getBattleBoard();
    if (!board || !player) return cells;
    for (const auto& [index, record] : cellMap_) {
        const BattleCell* square = board->GetCell(index);
        if (square && square->state == player->GetState()) cells.push_back(record->cell.get());
    }
    return cells;
}

namespace {
// Every player of the player's group in turn order; the player alone without a group.
std::vector<reversi::battle::player::Object*> groupQueue(const reversi::battle::player::Object* player) {
    // No player gives an empty list, so the walks below do nothing.
    if (!player) return {};
    if (!player->GetGroup()) return {const_cast<reversi::battle::player::Object*>(player)};
    return player->GetGroup()->GetQueueList();
}
} // namespace

void Board::setAllPlayerLayerCellEmphasis(const Object* player, bool show) {
    for (const Object* member : groupQueue(player))
        for (Cell* cell : getAllPlayerLayerCellList(member)) cell->setVisibleOfUnitEmphasis(show);
}

// The element comes from the unit on each square rather than from the player, so each view is
// traced back to its model square by index.
void Board::setAllPlayerLayerCellElement(const Object* player, bool show) {
    const BattleBoard* board = getBattleBoard();
    if (!board) return;
    for (const Object* member : groupQueue(player)) {
        for (Cell* cell : getAllPlayerLayerCellList(member)) {
            const BattleCell* square = board->GetCell(static_cast<int>(cell->getIndex()));
            if (square && square->GetUnit()) cell->setUnitElement(square->GetUnit()->GetElement(), show);
        }
    }
}

void Board::setAllPlayerLayerCellUnitBlackout(const Object* player, bool dark) {
    for (const Object* member : groupQueue(player))
        for (Cell* cell : getAllPlayerLayerCellList(member)) cell->setUnitDark(dark);
}

// Both calls reach the whole group through groupQueue. The guides are reset even when there is no
// battle model to read.
void Board::turnEnd() {
    if (Manage* manage = getManage()) {
        setAllPlayerLayerCellEmphasis(manage->GetPlayerManage()->GetManPlayer(), false);
        setAllPlayerLayerCellUnitBlackout(manage->GetPlayerManage()->GetComPlayer(), false);
    }
    initReverseGuide();
}

} // namespace reversi::scene::battle::parts
