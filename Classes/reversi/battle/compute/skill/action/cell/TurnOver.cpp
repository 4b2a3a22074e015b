/*
 * Takes over a single disc under the same condition as Blow and with the same entry, combo and
 * ignored point. It differs at the end: the cell receives the practice unit and its owner's colour
 * instead of being emptied.
 */
#include "reversi/battle/compute/skill/action/cell/TurnOver.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/compute/skill/action/cell/Blow.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/battle/player/combo/data/ComboSource.h"

namespace reversi::battle::compute::skill::action::cell {

bool TurnOver::Exec(const EffectSource* source, bool real) {
    board::Cell* cell = TargetCell();
    player::Object* practiceOwner = PracticeOwner();
    if (!cell || !practiceOwner || !Blow::IsOpponentDisc(cell->state, practiceOwner->GetState())) return false;
    if (!real) return true;
    AppendCellEntry(source, std::make_unique<ResultAction>());
    practiceOwner->GetComboManage()->Add(std::make_unique<player::combo::data::ComboSource>());
    const console::board::cell::Point point(cell->x, cell->y);
    board->AddIgnoreFilipPoint(point);
    // The cell takes the unit along with its slot number and its owner's group, so the three must
    // describe the same unit.
    cell->SetUnit(unit, static_cast<uint32_t>(unit->GetSlotNumber()),
                  static_cast<int32_t>(practiceOwner->GetNumberOfGroup()));
    // From here on IsOpponentDisc is false for this owner, so a second run on the cell fails.
    board->SetState(point, practiceOwner->GetState());
    return true;
}

} // namespace reversi::battle::compute::skill::action::cell
