#pragma once
// The battle is won when the enemy side's group is wiped out.
#include "reversi/quest/rule/Rule.h"

namespace reversi::quest::rule::battle {

class WinHitPoint : public Rule {
public:
    WinHitPoint() : Rule(E_Rule_Id::WinHitPoint) {}
    bool HasViolation() const override;
};

} // namespace reversi::quest::rule::battle
