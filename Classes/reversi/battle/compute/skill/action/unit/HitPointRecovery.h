#pragma once
// Heals an alive participant by a fixed amount plus a share of its maximum.
#include "reversi/battle/compute/skill/action/unit/AbstractUnitAction.h"

namespace reversi::battle::compute::skill::action::unit {

class HitPointRecovery : public AbstractUnitAction {
public:
    explicit HitPointRecovery(ResultBattle* parent) : AbstractUnitAction(parent, false) {}

    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::unit
