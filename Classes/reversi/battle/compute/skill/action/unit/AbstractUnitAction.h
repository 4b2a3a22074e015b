#pragma once
// What the actions on participants share: the target as a participant, the practice owner, the fixed and the
// relative value of the executed source, and the entries they append.
#include "reversi/battle/compute/skill/action/AbstractAction.h"
#include "reversi/battle/compute/skill/action/ResultAction.h"

#include <memory>
#include <optional>

namespace reversi::battle::player {
class Object;
}

namespace reversi::battle::compute::skill::action::unit {

class AbstractUnitAction : public AbstractAction {
public:
    // `needsUnit`: the action fails at Init without a practice unit.
    AbstractUnitAction(ResultBattle* parent, bool needsUnit) : AbstractAction(parent), unitNeeded(needsUnit) {}
    bool Init(AbstractOwner* target, player::Unit* practiceUnit, board::Board* played) override;

protected:
    // The target as a participant; null for a unit or a cell.
    player::Object* TargetPlayer() const;
    // The participant owning the practice unit; null without one.
    player::Object* PracticeOwner() const;
    // The source's own fixed value (value reference 1), and its relative value when it has one.
    static int64_t FixedValue(const EffectSource* source);
    static std::optional<float> RelativeValue(const EffectSource* source);
    // Appends an entry for the owner; null when the compute keeps no skill result.
    ResultDamage* AppendEntry(const EffectSource* source, AbstractOwner* target) const;
    // The hit on the pool; a hit that kills books the defeat for the practice owner.
    void Hit(player::Object* target, uint32_t damage) const;

private:
    bool unitNeeded;
};

} // namespace reversi::battle::compute::skill::action::unit
