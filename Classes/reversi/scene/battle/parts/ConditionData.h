#pragma once
// One lasting buff shown by the condition icons: its icon number, the turns it has left and its effect type.
#include <cstdint>

namespace reversi::scene::battle::parts {

struct ConditionData {
    uint32_t conditionType = 0;
    uint32_t turns = 0;
    uint32_t effectType = 0;
};

inline bool isConditionTurnNumExpired(const ConditionData& data) { return data.turns == 0; }

} // namespace reversi::scene::battle::parts
