/*
 * Runs the fixed value through the shared steps first, so the defence counts in full against the
 * scaled damage, unlike in AttackPercentageDamage.
 */
#include "reversi/battle/compute/skill/action/unit/DirectDamage.h"

#include "reversi/battle/player/Object.h"

namespace reversi::battle::compute::skill::action::unit {

bool DirectDamage::Exec(const EffectSource* source, bool real) {
    player::Object* target = TargetPlayer();
    if (!target) return false;
    if (!real) return true;
    auto damage = ElementAndReceived(source, target, static_cast<uint32_t>(FixedValue(source)));
    // The defence comes last here.
    const int64_t defended = static_cast<int64_t>(damage) - target->GetDefense();
    // The floor of 1 comes last, so Deal receives at least 1: 300 against a defence of 320 still
    // deals 1.
    damage = defended > 0 ? static_cast<uint32_t>(defended) : 1U;
    Deal(source, target, damage);
    return true;
}

} // namespace reversi::battle::compute::skill::action::unit
