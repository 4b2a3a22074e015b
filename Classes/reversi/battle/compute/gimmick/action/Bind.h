#pragma once
// A bind square: it touches no player; a unit immune to binds is recorded.
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

namespace reversi::battle::compute::gimmick::action {

class Bind : public AbstractAction {
public:
    std::unique_ptr<ResultAction> CreateResult() const override { return std::make_unique<ResultAction>(); }
    void Exec() override { Blocks(ImmunityBind); }
};

} // namespace reversi::battle::compute::gimmick::action
