/*
 * With `real` false, Exec only answers whether the blow could land; with `real` true it changes
 * the board. The colour test is static because TurnOver uses it too.
 */
#include "reversi/battle/compute/skill/action/cell/Blow.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/battle/player/combo/data/ComboSource.h"

namespace reversi::battle::compute::skill::action::cell {

// Tests by exclusion: any state besides the owner's colour, Empty and Wall counts as an opponent
// disc, so a new cell state would count as well.
bool Blow::IsOpponentDisc(int32_t state, int32_t practiceColour) {
    return state != practiceColour && state != board::Cell::Empty && state != board::Cell::Wall;
}

bool Blow::Exec(const EffectSource* source, bool real) {
    board::Cell* cell = TargetCell();
    player::Object* practiceOwner = PracticeOwner();
    if (!cell || !practiceOwner || !IsOpponentDisc(cell->state, practiceOwner->GetState())) return false;
    if (!real) return true;
    AppendCellEntry(source, std::make_unique<ResultAction>());
    practiceOwner->GetComboManage()->Add(std::make_unique<player::combo::data::ComboSource>());
    const console::board::cell::Point point(cell->x, cell->y);
    board->AddIgnoreFilipPoint(point);
    // Unit and colour are cleared by separate calls; dropping either would leave half a disc
    // behind.
    cell->SetUnit(nullptr, 0, board::Cell::kNoOwner);
    board->SetState(point, board::Cell::Empty);
    return true;
}

} // namespace reversi::battle::compute::skill::action::cell
