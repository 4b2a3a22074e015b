/*
 * Turns the practice unit's attack into damage, with the defence taken off before any scaling, so
 * a favourable element multiplies only what gets past the defence.
 */
#include "reversi/battle/compute/skill/action/unit/AttackPercentageDamage.h"

#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::battle::compute::skill::action::unit {

bool AttackPercentageDamage::Exec(const EffectSource* source, bool real) {
    player::Object* target = TargetPlayer();
    if (!target) return false;
    if (!real) return true;
    // The unit is used without a check: the constructor demands one, so Exec must not follow a
    // failed Init.
    const float base = static_cast<float>(unit->GetBasicAttack() + FixedValue(source));
    auto damage = static_cast<uint32_t>(base * RelativeValue(source).value_or(1.0F));
    // The defence comes before the element step here.
    const int64_t defended = static_cast<int64_t>(damage) - target->GetDefense();
    // Signed 64-bit arithmetic keeps a high defence from wrapping: 900 against 1000 gives -100,
    // which becomes 1.
    damage = defended > 0 ? static_cast<uint32_t>(defended) : 1U;
    damage = ElementAndReceived(source, target, damage);
    Deal(source, target, damage);
    return true;
}

} // namespace reversi::battle::compute::skill::action::unit
