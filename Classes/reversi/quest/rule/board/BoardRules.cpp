#include "reversi/quest/rule/board/SheetChange.h"
#include "reversi/quest/rule/board/Turn.h"

namespace reversi::quest::rule::board {

namespace {
// A turn of each side makes one turn of the stage.
constexpr uint32_t SIDES = 2;
} // namespace

bool Turn::HasViolation() const {
    if (limit_ == 0 || questions_ == nullptr || board_ == nullptr) return false;
    return questions_->GetTurnCount(*board_) / SIDES >= limit_;
}

bool SheetChange::HasViolation() const {
    if (limit_ == 0 || questions_ == nullptr || board_ == nullptr) return false;
    return questions_->GetSheetChangeCount(*board_) >= limit_;
}

} // namespace reversi::quest::rule::board
