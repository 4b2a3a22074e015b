#pragma once
// Damage from the practice unit's attack: (basic attack + fixed) x relative, less the defence, then the element and
// received steps.
#include "reversi/battle/compute/skill/action/unit/AbstractDamageAction.h"

namespace reversi::battle::compute::skill::action::unit {

class AttackPercentageDamage : public AbstractDamageAction {
public:
    explicit AttackPercentageDamage(ResultBattle* parent) : AbstractDamageAction(parent, true) {}
    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::unit
