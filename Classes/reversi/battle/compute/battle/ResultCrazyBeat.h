#pragma once
// The attacks at the end of the beat mode: the group's combos dealt out to its units, and each unit's attacks.
#include "reversi/battle/compute/ResultData.h"
#include "reversi/battle/compute/battle/ResultCrazyComboBattle.h"

#include <cstdint>
#include <map>
#include <vector>

namespace reversi::battle::compute::battle {

class ResultCrazyBeat : public ResultData {
public:
    using Unit = player::Unit;

    // Gives the unit one more attack; a unit new to the dealing joins the participant order.
    void DealAttack(Unit* unit);
    // Every participating unit, each once, in the order it first received an attack.
    const std::vector<Unit*>& GetParticipateUnitList() const { return participants; }
    // The damage each player took over all the units' attacks. Read by the views only.
    std::map<Object*, uint32_t> GetDamageTargetPlayerMap() const;

    // One per participating unit, in participant order.
    std::vector<ResultCrazyComboBattle> comboBattles;
    // At least 1.
    uint32_t totalComboCount = 0;
    std::map<Unit*, uint32_t> attackCount; // keys not owned; never iterated for the model
    std::vector<Object*> gutsPlayers;      // not owned

private:
    std::vector<Unit*> participants; // not owned
};

} // namespace reversi::battle::compute::battle
