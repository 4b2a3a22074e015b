#pragma once
// A fixed damage through the element and received steps, doubled while the practice owner is at full hit points.
#include "reversi/battle/compute/skill/action/unit/AbstractDamageAction.h"

namespace reversi::battle::compute::skill::action::unit {

class HitpointFewPercentageDamage : public AbstractDamageAction {
public:
    using AbstractDamageAction::AbstractDamageAction;

    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::unit
