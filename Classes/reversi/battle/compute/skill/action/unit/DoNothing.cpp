/*
 * Succeeds for any non-null owner, participant or not, and leaves an entry only in the real run.
 */
#include "reversi/battle/compute/skill/action/unit/DoNothing.h"

namespace reversi::battle::compute::skill::action::unit {

bool DoNothing::Exec(const EffectSource* source, bool real) {
    if (!owner) return false;
    if (real) AppendEntry(source, owner);
    return true;
}

} // namespace reversi::battle::compute::skill::action::unit
