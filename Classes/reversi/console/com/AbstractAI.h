#pragma once
// The interface of a move chooser: it picks the move of the side to move and says which evaluators score it.
#include "reversi/console/board/Board.h"
#include "reversi/console/com/evaluator/AbstractEvaluator.h"

#include <memory>

namespace reversi::console::com {

class AbstractAI {
public:
    // The evaluator of the ordering search.
    virtual std::unique_ptr<evaluator::AbstractEvaluator> OnBeginJudgementEvaluator(const board::Board& board) = 0;
    // The evaluator of the main search.
    virtual std::unique_ptr<evaluator::AbstractEvaluator> OnJudgementEvaluator(const board::Board& board) = 0;
    virtual ~AbstractAI() = default;
    // The move to play, (0, 0) when the side to move has none. The board is searched on and left as it was.
    virtual board::cell::Point GetMovablePoint(board::Board* board) = 0;
};

} // namespace reversi::console::com
