#include "reversi/battle/compute/skill/action/unit/Debuffer.h"

#include "reversi/battle/effect/Manage.h"

namespace reversi::battle::compute::skill::action::unit {

bool Debuffer::Exec(const EffectSource* source, bool real) {
    if (!owner) return false;
    if (!real) return true;
    ResultDamage* entry = AppendEntry(source, owner);
    effect::Manage* effects = owner->GetEffectManage();
    if (effects->HasDisabledAbnormalState()) {
        // The source is gone after this: the caller must not touch it again.
        effects->RemoveBySource(source);
        if (entry) entry->resisted = 1;
    }
    return true;
}

} // namespace reversi::battle::compute::skill::action::unit
