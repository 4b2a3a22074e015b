/*
 * Decides from the quest rules and the board whether a battle goes on, and settles a finished
 * sheet by counting discs. The two players passed to GetJudgement are not read.
 */
#include "reversi/battle/Judgement.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/player/Object.h"
#include "reversi/quest/rule/ControllerSingleton.h"

namespace reversi::battle {

namespace {
using E_Rule_Id = quest::rule::E_Rule_Id;
} // namespace

int32_t Judgement::GetJudgement(board::Board* board, player::Object* /*man*/, player::Object* /*com*/) {
    const quest::rule::ControllerSingleton* rules = quest::rule::ControllerSingleton::GetInstance();
    for (const E_Rule_Id rule :
         {E_Rule_Id::LoseHitPoint, E_Rule_Id::WinHitPoint, E_Rule_Id::BoardTurn, E_Rule_Id::BoardSheetChange}) {
        if (rules->HasViolation(rule)) return FloorDecided;
    }
    // The rules are asked first, so a violated rule yields FloorDecided even when the board is
    // finished too.
    if (board && board->HasGameOver()) return SheetSpent;
    return Continue;
}

int32_t Judgement::SheetChangeIncentive(const board::Board& board, const std::array<player::Object*, 2>& players) {
    for (player::Object* player : players) {
        if (!player) continue;
        player->SetAllColor(false);
        player->SetBoardAdvantage(false);
    }
    // With a player missing the result is Even, though the flags of the one present are already
    // cleared.
    if (!players[0] || !players[1]) return Even;
    const unsigned first = board.GetCountCell(players[0]->GetState());
    const unsigned second = board.GetCountCell(players[1]->GetState());
    if (first == second) return Even;
    const size_t winner = first > second ? 0 : 1;
    const unsigned loserDiscs = winner == 0 ? second : first;
    // Discs of 40 to 24 give the advantage flag, 12 to 0 the all-colour flag; 0 to 0 has already
    // returned Even.
    if (loserDiscs == 0)
        players[winner]->SetAllColor(true);
    else
        players[winner]->SetBoardAdvantage(true);
    return winner == 0 ? FirstPlayer : SecondPlayer;
}

} // namespace reversi::battle
