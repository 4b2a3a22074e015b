#pragma once
// The battle's record of how each side stood on the board, kept by turn. The battle manager owns one for the
// whole battle; nothing records into it yet.
#include "reversi/console/board/Board.h"

#include <map>
#include <memory>

namespace reversi::battle::board {

// How one side stood: a rules board of its own.
class PlayerTacticalSituation {
public:
    console::board::Board board;
};

using TacticalSituation =
    std::map<int, std::map<console::board::Board::E_State, std::unique_ptr<PlayerTacticalSituation>>>;

} // namespace reversi::battle::board
