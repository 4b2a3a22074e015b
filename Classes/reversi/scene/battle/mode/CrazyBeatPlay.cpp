// The play of the beat mode: the clock, the board cycle and the taps, up to the end of the last move.
#include "reversi/scene/battle/mode/CrazyBeat.h"

#include "engine/actions/Actions.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/battle/multi/Manager.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/scene/battle/parts/crazybeat/Board.h"
#include "reversi/scene/battle/parts/crazybeat/Chain.h"
#include "reversi/scene/battle/parts/crazybeat/Timer.h"

namespace reversi::scene::battle::mode {

namespace {
// Shown at a multiplayer time-out in place of the remaining time.
constexpr const char* kZeroTime = "00:00";
using Task = CrazyBeat::E_CrazyBeat_TaskId;
} // namespace

// Switches the task and starts what belongs to entering it. The new task is stored first, so
// execFinishAction already runs under Finishing, while the judgement follows after JUDGE_DELAY.
bool CrazyBeat::nextTask(E_CrazyBeat_TaskId id) {
    // The two flip tasks can't be entered from a task that comes later in the enum. The caller
    // learns of the refusal by the false and must not start the flips.
    if ((id == Task::Flipping || id == Task::FlipBound) && task > id) return false;
    task = id;
    if (id == Task::Finishing) execFinishAction();
    if (id == Task::Judge)
        runAction(engine::Sequence::create(
            engine::DelayTime::create(JUDGE_DELAY),
            engine::CallFunc::create(engine::Callback<void()>::weak(this, &CrazyBeat::judgeBattle))));
    return true;
}

// The clock goes first, so a time-out found in this frame is already handled as TimeoutIdle by the
// switch below.
void CrazyBeat::update(float dt) {
    updateTimer(dt);
    switch (task) {
    case Task::TurnActive: updateTaskFuncTurnActive(); break;
    case Task::TimeoutIdle: updateTaskFuncTimeoutIdle(); break;
    // Polled every frame until the manager lets the battle go on.
    case Task::MultiWait:
        // A host that lost its peers goes on alone with its own chains.
        if (manage && manage->ShouldGoNextAction()) nextTask(Task::Finishing);
        break;
    case Task::Attack: updateTaskFuncAttack(); break;
    case Task::BattleIdle: updateTaskFuncBattleIdle(); break;
    default: break;
    }
}

void CrazyBeat::updateTimer(float dt) {
    // The clock runs only from TurnActive through FlipBound. The test compares enum values, so the
    // order of the task ids matters here.
    if (task < Task::TurnActive || task > Task::FlipBound) return;
    reversi::battle::mode::CrazyBeat* mode = getMode();
    if (!mode) return;
    // onTimeOut sets timedOut, which keeps this block to one run. The check comes before Update,
    // so an end reached by this frame's Update is handled in the next frame in which the clock
    // runs.
    if (mode->HasEnd() && !timedOut) {
        nextTask(Task::TimeoutIdle);
        onTimeOut();
    }
    mode->Update(dt);
    // The display counts down: the end time less the time elapsed.
    if (timer) timer->update(reversi::battle::mode::CrazyBeat::BEAT_END_TIME - mode->GetElapsedTime());
}

// The flag is set before the solo check because solo play relies on it too: it blocks new moves
// and late boards. A multiplayer battle then also sends its own chain count and target.
void CrazyBeat::onTimeOut() {
    timedOut = true;
    if (!manage || manage->IsSolo()) return;
    if (timer) timer->setTimeLabel(kZeroTime);
    reversi::battle::player::Object* entrance = getEntrancePlayer();
    if (manage->GetMultiPlayManager() && entrance)
        manage->GetMultiPlayManager()->SendWebsocketClientMultiBeatTimeOut(getEntranceComboCount(),
                                                                           entrance->GetTargetNumberOfGroup());
}

reversi::battle::player::Object* CrazyBeat::getEntrancePlayer() const {
    const reversi::battle::mode::CrazyBeat* mode = getMode();
    return mode ? mode->GetEntrancePlayer() : nullptr;
}

int CrazyBeat::getEntranceComboCount() const {
    const reversi::battle::player::Object* entrance = getEntrancePlayer();
    return entrance ? static_cast<int>(entrance->GetComboManage()->GetCount()) : 0;
}

// Polled each frame while a move is awaited; nothing happens until CheckMovable reports a chosen
// square.
void CrazyBeat::updateTaskFuncTurnActive() {
    reversi::battle::mode::CrazyBeat* mode = getMode();
    reversi::battle::player::Object* entrance = getEntrancePlayer();
    if (timedOut || !mode || !entrance || !board) return;
    if (mode->CheckMovable(entrance) != reversi::battle::mode::AbstractMode::Chosen) return;
    const auto point = entrance->GetSelectPoint();
    board->putPieceOnCell(board->indexOf(point.x, point.y));
    board->removeNextPieceNavi();
    // The flips start only if the move went through and the task change was accepted.
    if (mode->Movable(entrance) == reversi::battle::mode::AbstractMode::Moved && nextTask(Task::Flipping)) {
        // Cleared before flipPiece, so that a FlipsShown arriving during that call isn't
        // overwritten.
        lastFlipShown = false;
        board->flipPiece(point);
    }
}

void CrazyBeat::updateTaskFuncTimeoutIdle() {
    // Only a move whose flips are still playing holds the end back.
    if (!lastFlipShown) return;
    if (board) {
        board->disappear(false);
        board->removeNextPieceNavi();
    }
    // Entering the finish darkens the board.
    if (!manage || manage->IsSolo() || manage->ShouldGoNextAction()) {
        nextTask(Task::Finishing);
        return;
    }
    // From here update() checks ShouldGoNextAction each frame.
    nextTask(Task::MultiWait);
}

void CrazyBeat::showBoard() {
    // startBoard reads this count to recognise the first board.
    ++boardShownCount;
    if (board) board->appear();
}

void CrazyBeat::startBoard() {
    // Once the time is up a late fall-in changes nothing.
    if (timedOut) return;
    // Only the first board starts the mode; later ones just open the next turn. lastFlipShown
    // begins as true so that a time-out before any move isn't held back.
    if (boardShownCount == 1) {
        if (reversi::battle::mode::CrazyBeat* mode = getMode()) mode->Start();
        timedOut = false;
        lastFlipShown = true;
    }
    nextTask(Task::TurnActive);
}

// Shows the new chain count and sets the flag updateTaskFuncTimeoutIdle waits for. While time
// remains, the board is hidden after a short delay to make way for the next one.
void CrazyBeat::onAllFlipsShown() {
    if (chain) chain->attachChain(getEntranceComboCount(), Z_CHAIN);
    lastFlipShown = true;
    const reversi::battle::mode::CrazyBeat* mode = getMode();
    if (mode && !mode->HasEnd())
        runAction(engine::Sequence::create(
            engine::DelayTime::create(HIDE_BOARD_DELAY),
            engine::CallFunc::create(engine::Callback<void()>::weak(this, &CrazyBeat::hideBoard))));
}

void CrazyBeat::hideBoard() {
    // Checked again because the time may have run out during the delay.
    if (board && task != Task::TimeoutIdle && !timedOut) board->disappear(true);
}

// Closes the cycle: a hidden board is replaced and shown, its BoardShown notification opens the
// turn, and the flips of that turn hide it again. The mode's board changes before the view's.
void CrazyBeat::changeBoard() {
    reversi::battle::mode::CrazyBeat* mode = getMode();
    if (!mode || mode->HasEnd() || !board) return;
    mode->BoardChange();
    board->boardChange();
    showBoard();
}

void CrazyBeat::onBoardNotification(engine::Ref* payload) {
    // A payload of another type casts to null and is ignored.
    const auto* data = dynamic_cast<parts::crazybeat::Board::CCNotificationData*>(payload);
    if (!data) return;
    using Kind = parts::crazybeat::Board::E_Notification;
    switch (data->kind) {
    case Kind::BoardShown: startBoard(); break;
    case Kind::FlipsShown: onAllFlipsShown(); break;
    case Kind::BoardHidden:
        // During TimeoutIdle a hidden board stays hidden.
        if (task != Task::TimeoutIdle) changeBoard();
        break;
    }
}

// The end of a number takes off the previous chain; the other notification takes off the total.
void CrazyBeat::onChainNotification(engine::Ref* payload) {
    const auto* data = dynamic_cast<parts::crazybeat::Chain::CCNotificationData*>(payload);
    if (!data || !chain) return;
    if (data->kind == parts::crazybeat::Chain::E_Notification::NumberEnded)
        chain->detachPrevChain();
    else
        chain->detachTotalChain();
}

} // namespace reversi::scene::battle::mode
