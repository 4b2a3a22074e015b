/*
 * Fills the result from the last entry of the board's move log, so the move must be on the board
 * and logged before Exec runs. The placed square, its unit and the unison units are stored first;
 * then each logged square runs its damage floors before its barriers are noted. Both helpers
 * append to the same log, whose order is therefore the order of events. Barriers are only read
 * here, whereas a floor is really executed, through a compute of its own.
 */
#include "reversi/battle/compute/battle/CellFlipDuring.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/compute/gimmick/Invocation.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

#include <algorithm>

namespace reversi::battle::compute::battle {

namespace {
using EffectData = effect::data::master::EffectData;
using GimmickSource = reversi::battle::gimmick::data::GimmickSource;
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
    // Without a logged move the result still carries the point, the unit and the unison list, with
    // an empty log.
    if (moves.empty()) return;
    // The placed square first, then every flipped square in flip order.
    for (const console::board::cell::Cell& square : moves.back()) {
        if (!practicePlayer->IsCom()) RunDamageFloors(square, placedPoint, placed, *record);
        LogBarriers(square, placed, *record);
    }
}

void CellFlipDuring::RunDamageFloors(const Point& square, const Point& placedPoint, Unit* placed,
                                     ResultBattleDuring& record) {
    // The floor under the placed disc does not go off; barriers on that square are still logged,
    // since LogBarriers has no such test.
    if (square == placedPoint) return;
    const board::Cell* cell = board->GetBattleCell(square);
    if (!cell) return;
    using Layer = reversi::battle::gimmick::E_Gimmick_Layer;
    for (const Layer layer : {Layer::Lower, Layer::Upper}) {
        GimmickSource* floor = cell->GetGimmickByLayer(layer);
        if (!floor || floor->GetGimmickType() != reversi::battle::gimmick::GimmickDamageFloor) continue;
        auto input = std::make_unique<compute::gimmick::Invocation::Option>();
        input->gimmick = floor;
        // The floor acts with the placed unit, not with the unit on the flipped square.
        input->unit = placed;
        compute::gimmick::Invocation invocation;
        invocation.SetTutorial(IsTutorial());
        // Init takes over the option, so a new one is built for each floor. A failed Init skips
        // this layer only, and the upper one still gets its turn.
        if (!invocation.Init(board, practicePlayer, targetPlayer, std::move(input))) continue;
        invocation.Exec();
        const auto* done =
            dynamic_cast<const compute::gimmick::action::DamageFloor::ResultAction*>(invocation.GetResult());
        // A result of another type gives null, and then the floor has run without leaving an
        // entry.
        if (done) record.log.push_back(std::make_unique<ResultDuringGimmick>(square, *done));
    }
}

void CellFlipDuring::LogBarriers(const Point& square, const Unit* placed, ResultBattleDuring& record) const {
    const board::Cell* cell = board->GetBattleCell(square);
    if (!cell) return;
    const auto barriers = cell->GetEffectManage()->GetListByEffectType(EffectData::Barrier, false);
    // One opposing barrier is enough: a square with three of them still gets a single entry.
    const bool opposing = std::any_of(barriers.begin(), barriers.end(), [this](const EffectSource* barrier) {
        return barrier->GetOccurrenceState() != practicePlayer->GetState();
    });
    if (!opposing) return;
    // With no unit on the placed square the barrier counts as not pierced.
    const bool pierced = placed && placed->GetEffectManage()->HasEffectConfirm(kBarrierPiercingEffect);
    record.log.push_back(std::make_unique<ResultDuringSkill>(square, EffectData::Barrier, pierced));
}

} // namespace reversi::battle::compute::battle
