/*
 * Supplies the damage steps that subclasses combine in their own order, with Deal as the common
 * end. The steps are static and change no state here; Deal alone writes an entry and hits the
 * target. Element rules compare the skill's trigger value with the element of the target's leader.
 */
#include "reversi/battle/compute/skill/action/unit/AbstractDamageAction.h"

#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::battle::compute::skill::action::unit {

namespace {

using Data = effect::data::master::EffectData;

// Picks the leader of the deck the target is playing now; callers have to handle null.
const player::Unit* LeaderOf(const player::Object* target) {
    return target->GetDeck()->GetLeaderUnit(static_cast<int32_t>(target->GetDeckNumber()));
}

} // namespace

uint32_t AbstractDamageAction::CalculationElementDamage(const EffectSource* source, player::Object* target,
                                                        uint32_t damage) {
    const Data* effect = source->GetMasterData();
    if (!target->IsCom() || effect->getTargetTriggerType() != Data::TriggerElement) return damage;
    const player::Unit* leader = LeaderOf(target);
    if (!leader) return damage;
    const double magnification = reversi::unit::MasterUnitSingleton::GetUnitDeadLockMagnification(
        effect->getTargetTriggerValue(), static_cast<unsigned>(leader->GetElement()));
    return static_cast<uint32_t>(static_cast<double>(damage) * magnification);
}

// Unlike the damage step this has no IsCom test, so an entry can show a relation even where the
// element did not scale the damage.
int32_t AbstractDamageAction::GetElementDeadlock(const EffectSource* source, player::Object* target) {
    const Data* effect = source->GetMasterData();
    if (effect->getTargetTriggerType() != Data::TriggerElement) return ResultAction::kNoDeadLock;
    const player::Unit* leader = LeaderOf(target);
    if (!leader) return ResultAction::kNoDeadLock;
    return static_cast<int32_t>(reversi::unit::MasterUnitSingleton::GetUnitDeadLock(
        effect->getTargetTriggerValue(), static_cast<unsigned>(leader->GetElement())));
}

// The trigger value goes in as the third argument for a race and as the second for an element; 0
// fills the unused place. Swapping them would apply the wrong kind of cut.
int32_t AbstractDamageAction::CalculationReceivedDamageBySkillElement(const EffectSource* source,
                                                                      player::Object* target, uint32_t damage) {
    const Data* effect = source->GetMasterData();
    switch (effect->getTargetTriggerType()) {
    case Data::TriggerRace: return target->CalculationReceivedDamage(damage, 0, effect->getTargetTriggerValue());
    case Data::TriggerElement: return target->CalculationReceivedDamage(damage, effect->getTargetTriggerValue(), 0);
    default: return target->CalculationReceivedDamage(damage, 0, 0);
    }
}

// The fraction is dropped between the two steps, so swapping them can change the result.
uint32_t AbstractDamageAction::ElementAndReceived(const EffectSource* source, player::Object* target, uint32_t damage) {
    const uint32_t scaled = CalculationElementDamage(source, target, damage);
    return static_cast<uint32_t>(CalculationReceivedDamageBySkillElement(source, target, scaled));
}

// The entry is optional but the hit is not: without a skill result the target still loses the hit
// points. The entry shows the damage as computed, not what the target had left to lose.
void AbstractDamageAction::Deal(const EffectSource* source, player::Object* target, uint32_t damage) const {
    if (ResultDamage* entry = AppendEntry(source, target)) {
        entry->value = static_cast<int32_t>(damage);
        entry->deadLock = GetElementDeadlock(source, target);
    }
    Hit(target, damage);
}

} // namespace reversi::battle::compute::skill::action::unit
