#pragma once
// Lays a barrier on a cell: the barrier is the granted effect itself, so the action only records the cell.
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"

namespace reversi::battle::compute::skill::action::cell {

class Barrier : public AbstractCellAction {
public:
    using ResultAction = ResultCellAction;
    using AbstractCellAction::AbstractCellAction;

    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::cell
