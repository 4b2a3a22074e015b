/*
 * Passes each question on to the player or board it is given and keeps no state; a side without a
 * group counts as not annihilated.
 */
#include "reversi/battle/mode/RuleAnswers.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"

namespace reversi::battle::mode {

bool RuleAnswers::HasAnnihilation(const player::Object& side) const {
    return side.GetGroup() && side.GetGroup()->HasAnnihilation();
}

uint32_t RuleAnswers::GetTurnCount(const board::Board& board) const { return board.GetTurnCount(); }

uint32_t RuleAnswers::GetSheetChangeCount(const board::Board& board) const { return board.GetSheetChangeCount(); }

} // namespace reversi::battle::mode
