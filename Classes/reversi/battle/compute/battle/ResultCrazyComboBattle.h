#pragma once
// The attacks of one unit in the beat mode: its owner is the practice player, and there is no target player.
#include "reversi/battle/compute/battle/ResultComboBattle.h"

namespace reversi::battle::compute::battle {

class ResultCrazyComboBattle : public ResultComboBattle {};

} // namespace reversi::battle::compute::battle
