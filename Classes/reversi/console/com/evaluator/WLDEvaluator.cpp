/*
 * Reduces the disc difference to its sign, so a lead of 1 and a lead of 40 both score 1.
 */
#include "reversi/console/com/evaluator/WLDEvaluator.h"

#include "reversi/console/com/evaluator/DiscDifference.h"

namespace reversi::console::com::evaluator {

int32_t WLDEvaluator::Evaluate(const board::Board& board) {
    const int32_t difference = DiscDifference(board);
    return (difference > 0) - (difference < 0);
}

} // namespace reversi::console::com::evaluator
