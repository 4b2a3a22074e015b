#pragma once
// A damage floor: a disc flipping across it costs the player the floor's share of the unit's hit points, never
// all of them, unless the unit is immune to floors of that element.
#include "reversi/battle/compute/gimmick/action/AbstractAction.h"

namespace reversi::battle::compute::gimmick::action {

class DamageFloor : public AbstractAction {
public:
    class ResultAction : public AbstractAction::ResultAction {
    public:
        uint32_t damage = 0;
        uint32_t element = 0;
    };

    std::unique_ptr<AbstractAction::ResultAction> CreateResult() const override {
        return std::make_unique<ResultAction>();
    }
    void Exec() override;

private:
    // Writes an entry for each of the unit's live floor immunities of that element; true when there was one.
    bool BlocksElement(uint32_t element);
};

} // namespace reversi::battle::compute::gimmick::action
