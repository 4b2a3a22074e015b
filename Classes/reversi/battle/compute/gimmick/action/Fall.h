#pragma once
// A fall square: it touches the player who set it off and changes nothing.
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

namespace reversi::battle::compute::gimmick::action {

class Fall : public AbstractAction {
public:
    std::unique_ptr<ResultAction> CreateResult() const override { return std::make_unique<ResultAction>(); }
    void Exec() override { result->players.push_back(practicePlayer); }
};

} // namespace reversi::battle::compute::gimmick::action
