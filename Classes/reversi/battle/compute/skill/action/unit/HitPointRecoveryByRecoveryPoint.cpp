/*
 * Healing that can run without a practice unit; only the share of the recovery needs one.
 */
#include "reversi/battle/compute/skill/action/unit/HitPointRecoveryByRecoveryPoint.h"

#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::battle::compute::skill::action::unit {

bool HitPointRecoveryByRecoveryPoint::Exec(const EffectSource* source, bool real) {
    player::Object* target = TargetPlayer();
    if (!target || target->IsDied()) return false;
    if (!real) return true;
    const int64_t fixed = FixedValue(source);
    auto amount = static_cast<int32_t>(fixed);
    const auto share = RelativeValue(source);
    // If the share or the unit is missing, the fixed part alone remains. With fixed 100, recovery
    // 250 and share 0.5 the amount is 225.
    if (share && unit)
        amount =
            static_cast<int32_t>(static_cast<float>(fixed) + static_cast<float>(unit->GetBasicRecovery()) * *share);
    // The entry shows the computed amount, which is not compared with the hit points the target
    // lacks.
    if (ResultDamage* entry = AppendEntry(source, target)) entry->recovery = amount;
    target->AddHp(amount, false);
    return true;
}

} // namespace reversi::battle::compute::skill::action::unit
