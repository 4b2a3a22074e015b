/*
 * Runs a battle mode around one board: it creates and drops the board, runs the computes
 * registered by id, and plays a player's chosen point. CheckMovable tells whether a choice stands,
 * and Movable then plays it and feeds the flipped discs to the combo. The players' roles are
 * looked up from the board's current state at each call, so they follow the side to move.
 */
#include "reversi/battle/mode/AbstractMode.h"

#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/battle/player/combo/data/Flip.h"
#include "reversi/battle/player/technic/Manage.h"

namespace reversi::battle::mode {

AbstractMode::AbstractMode(const Stage& playedStage, player::Manage* playerManage)
    : stage(playedStage), participants(playerManage) {}

AbstractMode::~AbstractMode() = default;

bool AbstractMode::Init() {
    board = CreateBoard();
    return board != nullptr;
}

// The computes go first because they were given a bare pointer to the board in Init.
void AbstractMode::Destroy() {
    computes.clear();
    DeleteBoard();
}

bool AbstractMode::RunNormalCompute(int id, std::unique_ptr<Option> option) {
    return RunNormalCompute(id, std::move(option), GetPracticePlayer(), GetTargetPlayer());
}

bool AbstractMode::RunNormalCompute(int id, std::unique_ptr<Option> option, Object* practice, Object* target) {
    Compute* compute = GetCompute(id);
    if (!compute) return false;
    // The same compute object serves each run of its id, so it is torn down before it is set up
    // again. If Init refuses, Exec is not reached.
    compute->Destroy();
    if (!compute->Init(board.get(), practice, target, std::move(option))) return false;
    compute->Exec();
    return true;
}

AbstractMode::Compute* AbstractMode::GetCompute(int id) const {
    const auto found = computes.find(id);
    return found == computes.end() ? nullptr : found->second.get();
}

// The pass is tested first, so a side without a move gets MustPass whatever was chosen, even with
// a null player. -1 means a player with a chosen point.
int AbstractMode::CheckChoice(const Object* player) const {
    if (board && !board->HasMovable() && !board->HasGameOver()) return MustPass;
    if (!player || player->GetSelectPoint().HasEmpty()) return NothingChosen;
    return -1;
}

int AbstractMode::CheckMovable(Object* player) {
    const int found = CheckChoice(player);
    if (found >= 0) return found;
    // Reached with a non-null player, since CheckChoice gives -1 for no other. Thinking time runs
    // on until a choice stands.
    player->GetTechnicManage()->StopMeasureThinkTime();
    return Chosen;
}

int AbstractMode::Movable(Object* player) {
    if (!board || !player) return NotMoved;
    const Point point = player->GetSelectPoint();
    const auto size = static_cast<int32_t>(board->GetSize());
    const bool outside = point.x < 0 || point.y < 0 || point.x > size || point.y > size;
    if (outside || board->GetDirectionMask(point) == 0) return NotMoved;
    if (!board->FlipCell(point)) return NotMoved;
    const auto log = board->GetMoveLog();
    if (!log.empty()) {
        // The last log entry holds the move just played, with the placed disc among its cells. An
        // entry of (2,3), (3,3), (4,3) for a disc placed on (2,3) adds two flips to the combo.
        for (const auto& cell : log.back()) {
            const Point flipped(cell.x, cell.y);
            if (flipped == point) continue;
            player->GetComboManage()->Add(std::make_unique<player::combo::data::Flip>(flipped));
        }
    }
    return Moved;
}

// The flag is also kept, so that Register can pass it to computes added later.
void AbstractMode::SetTutorial(bool on) {
    tutorial = on;
    for (auto& [id, compute] : computes) compute->SetTutorial(on);
}

AbstractMode::Object* AbstractMode::GetPracticePlayer() const {
    if (!board || !participants) return nullptr;
    return participants->GetPlayerFromState(board->GetCurrentState());
}

AbstractMode::Object* AbstractMode::GetTargetPlayer() const {
    if (!board || !participants) return nullptr;
    return participants->GetPlayerFromState(board->GetReverseCurrentState());
}

AbstractMode::E_State AbstractMode::GetCurrentState() const {
    return board ? board->GetCurrentState() : E_State::Empty;
}

// Two moves make one turn: move indices 0 and 1 give turn 1, 2 and 3 give turn 2.
unsigned AbstractMode::GetTurn() const { return board ? board->GetMoveIndex() / 2 + 1 : 1; }

// The compute must not be null. Registering a taken id deletes the compute held there, and
// pointers from GetCompute to it die with it.
void AbstractMode::Register(int id, std::unique_ptr<Compute> compute) {
    compute->SetTutorial(tutorial);
    computes[id] = std::move(compute);
}

} // namespace reversi::battle::mode
