/*
 * Checks the cell, builds the floor from one fixed master and hands it to Place, whose result goes
 * into the entry. Bomb and Warp use the lower layer; the floor goes on the upper one.
 */
#include "reversi/battle/compute/skill/action/cell/DamageFloor.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/gimmick/data/DamageFloor.h"
#include "reversi/battle/player/Object.h"

namespace reversi::battle::compute::skill::action::cell {

namespace {
constexpr uint32_t kDamageFloorMaster = 400000;
}

bool DamageFloor::Exec(const EffectSource* source, bool real) {
    const board::Cell* cell = TargetCell();
    // The wall ring has no view and is never saved: a floor there would be lost.
    if (!cell || cell->state == board::Cell::Wall) return false;
    // Only a gimmick attached by a skill or an obstacle blocks the floor, a looser test than the
    // HasEmptyGimmick that Bomb and Warp ask for.
    if (cell->HasPutGimmickByAttachType(gimmick::E_Gimmick_Attach_Type::BySkill) || cell->HasGimmickObstacle())
        return false;
    if (!real) return true;
    gimmick::data::master::Gimmick* master = FindMasterGimmick(kDamageFloorMaster);
    if (!master) return false;
    auto floor = std::make_unique<gimmick::data::DamageFloor>(master, PracticeOwner(), board->GetCurrentState());
    const effect::data::master::EffectData* effect = source->GetMasterData();
    // The element has to be set before the floor is moved into Place, as the local pointer is
    // empty afterwards. Other trigger types leave the floor's element untouched.
    if (effect->getTargetTriggerType() == effect::data::master::EffectData::TriggerElement)
        floor->SetElement(effect->getTargetTriggerValue());
    auto entry = std::make_unique<ResultAction>();
    entry->gimmickSource = Place(std::move(floor), TurnLimitOf(source), gimmick::E_Gimmick_Layer::Upper);
    AppendCellEntry(source, std::move(entry));
    return true;
}

} // namespace reversi::battle::compute::skill::action::cell
