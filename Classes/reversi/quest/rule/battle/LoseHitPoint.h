#pragma once
// The battle is lost when the player's side's group is wiped out.
#include "reversi/quest/rule/Rule.h"

namespace reversi::quest::rule::battle {

class LoseHitPoint : public Rule {
public:
    LoseHitPoint() : Rule(E_Rule_Id::LoseHitPoint) {}
    bool HasViolation() const override;
};

} // namespace reversi::quest::rule::battle
