#pragma once
// Builds the display values of a unit for the detail screens; the caller owns what it gets.
#include <memory>

#include "reversi/unit/ViewUnit.h"

namespace reversi::unit {

class ViewUnitConverterSingleton {
public:
    static ViewUnitConverterSingleton* GetInstance();

    // A master unit as a fresh unit: level 1, no experience, the skill at level 1 with its default points.
    std::unique_ptr<ViewUnit> ConvertFromMasterUnit(const MasterUnitMain& master) const;

private:
    ViewUnitConverterSingleton() = default;
};

} // namespace reversi::unit
