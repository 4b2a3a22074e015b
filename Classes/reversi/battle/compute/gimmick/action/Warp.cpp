/*
 * Exec looks up the destination, fills the result and links the two warps before it asks about
 * immunity, and only then lets Travel change the board. The result therefore names both ends and
 * the unit even when an immune unit stays put.
 */
#include "reversi/battle/compute/gimmick/action/Warp.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/board/Cell.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/Warp.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::battle::compute::gimmick::action {

using WarpGimmick = reversi::battle::gimmick::data::Warp;
using console::board::cell::Cell;

WarpGimmick* Warp::FindDestination() const {
    for (GimmickSource* other :
         reversi::battle::gimmick::data::ControllerSingleton::GetInstance()->GetListByGimmickType(
             reversi::battle::gimmick::GimmickWarp)) {
        auto* warp = dynamic_cast<WarpGimmick*>(other);
        // The gimmick is itself in the list of warps, so it has to be left out or a disc could
        // warp onto its own square.
        if (warp && other != gimmick && !other->HasDied()) return warp;
    }
    return nullptr;
}

void Warp::Exec() {
    auto* done = ResultAs<ResultAction>();
    done->from = gimmick->GetAttachPoint();
    WarpGimmick* destination = FindDestination();
    if (destination && board) {
        done->to = destination->GetAttachPoint();
        done->destination = destination;
        const battle::board::Cell* from = board->GetBattleCell(done->from);
        done->unit = from ? from->GetUnit() : nullptr;
        if (auto* self = dynamic_cast<WarpGimmick*>(gimmick)) {
            self->SetToGimmickSource(destination);
            self->SetWarpUnit(done->unit);
        }
        destination->SetWarpUnit(done->unit);
    }
    // Without another warp the disc stays where it is.
    if (Blocks(ImmunityWarp) || !done->destination) return;
    // A set destination also means that board is not null, which Travel relies on. Blocks comes
    // first in the test above, so immunity is asked about even without a destination.
    Travel(done->from, done->to);
}

void Warp::Travel(const Point& fromPoint, const Point& toPoint) {
    battle::board::Cell* from = board->GetBattleCell(fromPoint);
    battle::board::Cell* to = board->GetBattleCell(toPoint);
    // Squares of the wall ring are never played, shown or saved.
    if (!from || !to || to->state == Cell::Wall || from->state == Cell::Wall) return;
    // Unit, slot, owner index and colour are all read before the source square is cleared, because
    // the destination is filled from them afterwards.
    player::Unit* travelling = from->GetUnit();
    const uint32_t slot = from->GetSlotNumber();
    const int32_t ownerIndex = from->GetOwnerIndex();
    // Without a unit or an owner the disc keeps the colour of the square it leaves.
    const Cell::E_State colour =
        travelling && travelling->GetOwner() ? travelling->GetOwner()->GetState() : from->state;
    from->SetUnit(nullptr, 0, -1);
    board->SetState(fromPoint, Cell::Empty);
    to->SetUnit(travelling, slot, ownerIndex);
    board->SetState(toPoint, colour);
    // The winner, the search and the conditions read the kept counts.
    board->GetCountCell(Cell::Empty, true);
}

} // namespace reversi::battle::compute::gimmick::action
