#pragma once
// A skill-point square: every unit with a skill in the group of the player who set it off comes nearer to its
// skill, by turns fixed or relative to the turns its skill needs.
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

#include <utility>

namespace reversi::battle::compute::gimmick::action {

class RecoverySkillPoint : public AbstractAction {
public:
    class ResultAction : public AbstractAction::ResultAction {
    public:
        uint32_t total = 0;
        std::vector<std::pair<uint32_t, Unit*>> units; // not owned
    };

    std::unique_ptr<AbstractAction::ResultAction> CreateResult() const override {
        return std::make_unique<ResultAction>();
    }
    void Exec() override;
};

} // namespace reversi::battle::compute::gimmick::action
