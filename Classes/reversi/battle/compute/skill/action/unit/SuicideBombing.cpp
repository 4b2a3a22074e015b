/*
 * Trades the practice owner's hit points for a fixed damage that skips the element, received and
 * defence steps. It writes two entries, one for each side.
 */
#include "reversi/battle/compute/skill/action/unit/SuicideBombing.h"

#include "reversi/battle/player/Object.h"

#include <algorithm>

namespace reversi::battle::compute::skill::action::unit {

namespace {
constexpr int32_t kLeftHitPoints = 1;
}

bool SuicideBombing::Exec(const EffectSource* source, bool real) {
    player::Object* target = TargetPlayer();
    player::Object* practiceOwner = PracticeOwner();
    if (!target || !practiceOwner) return false;
    if (!real) return true;
    const auto damage = static_cast<uint32_t>(std::max<int64_t>(FixedValue(source), 0));
    if (ResultDamage* entry = AppendEntry(source, target)) entry->value = static_cast<int32_t>(damage);
    // The owner's loss has to be read before SetHp overwrites it: from 350 hit points the entry
    // shows 349.
    if (ResultDamage* entry = AppendEntry(source, practiceOwner))
        entry->value = practiceOwner->GetHp(false) - kLeftHitPoints;
    Hit(target, damage);
    // The owner's hit points are set directly rather than through Hit, so no defeat is booked for
    // them.
    practiceOwner->SetHp(kLeftHitPoints, false);
    return true;
}

} // namespace reversi::battle::compute::skill::action::unit
