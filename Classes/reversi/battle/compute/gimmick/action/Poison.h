#pragma once
// A poison square: the player is touched; a unit immune to poison is recorded.
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

namespace reversi::battle::compute::gimmick::action {

class Poison : public AbstractAction {
public:
    std::unique_ptr<ResultAction> CreateResult() const override { return std::make_unique<ResultAction>(); }
    void Exec() override {
        Blocks(ImmunityPoison);
        result->players.push_back(practicePlayer);
    }
};

} // namespace reversi::battle::compute::gimmick::action
