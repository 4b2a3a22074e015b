/*
 * Deals a fixed damage whose bonus depends on the practice owner's hit points, not the target's.
 * The defence is not subtracted in this action.
 */
#include "reversi/battle/compute/skill/action/unit/HitpointFewPercentageDamage.h"

#include "reversi/battle/player/Object.h"

namespace reversi::battle::compute::skill::action::unit {

bool HitpointFewPercentageDamage::Exec(const EffectSource* source, bool real) {
    player::Object* target = TargetPlayer();
    if (!target) return false;
    if (!real) return true;
    auto damage = ElementAndReceived(source, target, static_cast<uint32_t>(FixedValue(source)));
    // Integer division: the damage doubles only at full hit points.
    const player::Object* practiceOwner = PracticeOwner();
    // No owner gives a maximum of 0, which skips the division and leaves the factor at 1. With 999
    // of 1000 hit points the quotient is 0, with 1000 it is 1 and the damage doubles.
    const int32_t maximum = practiceOwner ? practiceOwner->GetMaxHp(false) : 0;
    const int32_t full = maximum > 0 ? practiceOwner->GetHp(false) / maximum : 0;
    damage *= static_cast<uint32_t>(1 + full);
    Deal(source, target, damage);
    return true;
}

} // namespace reversi::battle::compute::skill::action::unit
