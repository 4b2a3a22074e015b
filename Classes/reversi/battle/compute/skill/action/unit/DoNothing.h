#pragma once
// Records the target and changes nothing: a skill whose only visible part is its animation.
#include "reversi/battle/compute/skill/action/unit/AbstractUnitAction.h"

namespace reversi::battle::compute::skill::action::unit {

class DoNothing : public AbstractUnitAction {
public:
    explicit DoNothing(ResultBattle* parent) : AbstractUnitAction(parent, true) {}
    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::unit
