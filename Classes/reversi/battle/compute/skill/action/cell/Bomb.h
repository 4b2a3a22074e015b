#pragma once
// Places the bomb gimmick that the effect's value names on an empty cell without a gimmick.
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"

namespace reversi::battle::compute::skill::action::cell {

class Bomb : public AbstractCellAction {
public:
    using ResultAction = ResultGimmickAction;
    using AbstractCellAction::AbstractCellAction;

    bool Exec(const EffectSource* source, bool real) override;
};

} // namespace reversi::battle::compute::skill::action::cell
