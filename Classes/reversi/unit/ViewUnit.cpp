/*
 * Looks up abilities by slot.
 */
#include "reversi/unit/ViewUnit.h"

namespace reversi::unit {

const MasterAbility* ViewUnit::getMasterAbility(unsigned slot) const {
    // Uses find because operator[] would insert an entry and cannot be called in a const method.
    const auto found = abilities_.find(slot);
    return found == abilities_.end() ? nullptr : found->second;
}

unsigned ViewUnit::getMUnitAbilityId(unsigned slot) const {
    const MasterAbility* ability = getMasterAbility(slot);
    return ability ? ability->getMUnitAbilityId() : 0;
}

} // namespace reversi::unit
