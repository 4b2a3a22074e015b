#pragma once
// Places a damage floor on a cell without a skill's gimmick or an obstacle; an element-bound effect gives the floor its
// element.
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"

namespace reversi::battle::compute::skill::action::cell {

class DamageFloor : public AbstractCellAction {
public:
    using ResultAction = ResultGimmickAction;
    using AbstractCellAction::AbstractCellAction;

    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::cell
