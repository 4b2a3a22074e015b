/*
 * Heals the alive members of the practice player's group and records each amount. A com player or
 * one without a group leaves the result empty.
 */
#include "reversi/battle/compute/floor/FloorChange.h"

#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"

#include <vector>

namespace reversi::battle::compute::floor {

namespace {
constexpr float kCellsPerRecovery = 10.0F;
} // namespace

void FloorChange::Exec() {
    if (practicePlayer->IsCom()) return;
    const player::Group* group = practicePlayer->GetGroup();
    if (!group) return;
    ResultData* record = GetResult();
    const std::vector<Object*> members = group->GetAliveQueueList();
    for (Object* member : members) record->recoveryMap[member] = 0;
    for (Object* member : members) {
        // 7 squares and a recovery of 15 give 0.7 x 15 = 10.5, cut to 10 below.
        const float share = static_cast<float>(member->GetCumulationCellCount()) / kCellsPerRecovery *
                            static_cast<float>(member->GetRecovery());
        const auto recovery = static_cast<uint32_t>(static_cast<int64_t>(share));
        member->AddHp(static_cast<int32_t>(recovery), false);
        // The computed amount is recorded; it is not read back from the hit points.
        record->recoveryMap[member] += recovery;
        record->totalRecovery += recovery;
    }
}

} // namespace reversi::battle::compute::floor
