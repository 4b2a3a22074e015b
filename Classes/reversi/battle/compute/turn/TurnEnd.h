#pragma once
// At the end of a turn, the effects that fire then (invocation type 3) and belong to the side to move run their
// actions on their owners, as their granting units.
#include "reversi/battle/compute/skill/AbstractComponent.h"
#include "reversi/battle/compute/skill/ResultBattle.h"

namespace reversi::battle::compute::turn {

class TurnEnd : public skill::AbstractComponent {
public:
    std::unique_ptr<ResultData> CreateResult() override { return std::make_unique<skill::ResultBattle>(); }
    void Exec() override;
    skill::ResultBattle* GetResult() const { return GetBattleResult(); }
};

} // namespace reversi::battle::compute::turn
