/*
 * Works out one amount against the shared technic-point maximum, then records it and adds it to
 * the practice player alone.
 */
#include "reversi/battle/compute/gimmick/action/RecoveryTechnicPoint.h"

#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/technic/Manage.h"

namespace reversi::battle::compute::gimmick::action {

void RecoveryTechnicPoint::Exec() {
    const uint32_t amount = AmountOf(static_cast<int64_t>(player::technic::Manage::GetMaxTechnicPoint()));
    auto* done = ResultAs<ResultAction>();
    done->total += amount;
    practicePlayer->GetTechnicManage()->AddTechnicPoint(amount);
    // This is the amount asked for; AddTechnicPoint is not read back.
    done->playerAmounts.emplace_back(practicePlayer, amount);
    result->players.push_back(practicePlayer);
}

} // namespace reversi::battle::compute::gimmick::action
