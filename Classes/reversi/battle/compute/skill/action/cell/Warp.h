#pragma once
// Places a warp on a cell without a gimmick, when there are free cells the warp could lead to (two for the first warp
// of the board).
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"

#include <vector>

namespace reversi::battle::compute::skill::action::cell {

class Warp : public AbstractCellAction {
public:
    using ResultAction = ResultGimmickAction;
    using AbstractCellAction::AbstractCellAction;

    bool Exec(const EffectSource* source, bool real) override;
    // The cells where a disc could be put next; the warp leads to those of them without a gimmick.
    void SetNextMovablePointList(const std::vector<console::board::cell::Point>& points) { nextMovablePoints = points; }

private:
    std::vector<console::board::cell::Point> nextMovablePoints;
};

} // namespace reversi::battle::compute::skill::action::cell
