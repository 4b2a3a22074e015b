#pragma once
// The result of a turn's start; the turn change itself leaves nothing to show.
#include "reversi/battle/compute/ResultData.h"

namespace reversi::battle::compute::turn {

class ResultTurnChange : public ResultData {};

} // namespace reversi::battle::compute::turn
