/*
 * Gives cell actions their common steps: resolve the target and the practice owner, find a master
 * gimmick, place a gimmick and record an entry. TargetCell casts the owner kept by Init, and both
 * Place and AppendCellEntry dereference its result, so an action must make sure its target is a
 * cell before calling them.
 */
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::battle::compute::skill::action::cell {

namespace {
// `continuous_type` whose `continuous_turn` limits a placed gimmick.
constexpr uint32_t kCountedTurns = 1;
} // namespace

board::Cell* AbstractCellAction::TargetCell() const { return dynamic_cast<board::Cell*>(owner); }

player::Object* AbstractCellAction::PracticeOwner() const { return unit ? unit->GetOwner() : nullptr; }

ResultCellAction* AbstractCellAction::AppendCellEntry(const EffectSource* source,
                                                      std::unique_ptr<ResultCellAction> entry) const {
    const board::Cell* cell = TargetCell();
    entry->effectType = source->GetMasterData()->getEffectType();
    entry->point = console::board::cell::Point(cell->x, cell->y);
    // An entry for a cell without a unit has a null owner, which readers of the result must
    // expect.
    entry->owner = cell->GetUnit() ? cell->GetUnit()->GetOwner() : nullptr;
    ResultBattle* parent = GetParentResult();
    // Without a skill result the entry is destroyed here, so callers must check the returned
    // pointer before filling in more.
    if (!parent) return nullptr;
    return static_cast<ResultCellAction*>(parent->Append(std::move(entry)));
}

gimmick::data::master::Gimmick* AbstractCellAction::FindMasterGimmick(uint32_t id) {
    auto* masters = gimmick::data::master::ControllerSingleton::GetInstance();
    const auto key = static_cast<int32_t>(id);
    if (gimmick::data::master::Gimmick* found = masters->Get(key)) return found;
    // A successful load is followed by a second lookup, so the pointer returned always comes from
    // the registry.
    return masters->Load(key) ? masters->Get(key) : nullptr;
}

AbstractCellAction::GimmickSource* AbstractCellAction::Place(std::unique_ptr<GimmickSource> gimmick,
                                                             int32_t continuousTurn,
                                                             gimmick::E_Gimmick_Layer layer) const {
    gimmick->SetContinuousTurn(continuousTurn);
    gimmick->SetAttachType(gimmick::E_Gimmick_Attach_Type::BySkill);
    // Ownership passes to the cell here; afterwards only the returned pointer may be used.
    return TargetCell()->SetGimmickByLayer(std::move(gimmick), layer);
}

int32_t AbstractCellAction::TurnLimitOf(const EffectSource* source) {
    const auto* master = source->GetMasterData();
    // Type 1 with 3 turns gives 3; any other type gives kPermanent, whatever its turns say.
    return master->getContinuousType() == kCountedTurns ? static_cast<int32_t>(master->getContinuousTurn())
                                                        : GimmickSource::kPermanent;
}

} // namespace reversi::battle::compute::skill::action::cell
