/*
 * Connects the actions on participants to the effect values, the skill result and the target's hit
 * points. Init decides whether an action may run without a practice unit; the helpers serve the
 * Exec of the subclasses.
 */
#include "reversi/battle/compute/skill/action/unit/AbstractUnitAction.h"

#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::battle::compute::skill::action::unit {

player::Object* AbstractUnitAction::TargetPlayer() const { return dynamic_cast<player::Object*>(owner); }

player::Object* AbstractUnitAction::PracticeOwner() const { return unit ? unit->GetOwner() : nullptr; }

int64_t AbstractUnitAction::FixedValue(const EffectSource* source) {
    return effect::Manage::CalculationValueReference(source, effect::data::master::EffectData::ValueFixed)
        .GetFixedValue();
}

// An empty optional keeps a missing value apart from a real 0, so each caller picks its own
// fallback, such as a factor of 1.0 or the whole hit points.
std::optional<float> AbstractUnitAction::RelativeValue(const EffectSource* source) {
    const effect::Manage::Calculation relative =
        effect::Manage::CalculationValueReference(source, effect::data::master::EffectData::ValueRelative);
    if (!relative.HasFound()) return std::nullopt;
    return relative.GetRelativelyValue();
}

// The parent takes ownership; the returned pointer is only for filling in further fields. The cast
// relies on Append handing back the entry it was given.
ResultDamage* AbstractUnitAction::AppendEntry(const EffectSource* source, AbstractOwner* target) const {
    ResultBattle* parent = GetParentResult();
    if (!parent) return nullptr;
    auto entry = std::make_unique<ResultDamage>();
    entry->effectType = source->GetMasterData()->getEffectType();
    entry->owner = target;
    return static_cast<ResultDamage*>(parent->Append(std::move(entry)));
}

void AbstractUnitAction::Hit(player::Object* target, uint32_t damage) const {
    const bool killed = target->SubHp(static_cast<int32_t>(damage), false);
    // Without a practice unit there is nobody to credit, so the target may die with no defeat
    // booked.
    if (killed && PracticeOwner()) PracticeOwner()->DefeatPlayer(target);
}

// The base Init runs even when the answer is false. The result depends on the unit and the flag
// alone, not on the target, which each Exec checks itself.
bool AbstractUnitAction::Init(AbstractOwner* target, player::Unit* practiceUnit, board::Board* played) {
    AbstractAction::Init(target, practiceUnit, played);
    return practiceUnit || !unitNeeded;
}

} // namespace reversi::battle::compute::skill::action::unit
