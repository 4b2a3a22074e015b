#pragma once
// A restriction on what a human participant may do, for a term; the tutorial limits where a unit piece may go.
#include <cstdint>

namespace reversi::battle::player {

enum class E_Constraint_Behavior_Type : uint32_t { PutUnitPiece = 1 };
enum class E_Constraint_Behavior_Term_Type : uint32_t { Turn = 2 };
// Kept with the behaviour; nothing reads it.
enum class E_Constraint_Behavior_Dissolution_Type : uint32_t { None = 0 };

class BaseConstraintBehavior {
public:
    BaseConstraintBehavior(E_Constraint_Behavior_Type type, E_Constraint_Behavior_Term_Type term, uint32_t turns,
                           E_Constraint_Behavior_Dissolution_Type dissolution, uint32_t startTurn)
        : constraintBehaviorType(type), termType(term), termValue(turns), startTermValue(startTurn),
          dissolutionType(dissolution) {}
    virtual ~BaseConstraintBehavior() = default;

    E_Constraint_Behavior_Type GetConstraintBehaviorType() const { return constraintBehaviorType; }
    void SetConstraintBehaviorType(E_Constraint_Behavior_Type type) { constraintBehaviorType = type; }
    E_Constraint_Behavior_Term_Type GetConstraintBehaviorTermType() const { return termType; }
    void SetConstraintBehaviorTermType(E_Constraint_Behavior_Term_Type type) { termType = type; }
    // The number of turns the behaviour lasts.
    uint32_t GetConstraintBehaviorTermValue() const { return termValue; }
    void SetConstraintBehaviorTermValue(uint32_t value) { termValue = value; }
    // The turn it started.
    uint32_t GetConstraintBehaviorStartTermValue() const { return startTermValue; }
    void SetConstraintBehaviorStartTermValue(uint32_t value) { startTermValue = value; }
    E_Constraint_Behavior_Dissolution_Type GetConstraintBehaviorDissolutionType() const { return dissolutionType; }
    void SetConstraintBehaviorDissolutionType(E_Constraint_Behavior_Dissolution_Type type) { dissolutionType = type; }

    // A behaviour counted in turns ends after the call for its last turn.
    bool HasEndedAt(uint32_t turn) const {
        return termType == E_Constraint_Behavior_Term_Type::Turn &&
               static_cast<int64_t>(turn) - startTermValue == static_cast<int64_t>(termValue) - 1;
    }

private:
    E_Constraint_Behavior_Type constraintBehaviorType;
    E_Constraint_Behavior_Term_Type termType;
    uint32_t termValue;
    uint32_t startTermValue;
    E_Constraint_Behavior_Dissolution_Type dissolutionType;
};

} // namespace reversi::battle::player
