/*
 * Picks a heal amount from the gimmick's reference type, stores it in the result, then applies it
 * to the practice player and lists that player as touched.
 */
#include "reversi/battle/compute/gimmick/action/RecoveryHitPoint.h"

#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"

#include <algorithm>

namespace reversi::battle::compute::gimmick::action {

void RecoveryHitPoint::Exec() {
    const auto* master = gimmick->GetMaster();
    const uint32_t reference = master ? master->getValueReferenceType() : 0;
    // Stays 0 without a master or for another reference type; the player is still listed then.
    uint32_t amount = 0;
    if (reference == ValueFixed) amount = AmountOf(0);
    // Relative means the group's own recovery here.
    if (reference == ValueRelative && practicePlayer->GetGroup())
        amount = static_cast<uint32_t>(std::max(practicePlayer->GetGroup()->GetRecovery(), 0));
    ResultAs<ResultAction>()->recovery = amount;
    // AddHp takes a signed amount, so a larger one is capped rather than wrapping negative.
    practicePlayer->AddHp(static_cast<int32_t>(std::min<uint32_t>(amount, INT32_MAX)), false);
    result->players.push_back(practicePlayer);
}

} // namespace reversi::battle::compute::gimmick::action
