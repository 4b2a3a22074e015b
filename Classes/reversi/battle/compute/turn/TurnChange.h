#pragma once
// When a human side's turn begins, every unit of its alive members' current decks comes one turn nearer to its
// skill.
#include "reversi/battle/compute/AbstractCompute.h"
#include "reversi/battle/compute/turn/ResultTurnChange.h"

namespace reversi::battle::compute::turn {

// TODO(seam): derives the skill component instead once the skill framework lands; it adds nothing used here.
class TurnChange : public AbstractCompute {
public:
    std::unique_ptr<ResultData> CreateResult() override { return std::make_unique<ResultTurnChange>(); }
    void Exec() override;
};

} // namespace reversi::battle::compute::turn
