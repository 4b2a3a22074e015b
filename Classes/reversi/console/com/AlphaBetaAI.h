#pragma once
// The computer's move choice: opening book first, then a shallow search that orders the candidates and a
// negamax alpha-beta search on the live board (moves made and taken back in place). The two evaluator hooks
// decide the leaf scores and the depth; a derived opponent replaces them.
#include "reversi/console/board/Board.h"
#include "reversi/console/board/cell/Point.h"
#include "reversi/console/com/AbstractAI.h"
#include "reversi/console/com/BookRandom.h"
#include "reversi/console/com/evaluator/AbstractEvaluator.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace reversi::console::com {

class AlphaBetaAI : public AbstractAI {
public:
    // A candidate with its ordering score.
    class EvaluateMovable : public board::cell::Point {
    public:
        EvaluateMovable(const board::cell::Point& point, int32_t value) : Point(point), score(value) {}
        int32_t score;
    };
    struct EvaluateMovableGreater {
        bool operator()(const EvaluateMovable& a, const EvaluateMovable& b) const { return a.score > b.score; }
    };

    // The widest window: the most negative signed 32-bit value plus one, so that it can be negated.
    static constexpr int32_t kInfinity = 2147483647;
    static constexpr int32_t kUnlimitedDepth = 2147483647;
    static constexpr int32_t kDefaultPresearchDepth = 3;
    static constexpr int32_t kDefaultNormalDepth = 5;
    // Below this many empty squares the search runs to the end of the game.
    static constexpr int32_t kDefaultWldDepth = 15;
    // At or below this many empty squares the exact evaluator scores the ending.
    static constexpr int32_t kDefaultPerfectDepth = 13;
    static constexpr double kThinkSeconds = 2.0;

    explicit AlphaBetaAI(BookRandom& bookRandom = DefaultBookRandom());

    board::cell::Point GetMovablePoint(board::Board* board) override;
    std::unique_ptr<evaluator::AbstractEvaluator> OnBeginJudgementEvaluator(const board::Board& board) override;
    std::unique_ptr<evaluator::AbstractEvaluator> OnJudgementEvaluator(const board::Board& board) override;
    // The opening book's file name.
    virtual std::string OnBookFileToPath(const board::Board& board);

    // Orders the candidates by a search of `depth` plies, best first; equal scores keep their order.
    void Sort(board::Board* board, std::vector<board::cell::Point>& candidates, int32_t depth);
    // The negamax score of the side to move within (alpha, beta). A pass costs no depth.
    int32_t AlphaBeta(board::Board* board, int32_t depth, int32_t alpha, int32_t beta);
    // True once 2 s of processor time have passed since the candidates were known. The search does not ask.
    bool CheckThinkTimeUp() const;

    // Without the book every legal move is a candidate of the search.
    void SetUseBook(bool use) { useBook = use; }
    bool HasUseBook() const { return useBook; }

    uint64_t GetNodes() const { return nodes; }
    int32_t GetDepth() const { return depth; }

protected:
    int32_t presearchDepth = kDefaultPresearchDepth;
    int32_t normalDepth = kDefaultNormalDepth;
    int32_t wldDepth = kDefaultWldDepth;
    int32_t perfectDepth = kDefaultPerfectDepth;
    std::unique_ptr<evaluator::AbstractEvaluator> evaluator;
    int32_t depth = 0;
    std::clock_t startTicks = 0;
    uint64_t nodes = 0;
    bool useBook = true;

private:
    int32_t ScoreMove(board::Board* board, const board::cell::Point& move, int32_t plies, int32_t alpha, int32_t beta);

    BookRandom& bookRandom;
};

} // namespace reversi::console::com
