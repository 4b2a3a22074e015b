#pragma once
// A damage square: the player who set it off loses the gimmick's amount (relative to the unit's hit points),
// never all of its hit points.
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

namespace reversi::battle::compute::gimmick::action {

class Damage : public AbstractAction {
public:
    class ResultAction : public AbstractAction::ResultAction {
    public:
        uint32_t damage = 0;
    };

    std::unique_ptr<AbstractAction::ResultAction> CreateResult() const override {
        return std::make_unique<ResultAction>();
    }
    void Exec() override;

protected:
    // The amount after the cap; a bomb may block it.
    virtual uint32_t Blocked(uint32_t amount) { return amount; }
};

} // namespace reversi::battle::compute::gimmick::action
