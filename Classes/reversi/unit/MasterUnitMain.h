#pragma once
// A unit's master record joined with its abilities (owned by the ability cache) by slot.
#include <map>
#include <string>

#include "lib/orm/MUnitMain.h"
#include "reversi/unit/MasterAbility.h"

namespace reversi::unit {

// The element numbers of units, boards and effects.
enum class E_Element : unsigned { Fire = 1, Water = 2, Tree = 3, Light = 4, Dark = 5 };

// Races; the last three mark the units that only serve as material.
enum class E_Race : unsigned {
    Human = 1,
    Demihuman = 2,
    Machine = 3,
    Plant = 4,
    God = 5,
    Devil = 6,
    Dragon = 7,
    CompositionMaterial = 1000,
    EvolutionMaterial = 1001,
    SellMaterial = 1002,
};

class MasterUnitMain : public lib::orm::MUnitMain {
public:
    using lib::orm::MUnitMain::MUnitMain;

    // The race's name; the empty text for an unknown race.
    std::string GetRaceName() const;
    const MasterAbility* GetMasterAbility(unsigned slot) const;
    void SetMasterAbility(unsigned slot, const MasterAbility* ability);

private:
    std::map<unsigned, const MasterAbility*> abilities_;
};

} // namespace reversi::unit
