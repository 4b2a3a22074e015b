#pragma once
// A damage floor set off on a flipped square while the discs of a move turn, with a copy of what it did.
#include "reversi/battle/compute/battle/ResultDuring.h"
#include "reversi/battle/compute/gimmick/action/DamageFloor.h"

namespace reversi::battle::compute::battle {

class ResultDuringGimmick : public ResultDuring {
public:
    using ActionResult = gimmick::action::DamageFloor::ResultAction;

    ResultDuringGimmick(const Point& square, const ActionResult& done) : ResultDuring(square), actionResult(done) {}

    ActionResult actionResult;
};

} // namespace reversi::battle::compute::battle
