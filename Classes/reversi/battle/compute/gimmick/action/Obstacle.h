#pragma once
// An obstacle set off by a disc: nothing changes, unless the unit is immune, which is recorded.
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

namespace reversi::battle::compute::gimmick::action {

class Obstacle : public AbstractAction {
public:
    std::unique_ptr<ResultAction> CreateResult() const override { return std::make_unique<ResultAction>(); }
    void Exec() override {
        Blocks(ImmunityObstacle);
        result->players.push_back(practicePlayer);
    }
};

} // namespace reversi::battle::compute::gimmick::action
