#pragma once
// An evaluator that steers away from treasures: a move onto a treasure square scores as a heavy loss for the
// side that made it; any other position scores its exact disc difference. The battle keeps the exact
// evaluator for every enemy, so nothing installs this one.
#include "reversi/console/com/evaluator/PerfectEvaluator.h"

namespace reversi::battle::com::situation::board::evaluator {

class TreasureEvaluator : public console::com::evaluator::PerfectEvaluator {
public:
    // The score of the last move's square carrying a treasure, times the side to move's state value.
    static constexpr int32_t kTreasureScore = -255;

    int32_t Evaluate(const console::board::Board& board) override;
};

} // namespace reversi::battle::com::situation::board::evaluator
