#pragma once
// The attacks after a move: the placed unit's whole sweeps and single attacks, then those of every unit that
// joined in unison.
#include "reversi/battle/compute/battle/ResultComboBattle.h"
#include "reversi/battle/compute/battle/UnisonUnit.h"

#include <cstdint>
#include <map>
#include <vector>

namespace reversi::battle::compute::battle {

class ResultBattleFinish : public ResultComboBattle {
public:
    using Point = console::board::cell::Point;

    // The damage each player took, reflected hits included under the attacker's owner. Read by the views only.
    std::map<Object*, uint32_t> GetDamageForPlayerMap() const;
    // Every player that took an entry, each once, in the order first hit.
    std::vector<Object*> GetImpingePlayerList() const;

    Unit* unit = nullptr; // not owned: the unit on the placed square
    Point point;
    // In the order they attacked.
    std::vector<UnisonUnit> unisonList;
};

} // namespace reversi::battle::compute::battle
