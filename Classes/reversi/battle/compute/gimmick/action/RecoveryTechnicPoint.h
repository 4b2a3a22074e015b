#pragma once
// A technic-point square: the player gains technic points, fixed or relative to their maximum.
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

#include <utility>

namespace reversi::battle::compute::gimmick::action {

class RecoveryTechnicPoint : public AbstractAction {
public:
    class ResultAction : public AbstractAction::ResultAction {
    public:
        uint32_t total = 0;
        std::vector<std::pair<Object*, uint32_t>> playerAmounts; // not owned
    };

    std::unique_ptr<AbstractAction::ResultAction> CreateResult() const override {
        return std::make_unique<ResultAction>();
    }
    void Exec() override;
};

} // namespace reversi::battle::compute::gimmick::action
