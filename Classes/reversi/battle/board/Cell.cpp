/*
 * Keeps a square's unit, slot and owner in step, and tells each gimmick attached to the square
 * where it is.
 */
#include "reversi/battle/board/Cell.h"

#include "reversi/battle/gimmick/data/GimmickSource.h"

#include <utility>

namespace reversi::battle::board {

void Cell::SetUnit(player::Unit* standing, uint32_t slot, int32_t owner) {
    unit = standing;
    slotNumber = standing ? slot : 0;
    ownerIndex = standing ? owner : kNoOwner;
}

gimmick::data::GimmickSource* Cell::SetGimmickByLayer(std::unique_ptr<GimmickSource> gimmick,
                                                      const E_Gimmick_Layer& layer) {
    GimmickSource* attached = gimmick::AbstractAttachOwner::SetGimmickByLayer(std::move(gimmick), layer);
    // The unique pointer has been moved away by now, so the point is set through the returned one,
    // which may be null.
    if (attached) attached->SetAttachPoint(*this);
    return attached;
}

} // namespace reversi::battle::board
