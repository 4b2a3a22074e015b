#pragma once
// Damage of a share of the target's hit points (all of them without a relative value), through the received step.
#include "reversi/battle/compute/skill/action/unit/AbstractDamageAction.h"

namespace reversi::battle::compute::skill::action::unit {

class HitPointPercentageDamage : public AbstractDamageAction {
public:
    using AbstractDamageAction::AbstractDamageAction;

    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::unit
