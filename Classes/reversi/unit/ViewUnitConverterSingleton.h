#pragma once
// Builds the display values of a unit for the detail screens; the caller owns what it gets.
#include <memory>

#include "reversi/unit/ViewUnit.h"

namespace reversi::player::data::unit {
class UserUnit;
}

namespace reversi::unit {

class ViewUnitConverterSingleton {
public:
    static ViewUnitConverterSingleton* GetInstance();

    // A master unit as a fresh unit: level 1, no experience, the skill at level 1 with its default points.
    std::unique_ptr<ViewUnit> ConvertFromMasterUnit(const MasterUnitMain& master) const;
    // One of the player's units as it stands, with its two abilities.
    std::unique_ptr<ViewUnit> ConvertFromUserUnit(const player::data::unit::UserUnit& unit) const;

private:
    ViewUnitConverterSingleton() = default;
};

} // namespace reversi::unit
