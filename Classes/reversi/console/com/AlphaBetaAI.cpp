/*
 * Picks a move by taking candidates from the book or the legal moves, ordering them with a shallow
 * search, then scoring each to a depth that depends on the empty squares left. Both searches run
 * through ScoreMove and AlphaBeta, which call each other and share the evaluator member, so one
 * must be installed before either runs. Moves are played on the caller's board, and each is undone
 * before the next is tried.
 */
#include "reversi/console/com/AlphaBetaAI.h"

#include "engine/files/FileUtils.h"

#include "reversi/console/board/BitBoard.h"
#include "reversi/console/com/BookManager.h"
#include "reversi/console/com/evaluator/MidEvaluator.h"
#include "reversi/console/com/evaluator/PerfectEvaluator.h"
#include "reversi/console/com/evaluator/WLDEvaluator.h"

#include <algorithm>

namespace reversi::console::com {

namespace {

using board::cell::Point;

constexpr const char* kBookFile = "reversi.book";

// The book through the search paths; a name found nowhere stays as it is, for the book's own miss report.
std::string ResolveBookPath(const std::string& name) {
    const std::string path = engine::FileUtils::getInstance().fullPathForFilename(name);
    return path.empty() ? name : path;
}

} // namespace

AlphaBetaAI::AlphaBetaAI(BookRandom& random) : bookRandom(random) {}

std::string AlphaBetaAI::OnBookFileToPath(const board::Board& /*board*/) { return kBookFile; }

std::unique_ptr<evaluator::AbstractEvaluator> AlphaBetaAI::OnBeginJudgementEvaluator(const board::Board& /*board*/) {
    depth = normalDepth;
    return std::make_unique<evaluator::MidEvaluator>();
}

std::unique_ptr<evaluator::AbstractEvaluator> AlphaBetaAI::OnJudgementEvaluator(const board::Board& board) {
    const auto empties = static_cast<int32_t>(board.GetMaxTurns() - board.GetMoveIndex());
    // With the defaults, 15 or more empty squares get the middle-game score at 5 plies, 14 get the
    // WLD evaluator and 13 or fewer the exact one, the last two with a depth no game can use up.
    if (empties >= wldDepth) {
        depth = normalDepth;
        return std::make_unique<evaluator::MidEvaluator>();
    }
    depth = kUnlimitedDepth;
    if (empties > perfectDepth) return std::make_unique<evaluator::WLDEvaluator>();
    return std::make_unique<evaluator::PerfectEvaluator>();
}

Point AlphaBetaAI::GetMovablePoint(board::Board* board) {
    const board::Board::SearchScope searching(*board);
    nodes = 0;
    std::vector<Point> candidates =
        useBook ? BookManager(ResolveBookPath(OnBookFileToPath(*board)), bookRandom).Find(*board)
                : board->GetMovableList();
    startTicks = std::clock();
    if (candidates.empty()) return {};
    // A lone candidate, such as a book answer, is returned unscored, without creating an
    // evaluator.
    if (candidates.size() == 1) return candidates.front();

    evaluator = OnBeginJudgementEvaluator(*board);
    if (!evaluator) evaluator = std::make_unique<evaluator::MidEvaluator>();
    Sort(board, candidates, presearchDepth);
    evaluator = OnJudgementEvaluator(*board);
    if (!evaluator) evaluator = std::make_unique<evaluator::PerfectEvaluator>();

    // Comes after Sort, because the ordering evaluator may read liberties even when the main one
    // does not.
    const board::Board::LibertyPause pause(*board, !evaluator->ReadsLiberty());
    Point best;
    int32_t alpha = -kInfinity;
    for (const Point& candidate : candidates) {
        const int32_t value = ScoreMove(board, candidate, depth - 1, -kInfinity, -alpha);
        // Strictly greater, so among equal scores the candidate that Sort placed first stays the
        // choice.
        if (value > alpha) {
            best = candidate;
            alpha = value;
        }
    }
    evaluator.reset();
    return best;
}

void AlphaBetaAI::Sort(board::Board* board, std::vector<Point>& candidates, int32_t plies) {
    std::vector<EvaluateMovable> scored;
    scored.reserve(candidates.size());
    for (const Point& candidate : candidates) {
        scored.emplace_back(candidate, ScoreMove(board, candidate, plies - 1, -kInfinity, kInfinity));
    }
    std::stable_sort(scored.begin(), scored.end(), EvaluateMovableGreater());
    candidates.assign(scored.begin(), scored.end());
}

// Plays the move and hands over the turn, and one Undo takes both back. The caller passes the
// window already negated and swapped for the opponent; the minus sign turns the result back into
// the mover's score.
int32_t AlphaBetaAI::ScoreMove(board::Board* board, const Point& move, int32_t plies, int32_t alpha, int32_t beta) {
    board->Movable(move);
    board->TurnChange();
    const int32_t value = -AlphaBeta(board, plies, alpha, beta);
    board->Undo();
    return value;
}

int32_t AlphaBetaAI::AlphaBeta(board::Board* board, int32_t plies, int32_t alpha, int32_t beta) {
    if (board->HasGameOver() || plies < 1) return evaluator->Evaluate(*board);
    ++nodes;
    board::bits::Mask legal = board->GetMovableMask(); // a copy: the board's list changes below
    // A pass also changes sides, so the window (-5, 10) becomes (-10, 5), while plies stays the
    // same.
    if (!legal) {
        board->Pass();
        const int32_t value = -AlphaBeta(board, plies, -beta, -alpha);
        board->Undo();
        return value;
    }
    for (; legal; legal &= legal - 1) {
        const Point move = board::bits::PointOf(board::bits::LowestSquare(legal));
        const int32_t value = ScoreMove(board, move, plies - 1, -beta, -alpha);
        // The opponent already has a better alternative earlier in the tree, so the remaining
        // moves cannot change the choice.
        if (value >= beta) return value;
        alpha = std::max(alpha, value);
    }
    return alpha;
}

bool AlphaBetaAI::CheckThinkTimeUp() const {
    return static_cast<double>(std::clock() - startTicks) / CLOCKS_PER_SEC >= kThinkSeconds;
}

} // namespace reversi::console::com
