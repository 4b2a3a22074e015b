/*
 * Ranks the legal moves by a first search, picks evaluator and depth from the number of empty
 * squares, then searches the moves in ranked order and keeps the best. ScoreMove and AlphaBeta
 * call each other down the tree on the caller's own board, undoing each step, so the board ends in
 * the position it began with. The evaluator and the node count are shared state: a direct call of
 * AlphaBeta uses the evaluator last set and adds to the count.
 */
#pragma once
// The computer's search on the array board: the same presearch, negamax alpha-beta, depths and evaluators as
// the game's search (opening book left out), so that both visit the same nodes and choose the same move.
#include "ArrayBoard.h"

#include "reversi/console/com/AlphaBetaAI.h"
#include "reversi/console/com/evaluator/MidEvaluator.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace reversi::bench {

class ArraySearch {
public:
    using Mid = console::com::evaluator::MidEvaluator;
    using AI = console::com::AlphaBetaAI;
    enum class E_Evaluator { Mid, WinLossDraw, Perfect };

    // With no legal move the answer is (0, 0), a square of the wall ring; a sole move is returned
    // unsearched, with nodes left at 0.
    ArrayBoard::Square GetMovablePoint(ArrayBoard& board) {
        nodes = 0;
        std::vector<ArrayBoard::Square> candidates;
        for (int i = 0; i < board.MovableCount(); ++i) candidates.push_back(board.MovableAt(i));
        if (candidates.empty()) return {};
        if (candidates.size() == 1) return candidates.front();

        evaluator = E_Evaluator::Mid;
        depth = AI::kDefaultNormalDepth;
        // Has to run before ChooseMainEvaluator, so that the ranking is made with the Mid
        // evaluator whatever the main search uses.
        Sort(board, candidates, AI::kDefaultPresearchDepth);
        ChooseMainEvaluator(board);

        ArrayBoard::Square best;
        int32_t alpha = -AI::kInfinity;
        for (const auto& candidate : candidates) {
            const int32_t value = ScoreMove(board, candidate, depth - 1, -AI::kInfinity, -alpha);
            // Strictly greater, so of equal moves the one ranked first is kept.
            if (value > alpha) {
                best = candidate;
                alpha = value;
            }
        }
        return best;
    }

    // Scores are from the view of the side to move, so a child gets the window negated and
    // swapped. With alpha 2 and beta 7 it searches (-7, -2); its -4 counts as 4 and raises alpha,
    // and a later -8 counts as 8, which reaches beta and ends the loop. Positions evaluated
    // directly are not added to nodes.
    int32_t AlphaBeta(ArrayBoard& board, int32_t plies, int32_t alpha, int32_t beta) {
        if (board.HasGameOver() || plies < 1) return Evaluate(board);
        ++nodes;
        ArrayBoard::Square legal[ArrayBoard::kSize * ArrayBoard::kSize];
        const int count = board.MovableCount();
        for (int i = 0; i < count; ++i) legal[i] = board.MovableAt(i);
        if (count == 0) {
            board.Pass();
            // A pass costs no ply. The recursion cannot pass again at once, because a position
            // where neither side can move was already evaluated above.
            const int32_t value = -AlphaBeta(board, plies, -beta, -alpha);
            board.Undo();
            return value;
        }
        for (int i = 0; i < count; ++i) {
            const int32_t value = ScoreMove(board, legal[i], plies - 1, -beta, -alpha);
            if (value >= beta) return value;
            alpha = std::max(alpha, value);
        }
        return alpha;
    }

    int32_t Evaluate(const ArrayBoard& board) const {
        const int32_t difference = board.Count(board.Side()) - board.Count(-board.Side());
        switch (evaluator) {
        case E_Evaluator::Perfect: return difference;
        case E_Evaluator::WinLossDraw: return (difference > 0) - (difference < 0);
        case E_Evaluator::Mid: return EvaluateMid(board);
        }
        return 0;
    }

    void UseEvaluator(E_Evaluator kind) { evaluator = kind; }
    uint64_t Nodes() const { return nodes; }

private:
    // The window is already the child's; only the result is negated here. The move must come from
    // the current list, since Movable's answer is not checked and Undo takes back the latest log
    // entry.
    int32_t ScoreMove(ArrayBoard& board, ArrayBoard::Square move, int32_t plies, int32_t alpha, int32_t beta) {
        board.Movable(move.x, move.y);
        board.TurnChange();
        const int32_t value = -AlphaBeta(board, plies, alpha, beta);
        board.Undo();
        return value;
    }

