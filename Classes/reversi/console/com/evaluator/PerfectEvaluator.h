#pragma once
// The exact score of an ending: the side to move's discs minus its opponent's.
#include "reversi/console/com/evaluator/AbstractEvaluator.h"

namespace reversi::console::com::evaluator {

class PerfectEvaluator : public AbstractEvaluator {
public:
    int32_t Evaluate(const board::Board& board) override;
    bool ReadsLiberty() const override { return false; }
};

} // namespace reversi::console::com::evaluator
