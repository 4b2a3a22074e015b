/*
 * Maps positions 1 to 3 to the skill's numbered columns and resolves their effects through
 * BattleEffectSource.
 */
#include "reversi/unit/MasterSkill.h"

#include "reversi/unit/BattleEffectSource.h"

namespace reversi::unit {

unsigned MasterSkill::GetEffectId(int n) const {
    switch (n) {
    case 1: return getMUnitBattleEffectId1();
    case 2: return getMUnitBattleEffectId2();
    case 3: return getMUnitBattleEffectId3();
    default: return 0;
    }
}

unsigned MasterSkill::GetEffectSuccessRate(int n) const {
    switch (n) {
    case 1: return getEffectSuccessRate1();
    case 2: return getEffectSuccessRate2();
    case 3: return getEffectSuccessRate3();
    default: return 0;
    }
}

// A position outside 1 to 3 yields id 0 and so ends in null as well, without a lookup.
const lib::orm::MUnitBattleEffect* MasterSkill::GetBattleUnitEffect(int n) const {
    const unsigned id = GetEffectId(n);
    return id == 0 ? nullptr : BattleEffectSource::Find(id);
}

// Nulls keep their place, so index i belongs to position i + 1: ids 5, 0, 9 give effect 5, null,
// effect 9, and index 2 goes with GetEffectSuccessRate(3).
std::array<const lib::orm::MUnitBattleEffect*, MasterSkill::EFFECT_COUNT> MasterSkill::GetBattleUnitEffectList() const {
    return {GetBattleUnitEffect(1), GetBattleUnitEffect(2), GetBattleUnitEffect(3)};
}

} // namespace reversi::unit
