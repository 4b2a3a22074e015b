/*
 * Caps the amount before Blocked may cancel it, then records and applies it. The player is listed
 * even when the damage is 0.
 */
#include "reversi/battle/compute/gimmick/action/Damage.h"

#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::battle::compute::gimmick::action {

void Damage::Exec() {
    const uint32_t amount = Blocked(SparingAmount(*practicePlayer, AmountOf(unit ? unit->GetHp() : 0), true));
    ResultAs<ResultAction>()->damage = amount;
    Hurt(*practicePlayer, amount);
    result->players.push_back(practicePlayer);
}

} // namespace reversi::battle::compute::gimmick::action
