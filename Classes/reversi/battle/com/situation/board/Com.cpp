#include "reversi/battle/com/situation/board/Com.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/enemy/MasterEnemyAi.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/console/com/evaluator/PerfectEvaluator.h"

namespace reversi::battle::com::situation::board {

Com::Com(console::com::BookRandom& random) : AlphaBetaAI(random) {}

Com::~Com() { Join(); }

void Com::Join() {
    if (worker.joinable()) worker.join();
}

bool Com::Init(player::Object* opponentPlayer, player::Object* moverPlayer, battle::board::Board* battleBoard) {
    // A finished worker has published already; one still running must not see its players change.
    Join();
    if (!opponentPlayer || !moverPlayer || !battleBoard) return false;
    opponent = opponentPlayer;
    mover = moverPlayer;
    board = battleBoard;
    mover->SetSelectPoint({0, 0});
    lookupState = Idle;
    const auto* enemy = dynamic_cast<const player::EnemyObject*>(mover);
    if (!enemy) return false;
    // An enemy without thinking settings never loads, so a loaded enemy has them.
    if (enemy->GetEnemyAi()) depth = static_cast<int32_t>(enemy->GetEnemyAi()->getLookAheadTurn());
    return true;
}

void Com::ExecLookupAsync() {
    // A lookup needs the players and the board that Init took.
    if (!board || !mover) return;
    Join();
    lookupState = Searching;
    searched.CopyRulesFrom(*board);
    worker = std::thread(&Com::Lookup, this);
}

void Com::Lookup() {
    const console::board::cell::Point point = GetMovablePoint(&searched);
    const std::lock_guard<std::mutex> lock(mutex);
    mover->SetSelectPoint(point);
    lookupState = Found;
}

std::unique_ptr<console::com::evaluator::AbstractEvaluator>
Com::OnBeginJudgementEvaluator(const console::board::Board& /*board*/) {
    return std::make_unique<console::com::evaluator::PerfectEvaluator>();
}

std::unique_ptr<console::com::evaluator::AbstractEvaluator>
Com::OnJudgementEvaluator(const console::board::Board& /*board*/) {
    return std::make_unique<console::com::evaluator::PerfectEvaluator>();
}

} // namespace reversi::battle::com::situation::board
