#pragma once
// One condition an enemy's icons show: its kind (1 to 4, from the effect types 1, 2, 1014 and 12), the
// turns it has left and the effect type it came from.
#include <cstdint>

namespace reversi::scene::battle::parts {

struct ConditionData {
    uint32_t conditionType = 0;
    uint32_t turnCount = 0;
    uint32_t effectType = 0;

    bool operator==(const ConditionData&) const = default;
};

namespace enemy {
// A condition whose turns have run out shows no icon.
inline bool isConditionTurnNumExpired(const ConditionData& data) { return data.turnCount == 0; }
} // namespace enemy

} // namespace reversi::scene::battle::parts
