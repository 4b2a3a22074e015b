#pragma once
// A fixed damage that nothing reduces.
#include "reversi/battle/compute/skill/action/unit/AbstractDamageAction.h"

namespace reversi::battle::compute::skill::action::unit {

class FixDirectDamage : public AbstractDamageAction {
public:
    using AbstractDamageAction::AbstractDamageAction;

    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::unit
