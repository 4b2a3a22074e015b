/*
 * Passes the fixed value straight to Deal, without the element, received or defence steps.
 */
#include "reversi/battle/compute/skill/action/unit/FixDirectDamage.h"

#include "reversi/battle/player/Object.h"

#include <algorithm>

namespace reversi::battle::compute::skill::action::unit {

bool FixDirectDamage::Exec(const EffectSource* source, bool real) {
    player::Object* target = TargetPlayer();
    if (!target) return false;
    if (!real) return true;
    // A negative value is raised to 0 first; cast directly, it would become a huge unsigned
    // damage.
    Deal(source, target, static_cast<uint32_t>(std::max<int64_t>(FixedValue(source), 0)));
    return true;
}

} // namespace reversi::battle::compute::skill::action::unit
