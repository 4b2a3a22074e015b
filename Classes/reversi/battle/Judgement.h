#pragma once
// The small static rules of a battle's outcome on the current floor.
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
    // Who won a sheet by disc count.
    enum E_Sheet_Winner : int32_t { FirstPlayer = 0, SecondPlayer = 1, Even = 2 };

    // FloorDecided when a quest rule of the outcome (hit points of either side, turns, sheet changes) is broken,
    // else SheetSpent when neither side can move, else Continue.
    static int32_t GetJudgement(board::Board* board, player::Object* man, player::Object* com);
    // The winner of a spent sheet earns its all-colour flag (the loser has no disc left) or its board-advantage
    // flag; both players' flags are cleared first.
    static int32_t SheetChangeIncentive(const board::Board& board, const std::array<player::Object*, 2>& players);
};

} // namespace reversi::battle
