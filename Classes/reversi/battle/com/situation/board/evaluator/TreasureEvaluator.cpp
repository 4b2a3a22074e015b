/*
 * Scores a position by its last move: a flat penalty when that square carries a treasure, the
 * inherited disc difference otherwise.
 */
#include "reversi/battle/com/situation/board/evaluator/TreasureEvaluator.h"

#include "reversi/battle/board/Cell.h"
#include "reversi/battle/gimmick/Gimmick.h"

namespace reversi::battle::com::situation::board::evaluator {

int32_t TreasureEvaluator::Evaluate(const console::board::Board& board) {
    // Without a move played there is no last square to judge, and back() on an empty list would be
    // undefined.
    const std::vector<console::board::cell::Point> history = board.GetHistory();
    if (!history.empty()) {
        const auto* square = dynamic_cast<const battle::board::Cell*>(board.GetCell(history.back()));
        if (square && square->HasPutGimmickByGimmickType(gimmick::GimmickTreasure))
            return kTreasureScore * static_cast<int32_t>(board.GetCurrentState());
    }
    return PerfectEvaluator::Evaluate(board);
}

} // namespace reversi::battle::com::situation::board::evaluator
