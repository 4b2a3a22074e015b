#pragma once
// The stage's limit on sheet changes.
#include "reversi/quest/rule/Rule.h"

namespace reversi::quest::rule::board {

class SheetChange : public LimitRule {
public:
    SheetChange() : LimitRule(E_Rule_Id::BoardSheetChange) {}
    bool HasViolation() const override;
};

} // namespace reversi::quest::rule::board
