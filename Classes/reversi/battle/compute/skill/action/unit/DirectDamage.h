#pragma once
// A fixed damage through the element and received steps, the defence taken off last.
#include "reversi/battle/compute/skill/action/unit/AbstractDamageAction.h"

namespace reversi::battle::compute::skill::action::unit {

class DirectDamage : public AbstractDamageAction {
public:
    using AbstractDamageAction::AbstractDamageAction;

    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::unit
