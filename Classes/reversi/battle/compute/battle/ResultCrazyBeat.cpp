/*
 * Counts the attacks dealt to each unit and sums the recorded hits per player.
 */
#include "reversi/battle/compute/battle/ResultCrazyBeat.h"

namespace reversi::battle::compute::battle {

void ResultCrazyBeat::DealAttack(Unit* unit) {
    // A missing key starts at 0, so only a unit's first attack adds it to the order.
    if (attackCount[unit]++ == 0) participants.push_back(unit);
}

std::map<ResultData::Object*, uint32_t> ResultCrazyBeat::GetDamageTargetPlayerMap() const {
    std::map<Object*, uint32_t> damage;
    for (const ResultCrazyComboBattle& battle : comboBattles)
        for (const ResultCombo& combo : battle.comboList)
            for (const ResultDamage& entry : combo.damageList) damage[entry.player] += entry.damage;
    return damage;
}

} // namespace reversi::battle::compute::battle
