#pragma once
// A barrier of the opponent standing on a square of the move.
#include "reversi/battle/compute/battle/ResultDuring.h"

#include <cstdint>

namespace reversi::battle::compute::battle {

class ResultDuringSkill : public ResultDuring {
public:
    ResultDuringSkill(const Point& square, uint32_t type, bool piercing)
        : ResultDuring(square), effectType(type), pierced(piercing) {}

    uint32_t effectType = 0;
    // The placed unit passes barriers unreduced.
    bool pierced = false;
};

} // namespace reversi::battle::compute::battle
