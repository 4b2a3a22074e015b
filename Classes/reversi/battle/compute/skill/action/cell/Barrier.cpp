#include "reversi/battle/compute/skill/action/cell/Barrier.h"

#include "reversi/battle/board/Cell.h"

namespace reversi::battle::compute::skill::action::cell {

bool Barrier::Exec(const EffectSource* source, bool real) {
    const board::Cell* cell = TargetCell();
    // The wall ring has no view and is never saved: a barrier there would be lost.
    if (!cell || cell->state == board::Cell::Wall) return false;
    if (real) AppendCellEntry(source, std::make_unique<ResultAction>());
    return true;
}

} // namespace reversi::battle::compute::skill::action::cell
