#pragma once
// When a human side's turn begins, every unit of its alive members' current decks comes one turn nearer to its
// skill.
#include "reversi/battle/compute/skill/AbstractComponent.h"
#include "reversi/battle/compute/turn/ResultTurnChange.h"

namespace reversi::battle::compute::turn {

class TurnChange : public skill::AbstractComponent {
public:
    std::unique_ptr<ResultData> CreateResult() override { return std::make_unique<ResultTurnChange>(); }
    void Exec() override;
};

} // namespace reversi::battle::compute::turn
