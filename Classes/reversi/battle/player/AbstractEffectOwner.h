#pragma once
// An effect owner whose values effects raise or lower: a participant boosts the sums of its deck, a unit its
// own basic values.
#include "reversi/battle/effect/AbstractOwner.h"

#include <cstdint>

namespace reversi::battle::player {

class AbstractEffectOwner : public effect::AbstractOwner {
public:
    using effect::AbstractOwner::AbstractOwner;

    // trunc((base + fixed) x relative) over the hit-point-up effects; may be negative.
    int64_t CalculationBoostHitPoint(int64_t base) const;
    // Raised by attack-up effects, then lowered by attack-down ones; never below 0.
    int64_t CalculationBoostAttack(int64_t base) const;
    // Raised by defence-up effects, then lowered by defence-down ones; never below 0.
    int64_t CalculationBoostDefense(int64_t base) const;
    // Raised by recovery-up effects; never below 0.
    int64_t CalculationBoostRecovery(int64_t base) const;

private:
    // trunc((base + fixed) x relative) over the live effects of that type, the product in single precision.
    int64_t Raise(int64_t base, uint32_t effectType) const;
    // trunc((base - fixed) x relative) over the live effects of that type.
    int64_t Lower(int64_t base, uint32_t effectType) const;
};

} // namespace reversi::battle::player
