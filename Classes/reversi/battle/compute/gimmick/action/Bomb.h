#pragma once
// A bomb: a damage square that a unit immune to bombs defuses.
#include "reversi/battle/compute/gimmick/action/Damage.h"

namespace reversi::battle::compute::gimmick::action {

class Bomb : public Damage {
protected:
    uint32_t Blocked(uint32_t amount) override { return Blocks(ImmunityBomb) ? 0 : amount; }
};

} // namespace reversi::battle::compute::gimmick::action
