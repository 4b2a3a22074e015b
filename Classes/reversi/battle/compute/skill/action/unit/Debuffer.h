#pragma once
// Records a debuff on any owner; an owner immune to abnormal states loses the granted debuff at once.
#include "reversi/battle/compute/skill/action/unit/AbstractUnitAction.h"

namespace reversi::battle::compute::skill::action::unit {

class Debuffer : public AbstractUnitAction {
public:
    explicit Debuffer(ResultBattle* parent) : AbstractUnitAction(parent, true) {}
    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::unit
