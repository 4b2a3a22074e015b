#pragma once
// Limits where the participant may put a unit piece.
#include "reversi/battle/player/BaseConstraintBehavior.h"

namespace reversi::battle::player {

class ConstraintBehaviorPutUnitPiece : public BaseConstraintBehavior {
public:
    ConstraintBehaviorPutUnitPiece(E_Constraint_Behavior_Term_Type term, uint32_t turns,
                                   E_Constraint_Behavior_Dissolution_Type dissolution, uint32_t startTurn)
        : BaseConstraintBehavior(E_Constraint_Behavior_Type::PutUnitPiece, term, turns, dissolution, startTurn) {}
};

} // namespace reversi::battle::player
