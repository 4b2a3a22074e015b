/*
 * Takes the damage from the target's hit points at the time of the hit. The element step is left
 * out, though Deal still records the element relation.
 */
#include "reversi/battle/compute/skill/action/unit/HitPointPercentageDamage.h"

#include "reversi/battle/player/Object.h"

namespace reversi::battle::compute::skill::action::unit {

bool HitPointPercentageDamage::Exec(const EffectSource* source, bool real) {
    player::Object* target = TargetPlayer();
    if (!target) return false;
    if (!real) return true;
    const int32_t hitPoints = target->GetHp(false);
    auto damage = static_cast<uint32_t>(hitPoints);
    // The share is a factor and the product is cut to a whole number: 250 hit points at 0.25 give
    // 62.
    if (const auto share = RelativeValue(source))
        damage = static_cast<uint32_t>(static_cast<float>(hitPoints) * *share);
    damage = static_cast<uint32_t>(CalculationReceivedDamageBySkillElement(source, target, damage));
    Deal(source, target, damage);
    return true;
}

} // namespace reversi::battle::compute::skill::action::unit
