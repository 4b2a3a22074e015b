#pragma once
// A treasure chest: the player who set it off takes what it holds.
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

namespace reversi::battle::compute::gimmick::action {

class Treasure : public AbstractAction {
public:
    std::unique_ptr<ResultAction> CreateResult() const override { return std::make_unique<ResultAction>(); }
    void Exec() override;
};

} // namespace reversi::battle::compute::gimmick::action
