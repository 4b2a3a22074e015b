#include "reversi/battle/compute/battle/CellFlipDuring.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

#include <algorithm>

namespace reversi::battle::compute::battle {

namespace {
using EffectData = effect::data::master::EffectData;
} // namespace

void CellFlipDuring::Exec() {
    ResultBattleDuring* record = GetResult();
    const Point placedPoint = practicePlayer->GetSelectPoint();
    const board::Cell* placedSquare = board->GetBattleCell(placedPoint);
    Unit* placed = placedSquare ? placedSquare->GetUnit() : nullptr;
    record->unisonList = GetUnisonUnitList(board, placedPoint, E_Unison_Pickup_Mode::LastMove);
    record->point = placedPoint;
    record->unit = placed;

    const std::vector<std::list<console::board::cell::Cell>> moves = board->GetMoveLog();
    if (moves.empty()) return;
    // The placed square first, then every flipped square in flip order.
    for (const console::board::cell::Cell& square : moves.back()) {
        // TODO(seam): a human mover sets off the damage floors (gimmick type 14, layers 0 then 1) of every
        // flipped square other than the placed one here, through the gimmick invocation compute, once it lands.
        LogBarriers(square, placed, *record);
    }
}

void CellFlipDuring::LogBarriers(const Point& square, const Unit* placed, ResultBattleDuring& record) const {
    const board::Cell* cell = board->GetBattleCell(square);
    if (!cell) return;
    const auto barriers = cell->GetEffectManage()->GetListByEffectType(EffectData::Barrier, false);
    const bool opposing = std::any_of(barriers.begin(), barriers.end(), [this](const EffectSource* barrier) {
        return barrier->GetOccurrenceState() != practicePlayer->GetState();
    });
    if (!opposing) return;
    const bool pierced = placed && placed->GetEffectManage()->HasEffectConfirm(kBarrierPiercingEffect);
    record.log.push_back(std::make_unique<ResultDuringSkill>(square, EffectData::Barrier, pierced));
}

} // namespace reversi::battle::compute::battle
