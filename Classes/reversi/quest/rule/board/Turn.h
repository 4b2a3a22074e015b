#pragma once
// The stage's turn limit: both sides' turns together make one.
#include "reversi/quest/rule/Rule.h"

namespace reversi::quest::rule::board {

class Turn : public LimitRule {
public:
    Turn() : LimitRule(E_Rule_Id::BoardTurn) {}
    bool HasViolation() const override;
};

} // namespace reversi::quest::rule::board
