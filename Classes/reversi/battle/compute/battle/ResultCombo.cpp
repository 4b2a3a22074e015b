/*
 * Filters the hits of one attack by player, compared by pointer; a player who took none gets 0 or
 * an empty list.
 */
#include "reversi/battle/compute/battle/ResultCombo.h"

namespace reversi::battle::compute::battle {

uint32_t ResultCombo::GetTotalDamage(const Object* player) const {
    uint32_t total = 0;
    for (const ResultDamage& entry : damageList)
        if (entry.player == player) total += entry.damage;
    return total;
}

// Returns copies in hit order, so changing them leaves the combo untouched.
std::vector<ResultDamage> ResultCombo::GetDamageDataList(const Object* player) const {
    std::vector<ResultDamage> entries;
    for (const ResultDamage& entry : damageList)
        if (entry.player == player) entries.push_back(entry);
    return entries;
}

} // namespace reversi::battle::compute::battle
