#include "reversi/battle/Judgement.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/player/Object.h"
#include "reversi/quest/rule/ControllerSingleton.h"

namespace reversi::battle {

int32_t Judgement::GetJudgement(board::Board* board, player::Object*, player::Object*) {
    using quest::rule::E_Rule_Id;
    const quest::rule::ControllerSingleton* rules = quest::rule::ControllerSingleton::GetInstance();
    for (const E_Rule_Id rule :
         {E_Rule_Id::LoseHitPoint, E_Rule_Id::WinHitPoint, E_Rule_Id::BoardTurn, E_Rule_Id::BoardSheetChange})
        if (rules->HasViolation(rule)) return FloorDecided;
    if (board && board->HasGameOver()) return SheetSpent;
    return Continue;
}

int32_t Judgement::SheetChangeIncentive(const board::Board& board, const std::array<player::Object*, 2>& players) {
    for (int i = 0; i < 2; ++i) {
        if (!players[i]) continue;
        players[i]->SetAllColor(false);
        players[i]->SetBoardAdvantage(false);
    }
    auto discs = [&](int i) { return players[i] ? board.GetCountCell(players[i]->GetState()) : 0u; };
    const unsigned first = discs(0);
    const unsigned second = discs(1);
    if (first == second) return Even;
    const int winner = first > second ? 0 : 1;
    const unsigned loserDiscs = winner == 0 ? second : first;
    if (players[winner]) {
        if (loserDiscs == 0)
            players[winner]->SetAllColor(true);
        else
            players[winner]->SetBoardAdvantage(true);
    }
    return winner == 0 ? FirstPlayer : SecondPlayer;
}

} // namespace reversi::battle
