/*
 * Picks one unit's attacks out of the run, returned as copies in their recorded order; a unit
 * without attacks gives an empty list.
 */
#include "reversi/battle/compute/battle/ResultComboBattle.h"

namespace reversi::battle::compute::battle {

std::vector<ResultCombo> ResultComboBattle::GetComboList(const Unit* attacker) const {
    std::vector<ResultCombo> attacks;
    for (const ResultCombo& combo : comboList)
        if (combo.unit == attacker) attacks.push_back(combo);
    return attacks;
}

} // namespace reversi::battle::compute::battle
