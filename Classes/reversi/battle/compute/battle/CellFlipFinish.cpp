/*
 * Turns the combo count of a move into recorded attacks. For a human, the placed unit's sweeps run
 * first and their number is taken off the count, which leaves the single attacks. The joining
 * units then go through the same two calls, but under the Unison attack mode that changes how
 * CalculationUnisonDamage treats the damage. Everything lands in one result, and the guts handling
 * closes the move after the last attack.
 */
#include "reversi/battle/compute/battle/CellFlipFinish.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/combo/Manage.h"

#include <algorithm>

namespace reversi::battle::compute::battle {

namespace {
using EffectData = effect::data::master::EffectData;
using effect::Manage;
} // namespace

void CellFlipFinish::Exec() {
    ResultBattleFinish* record = GetResult();
    record->point = practicePlayer->GetSelectPoint();
    const unsigned comboCount = practicePlayer->GetComboManage()->GetCount();
    const board::Cell* square = board->GetBattleCell(record->point);
    Unit* placed = square ? square->GetUnit() : nullptr;
    record->unit = placed;

    if (placed && practicePlayer->IsCom()) {
        ExecIndividualAttackCom(placed, placed, comboCount, record);
    } else if (placed) {
        const unsigned unisonCount = GetUnisonUnitCount(placed, record->point, board);
        const unsigned sweeps = ExecWholeAttack(placed, placed, record->point, comboCount, unisonCount, record, 1.0);
        // With six combos, the fifth and sixth are sweeps, so 6 - 2 = 4 single attacks remain.
        ExecIndividualAttack(placed, placed, record->point, comboCount - sweeps, unisonCount, record, 1.0);
        ExecUnisonAttack(placed, comboCount);
    }
    FinishGuts(record->gutsPlayers);
}

unsigned CellFlipFinish::ExecIndividualAttackCom(const Unit* partner, Unit* attacker, unsigned comboCount,
                                                 ResultComboBattle* record) {
    Object* owner = attacker->GetOwner();
    Object* target = SelectTargetPlayer(owner->GetTargetNumberOfGroup(), aliveTargets);
    // With no target to select nothing is recorded, yet the count is returned all the same.
    if (!target) return comboCount;
    CheckGutsAction(target);
    // No unison, no barrier and no multiplier; the position is no square, so no corner either.
    RecordSingleAttack(attacker, target, CalculationDamage(partner, attacker, target, board, comboCount, Point()),
                       record);
    return comboCount;
}

unsigned CellFlipFinish::UnisonAttackCount(const Unit& joining, const Unit& placed, unsigned comboCount) {
    const Manage::SourceList modifiers = MatchTriggerList(
        joining.GetEffectManage()->GetListByEffectType(EffectData::UnisonAttackCountModifier, false), placed);
    const int64_t fixed = Manage::CalculationValueReference(modifiers, EffectData::ValueFixed).GetFixedValue();
    const float relative = Manage::CalculationValueReference(modifiers, EffectData::ValueRelative).GetRelativelyValue();
    // The fixed part is added before the factor, and the product is truncated: 3 combos with +1
    // and x1.5 make 6 attacks. 3 combos at x0.2 truncate to 0 and are raised to 1.
    const auto attacks = static_cast<unsigned>(
        static_cast<int64_t>(static_cast<float>(static_cast<int64_t>(comboCount) + fixed) * relative));
    return attacks == 0 ? 1 : attacks;
}

bool CellFlipFinish::ExecUnisonAttack(Unit* placed, unsigned comboCount) {
    if (practicePlayer->IsCom()) return false;
    ResultBattleFinish* record = GetResult();
    const std::vector<UnisonUnit> candidates = GetUnisonUnitList(board, record->point, E_Unison_Pickup_Mode::LastMove);
    // Nothing here sets the mode back, so the placed unit's own attacks must be finished before
    // this call.
    SetAttackMode(E_Attack_Mode::Unison);
    std::vector<const Unit*> attacked;
    for (const UnisonUnit& candidate : candidates) {
        Unit* joining = candidate.unit;
        // A unit can be listed at more than one square. It attacks once, from the first square
        // listed, and that square also decides its line count and corner bonus.
        if (joining == placed || std::find(attacked.begin(), attacked.end(), joining) != attacked.end()) continue;
        const unsigned lines = GetUnisonUnitCount(joining, candidate.point, board);
        // Each joining unit starts from the full combo count; the combos are not divided among the
        // units.
        const unsigned attacks = UnisonAttackCount(*joining, *placed, comboCount);
        const unsigned sweeps = ExecWholeAttack(placed, joining, candidate.point, attacks, lines, record, 1.0);
        ExecIndividualAttack(placed, joining, candidate.point, attacks - sweeps, lines, record, 1.0);
        record->unisonList.push_back(candidate);
        attacked.push_back(joining);
    }
    return true;
}

} // namespace reversi::battle::compute::battle
