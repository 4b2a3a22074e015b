#pragma once
// An ability's master record, held by the ability cache once its battle effects could be loaded.
#include <string>
#include <vector>

#include "lib/orm/MUnitAbility.h"

namespace reversi::unit {

class MasterAbility : public lib::orm::MUnitAbility {
public:
    using lib::orm::MUnitAbility::MUnitAbility;

    std::string GetAbilityIconImagePath() const;
    // The non-zero effect ids of the three effect columns, in column order.
    std::vector<unsigned> GetEffectIdList() const;
    // Loads every effect of the ability into the battle-effect cache; false at the first that fails.
    bool Prepare() const;
};

} // namespace reversi::unit
