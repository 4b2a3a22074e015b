#pragma once
// Blows an opponent disc off its cell: the coming flip leaves the cell alone and the practice owner gains a combo.
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"

namespace reversi::battle::compute::skill::action::cell {

class Blow : public AbstractCellAction {
public:
    using ResultAction = ResultCellAction;
    using AbstractCellAction::AbstractCellAction;

    bool Exec(const EffectSource* source, bool real) override;
    // The disc of the cell belongs to the practice owner's opponent.
    static bool IsOpponentDisc(int32_t state, int32_t practiceColour);
};

} // namespace reversi::battle::compute::skill::action::cell
