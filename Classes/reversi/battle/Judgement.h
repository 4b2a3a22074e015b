#pragma once
// The battle's outcome rules after a move: whether the floor is decided, the sheet is spent, or play goes on;
// and who won a spent sheet on discs.
#include <array>
#include <cstdint>

namespace reversi::battle::board {
class Board;
}
namespace reversi::battle::player {
class Object;
}

namespace reversi::battle {

class Judgement {
public:
    enum E_Judgement : int32_t { Continue = 0, SheetSpent = 1, FloorDecided = 2 };
    // Who won a sheet on discs.
    enum E_Sheet_Winner : int32_t { FirstPlayer = 0, SecondPlayer = 1, Even = 2 };

    // FloorDecided when a hit-point, turn or sheet-change rule is violated, else SheetSpent when neither side
    // can move, else Continue.
    static int32_t GetJudgement(board::Board* board, player::Object* man, player::Object* com);
    // The sheet's winner by discs: both players' all-colour and board-advantage flags are cleared, then the
    // winner gets the all-colour flag when the other has no disc left, the board-advantage flag otherwise.
    static int32_t SheetChangeIncentive(const board::Board& board, const std::array<player::Object*, 2>& players);
};

} // namespace reversi::battle
