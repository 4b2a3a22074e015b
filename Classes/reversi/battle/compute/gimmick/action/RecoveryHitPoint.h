#pragma once
// A recovery square: the player heals by the gimmick's value, or by its group's recovery when relative.
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

namespace reversi::battle::compute::gimmick::action {

class RecoveryHitPoint : public AbstractAction {
public:
    class ResultAction : public AbstractAction::ResultAction {
    public:
        uint32_t recovery = 0;
    };

    std::unique_ptr<AbstractAction::ResultAction> CreateResult() const override {
        return std::make_unique<ResultAction>();
    }
    void Exec() override;
};

} // namespace reversi::battle::compute::gimmick::action
