/*
 * Builds a gimmick from master data and puts it on the lower layer of the target cell. A dry run
 * checks only the cell, not the master data.
 */
#include "reversi/battle/compute/skill/action/cell/Bomb.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/player/Object.h"

namespace reversi::battle::compute::skill::action::cell {

bool Bomb::Exec(const EffectSource* source, bool real) {
    const board::Cell* cell = TargetCell();
    if (!cell || !cell->HasEmptyGimmick() || cell->state != board::Cell::Empty) return false;
    if (!real) return true;
    // The effect's value is a gimmick id here, not an amount. An id without a master fails in the
    // real run before anything is placed.
    const auto id = static_cast<uint32_t>(source->GetMasterData()->getValue());
    gimmick::data::master::Gimmick* master = FindMasterGimmick(id);
    if (!master) return false;
    auto gimmick = GimmickSource::Create(master, PracticeOwner(), board->GetCurrentState());
    auto entry = std::make_unique<ResultAction>();
    entry->gimmickSource = Place(std::move(gimmick), TurnLimitOf(source), gimmick::E_Gimmick_Layer::Lower);
    AppendCellEntry(source, std::move(entry));
    return true;
}

} // namespace reversi::battle::compute::skill::action::cell
