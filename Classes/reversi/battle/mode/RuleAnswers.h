#pragma once
// What the quest rules ask of a running battle, answered from its participants and board.
#include "reversi/quest/rule/Questions.h"

namespace reversi::battle::mode {

class RuleAnswers : public quest::rule::Questions {
public:
    bool HasAnnihilation(const player::Object& side) const override;
    uint32_t GetTurnCount(const board::Board& board) const override;
    uint32_t GetSheetChangeCount(const board::Board& board) const override;
};

} // namespace reversi::battle::mode
