#pragma once
// A skill's master record with its effects by position 1 to 3.
#include <array>

#include "lib/orm/MUnitSkill.h"

namespace lib::orm {
class MUnitBattleEffect;
}

namespace reversi::unit {

class MasterSkill : public lib::orm::MUnitSkill {
public:
    static constexpr int EFFECT_COUNT = 3;

    using lib::orm::MUnitSkill::MUnitSkill;

    // The effect id and success rate at position n (1 to 3); 0 for any other n.
    unsigned GetEffectId(int n) const;
    unsigned GetEffectSuccessRate(int n) const;
    // The battle effect at position n, none when its id is 0 or it cannot be loaded.
    const lib::orm::MUnitBattleEffect* GetBattleUnitEffect(int n) const;
    // The three positions in order, nones included.
    std::array<const lib::orm::MUnitBattleEffect*, EFFECT_COUNT> GetBattleUnitEffectList() const;
};

} // namespace reversi::unit
