#pragma once
// A leader skill's master record.
#include "lib/orm/MUnitLeaderskill.h"

namespace reversi::unit {

class MasterLeaderSkill : public lib::orm::MUnitLeaderskill {
public:
    using lib::orm::MUnitLeaderskill::MUnitLeaderskill;
};

} // namespace reversi::unit
