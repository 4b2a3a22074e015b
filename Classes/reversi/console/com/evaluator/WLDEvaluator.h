#pragma once
// Win, loss or draw for the side to move: 1, -1 or 0.
#include "reversi/console/com/evaluator/AbstractEvaluator.h"

namespace reversi::console::com::evaluator {

class WLDEvaluator : public AbstractEvaluator {
public:
    int32_t Evaluate(const board::Board& board) override;
    bool ReadsLiberty() const override { return false; }
};

} // namespace reversi::console::com::evaluator
