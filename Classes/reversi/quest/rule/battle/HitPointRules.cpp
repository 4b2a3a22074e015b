/*
 * Decides winning by the enemy side's annihilation and losing by the player's; until answers and
 * that side are set, neither is violated.
 */
#include "reversi/quest/rule/battle/LoseHitPoint.h"
#include "reversi/quest/rule/battle/WinHitPoint.h"

namespace reversi::quest::rule::battle {

bool WinHitPoint::HasViolation() const {
    return questions_ != nullptr && second_ != nullptr && questions_->HasAnnihilation(*second_);
}

bool LoseHitPoint::HasViolation() const {
    return questions_ != nullptr && first_ != nullptr && questions_->HasAnnihilation(*first_);
}

} // namespace reversi::quest::rule::battle
