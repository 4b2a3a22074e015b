/*
 * Delegates to the shared disc difference: 40 discs against 24 score 16, or -16 with the other
 * side to move.
 */
#include "reversi/console/com/evaluator/PerfectEvaluator.h"

#include "reversi/console/com/evaluator/DiscDifference.h"

namespace reversi::console::com::evaluator {

int32_t PerfectEvaluator::Evaluate(const board::Board& board) { return DiscDifference(board); }

} // namespace reversi::console::com::evaluator
