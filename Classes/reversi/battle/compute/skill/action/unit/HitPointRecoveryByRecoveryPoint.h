#pragma once
// Heals an alive participant by a fixed amount plus a share of the practice unit's recovery.
#include "reversi/battle/compute/skill/action/unit/AbstractUnitAction.h"

namespace reversi::battle::compute::skill::action::unit {

class HitPointRecoveryByRecoveryPoint : public AbstractUnitAction {
public:
    explicit HitPointRecoveryByRecoveryPoint(ResultBattle* parent) : AbstractUnitAction(parent, false) {}

    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::unit
