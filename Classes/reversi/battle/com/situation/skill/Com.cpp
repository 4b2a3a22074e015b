/*
 * Lets the front enemy unit's own routine decide whether its skill is reserved, using the players
 * and board that Init stored.
 */
#include "reversi/battle/com/situation/skill/Com.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyUnit.h"
#include "reversi/battle/player/Object.h"

namespace reversi::battle::com::situation::skill {

bool Com::Init(player::Object* man, player::Object* com, battle::board::Board* battleBoard) {
    manPlayer = man;
    comPlayer = com;
    board = battleBoard;
    // The pointers are stored even when this is false, so ExecRoutine checks the ones it uses
    // again.
    return man && com && battleBoard;
}

void Com::ExecRoutine() {
    if (!board || !comPlayer || board->GetPutPointCount() == 1) return;
    // The cast gives null for a front unit that is no EnemyUnit, and then nothing is reserved.
    auto* unit = dynamic_cast<player::EnemyUnit*>(comPlayer->GetDeck()->TopStackUnitList());
    if (unit && unit->RunRoutine() != 0) unit->SetSkillTriggerReservation(true);
}

} // namespace reversi::battle::com::situation::skill
