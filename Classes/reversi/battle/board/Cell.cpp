#include "reversi/battle/board/Cell.h"

namespace reversi::battle::board {

void Cell::SetUnit(player::Unit* standing, uint32_t slot, int32_t owner) {
    unit = standing;
    slotNumber = standing ? slot : 0;
    ownerIndex = standing ? owner : kNoOwner;
}

void Cell::SetGimmickByLayer(const PlacedGimmick& placed, const E_Gimmick_Layer& layer) {
    // TODO(seam): the gimmick registry releases the gimmick this layer held and records the attach point.
    layers[Slot(layer)] = placed;
}

} // namespace reversi::battle::board
