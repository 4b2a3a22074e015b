#pragma once
// A fixed damage to the target; the practice owner falls to 1 hit point.
#include "reversi/battle/compute/skill/action/unit/AbstractUnitAction.h"

namespace reversi::battle::compute::skill::action::unit {

class SuicideBombing : public AbstractUnitAction {
public:
    explicit SuicideBombing(ResultBattle* parent) : AbstractUnitAction(parent, true) {}
    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::unit
