#pragma once
// An oil square: the player is touched; a unit immune to oil is recorded.
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

namespace reversi::battle::compute::gimmick::action {

class Oil : public AbstractAction {
public:
    std::unique_ptr<ResultAction> CreateResult() const override { return std::make_unique<ResultAction>(); }
    void Exec() override {
        Blocks(ImmunityOil);
        result->players.push_back(practicePlayer);
    }
};

} // namespace reversi::battle::compute::gimmick::action
