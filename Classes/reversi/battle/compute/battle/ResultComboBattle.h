#pragma once
// The attacks of one run, in the order they were performed, with the run's totals and the players the guts
// rule revived.
#include "reversi/battle/compute/ResultData.h"
#include "reversi/battle/compute/battle/ResultCombo.h"

#include <cstdint>
#include <vector>

namespace reversi::battle::compute::battle {

class ResultComboBattle : public ResultData {
public:
    using Unit = player::Unit;

    // The attacks of that unit, in order.
    std::vector<ResultCombo> GetComboList(const Unit* attacker) const;

    std::vector<ResultCombo> comboList;
    // Reflections excluded.
    uint32_t totalDamage = 0;
    uint32_t totalReflectionDamage = 0;
    std::vector<Object*> gutsPlayers; // not owned
};

} // namespace reversi::battle::compute::battle
