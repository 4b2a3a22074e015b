/*
 * Runs a short timed interlude on a board apart from the normal one. Init with the probability id
 * comes first, because CreateBoard hands that id to the board it makes, and ModeChange then lays
 * the first sheet. Start, Update and End keep the clock that HasEnd reads, while the entrance
 * player decides who acts and whose group is cleared.
 */
#include "reversi/battle/mode/CrazyBeat.h"

#include "lib/extension/chrono/Chrono.h"
#include "reversi/battle/board/CrazyBeatBoard.h"
#include "reversi/battle/compute/battle/CrazyBeat.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"

namespace reversi::battle::mode {

std::unique_ptr<AbstractMode::Board> CrazyBeat::CreateBoard() const {
    return std::make_unique<board::CrazyBeatBoard>(beatProbabilityId);
}

bool CrazyBeat::Init(int probabilityId) {
    // Stored before the base Init, which makes the board through CreateBoard and so needs the new
    // id.
    beatProbabilityId = probabilityId;
    if (!AbstractMode::Init()) return false;
    Register(Beat, std::make_unique<compute::battle::CrazyBeat>());
    return true;
}

bool CrazyBeat::ModeChange() {
    if (!board) return false;
    board::Board::Config first;
    first.floor = 1;
    first.patternId = 1;
    first.manFirst = true;
    if (!board->Init(stage, first)) return false;
    board->SetIgnoreFlipPointList({});
    return true;
}

void CrazyBeat::Destroy() {
    AbstractMode::Destroy();
    ClearEntranceGroup();
}

bool CrazyBeat::RunNormalCompute(int id, std::unique_ptr<Option> option) {
    Object* target =
        board && participants ? participants->GetPlayerFromState(board->GetReverseCurrentState()) : nullptr;
    return AbstractMode::RunNormalCompute(id, std::move(option), entrancePlayer, target);
}

void CrazyBeat::SetEntrancePlayer(Object* player) {
    entrancePlayer = player;
    ClearEntranceGroup();
}

void CrazyBeat::ClearEntranceGroup() {
    if (!entrancePlayer || !entrancePlayer->GetGroup()) return;
    entrancePlayer->GetGroup()->InitSelectPoint();
    entrancePlayer->GetGroup()->InitComboManage();
}

void CrazyBeat::Start() {
    startTime = lib::extension::chrono::GetTimeOfDaySec();
    elapsedTime = 0.0;
}

void CrazyBeat::End() {
    startTime = 0.0;
    elapsedTime = 0.0;
}

void CrazyBeat::Update(float dt) {
    // A start time of 0 means not running. The last frame may overshoot: 9.99 plus 0.05 leaves
    // 10.04, and nothing is added after that.
    if (startTime != 0.0 && !HasEnd()) elapsedTime += dt;
}

bool CrazyBeat::BoardChange() {
    if (!board || !participants) return false;
    if (auto* man = participants->GetManGroup()) man->InitSelectPoint();
    if (auto* com = participants->GetComGroup()) com->InitSelectPoint();
    // Without an entrance player the side to move keeps the move.
    const E_State side = entrancePlayer ? entrancePlayer->GetState() : board->GetCurrentState();
    return board->BoardChange(side);
}

} // namespace reversi::battle::mode