    void Sort(ArrayBoard& board, std::vector<ArrayBoard::Square>& candidates, int32_t plies) {
        std::vector<std::pair<ArrayBoard::Square, int32_t>> scored;
        for (const auto& candidate : candidates) {
            // The full window gives each move its own score rather than a bound set by an earlier
            // one, so the scores can be compared.
            scored.emplace_back(candidate, ScoreMove(board, candidate, plies - 1, -AI::kInfinity, AI::kInfinity));
        }
        std::stable_sort(scored.begin(), scored.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (size_t i = 0; i < scored.size(); ++i) candidates[i] = scored[i].first;
    }

    void ChooseMainEvaluator(const ArrayBoard& board) {
        // Passes do not advance MoveIndex, so this is the number of empty squares: 60 at the
        // start, 59 after one move.
        const auto empties = static_cast<int32_t>(board.MaxTurns() - board.MoveIndex());
        if (empties >= AI::kDefaultWldDepth) {
            depth = AI::kDefaultNormalDepth;
            evaluator = E_Evaluator::Mid;
            return;
        }
        depth = AI::kUnlimitedDepth;
        evaluator = empties > AI::kDefaultPerfectDepth ? E_Evaluator::WinLossDraw : E_Evaluator::Perfect;
    }

    // The edge index of a line: the sum of 3^i x (state of square i + 1).
    static int32_t LineIndex(const ArrayBoard& board, int x, int y, int dx, int dy) {
        int32_t index = 0;
        for (int i = 0, power = 1; i < ArrayBoard::kSize; ++i, power *= 3) {
            // State + 1 is a base-3 digit, so eight squares give 0 to 6560. An empty edge gives
            // 3280; a kFirst disc on its first square makes that 3279.
            index += power * (board.State(x + i * dx, y + i * dy) + 1);
        }
        return index;
    }

    static int32_t EvaluateMid(const ArrayBoard& board) {
        constexpr int n = ArrayBoard::kSize;
        const auto& tables = Mid::GetTables(n);
        Mid::EdgeStat edges{};
        // Each corner lies on two of these four lines; the final sum takes corner discs off the
        // stable totals once.
        for (int32_t index : {LineIndex(board, 1, 1, 1, 0), LineIndex(board, 1, n, 1, 0), LineIndex(board, n, 1, 0, 1),
                              LineIndex(board, 1, 1, 0, 1)}) {
            for (size_t slot = 0; slot < edges.size(); ++slot) edges[slot] += tables.v_edge_table[index][slot];
        }
        int32_t corners[3] = {}, xSquares[3] = {};
        const int cornerSquares[4][4] = {{1, 1, 2, 2}, {1, n, 2, n - 1}, {n, n, n - 1, n - 1}, {n, 1, n - 1, 2}};
        for (const auto& c : cornerSquares) {
            const int state = board.State(c[0], c[1]);
            ++corners[state + 1];
            // The diagonal neighbour matters only while its corner is empty.
            if (state == ArrayBoard::kEmpty) ++xSquares[board.State(c[2], c[3]) + 1];
        }
        int32_t liberty[3] = {};
        for (int x = 1; x <= n; ++x) {
            for (int y = 1; y <= n; ++y) {
                if (board.State(x, y) != ArrayBoard::kEmpty) liberty[board.State(x, y) + 1] += board.Liberty(x, y);
            }
        }
        // Slots of the mover and the opponent, 0 and 2 or the reverse, so the slot for empty
        // squares stays out of the sum. Mobility counts the mover alone, whose list the board
        // already holds.
        const int m = board.Side() + 1, o = -board.Side() + 1;
        return Mid::kStableWeight * ((edges[m].stable - corners[m]) - (edges[o].stable - corners[o])) +
               Mid::kWingWeight * (edges[m].wing - edges[o].wing) + Mid::kXSquareWeight * (xSquares[m] - xSquares[o]) +
               Mid::kCornerAdjacentWeight * (edges[m].cornerAdjacent - edges[o].cornerAdjacent) +
               Mid::kLibertyWeight * (liberty[m] - liberty[o]) + Mid::kMobilityWeight * board.MovableCount();
    }

    E_Evaluator evaluator = E_Evaluator::Mid;
    int32_t depth = 0;
    uint64_t nodes = 0;
};

} // namespace reversi::bench
