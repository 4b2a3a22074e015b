#pragma once
// The base of the damaging actions: the element step against the computer side, the element relation an entry
// shows and the defender's received-damage rule for the skill's trigger.
#include "reversi/battle/compute/skill/action/unit/AbstractUnitAction.h"

#include <cstdint>

namespace reversi::battle::compute::skill::action::unit {

class AbstractDamageAction : public AbstractUnitAction {
public:
    using AbstractUnitAction::AbstractUnitAction;
    explicit AbstractDamageAction(ResultBattle* parent) : AbstractUnitAction(parent, false) {}

    // An element-bound skill against a computer participant scales by the relation to its leader's element.
    static uint32_t CalculationElementDamage(const EffectSource* source, player::Object* target, uint32_t damage);
    static int32_t GetElementDeadlock(const EffectSource* source, player::Object* target);
    // The target's damage cuts for the skill's race or element; at least 1.
    static int32_t CalculationReceivedDamageBySkillElement(const EffectSource* source, player::Object* target,
                                                           uint32_t damage);

protected:
    // The element step, then the received step.
    static uint32_t ElementAndReceived(const EffectSource* source, player::Object* target, uint32_t damage);
    // The damage entry, then the hit.
    void Deal(const EffectSource* source, player::Object* target, uint32_t damage) const;
};

} // namespace reversi::battle::compute::skill::action::unit
