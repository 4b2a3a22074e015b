#pragma once
// Turns an opponent disc over to the practice owner, unit and colour, without flipping its lines.
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"

namespace reversi::battle::compute::skill::action::cell {

class TurnOver : public AbstractCellAction {
public:
    using ResultAction = ResultCellAction;
    using AbstractCellAction::AbstractCellAction;

    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::cell
