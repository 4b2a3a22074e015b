/*
 * Applies an owner's live effects to a base value. Each boost reduces the effects of one type to a
 * fixed part and a relative part, then adds or subtracts the first before multiplying by the
 * second. Nothing is cached, so a result holds only for the effects present at the call.
 */
#include "reversi/battle/player/AbstractEffectOwner.h"

#include "reversi/battle/effect/Manage.h"

#include <algorithm>

namespace reversi::battle::player {

namespace {

using effect::Manage;
using Data = Manage::EffectData;

struct Values {
    int64_t fixed = 0;
    float relative = 1.0F;
};

Values ValuesOf(const Manage& manage, uint32_t effectType) {
    const Manage::SourceList list = manage.GetListByEffectType(effectType, false);
    return {Manage::CalculationValueReference(list, Data::ValueFixed).GetFixedValue(),
            Manage::CalculationValueReference(list, Data::ValueRelative).GetRelativelyValue()};
}

int64_t Truncated(int64_t value, float relative) { return static_cast<int64_t>(static_cast<float>(value) * relative); }

} // namespace

int64_t AbstractEffectOwner::Raise(int64_t base, uint32_t effectType) const {
    const Values values = ValuesOf(*GetEffectManage(), effectType);
    return Truncated(base + values.fixed, values.relative);
}

int64_t AbstractEffectOwner::Lower(int64_t base, uint32_t effectType) const {
    const Values values = ValuesOf(*GetEffectManage(), effectType);
    return Truncated(base - values.fixed, values.relative);
}

int64_t AbstractEffectOwner::CalculationBoostHitPoint(int64_t base) const { return Raise(base, Data::HitPointUp); }

int64_t AbstractEffectOwner::CalculationBoostAttack(int64_t base) const {
    // The two steps truncate separately, and only the final result is held at 0. With base 100, a
    // rise of 10 and 1.5 gives 165; a drop of 15 and 0.5 then gives (165 - 15) x 0.5 = 75.
    return std::max<int64_t>(0, Lower(Raise(base, Data::AttackUp), Data::AttackDown));
}

int64_t AbstractEffectOwner::CalculationBoostDefense(int64_t base) const {
    return std::max<int64_t>(0, Lower(Raise(base, Data::DefenseUp), Data::DefenseDown));
}

int64_t AbstractEffectOwner::CalculationBoostRecovery(int64_t base) const {
    return std::max<int64_t>(0, Raise(base, Data::RecoveryUp));
}

} // namespace reversi::battle::player
