#pragma once
// What the quest rules ask of a running battle. The rules sit below the battle and may not include it, so
// the battle answers these questions for them about the sides and the board it hands over.
#include <cstdint>

namespace reversi::battle::player {
class Object;
}
namespace reversi::battle::board {
class Board;
}

namespace reversi::quest::rule {

class Questions {
public:
    virtual ~Questions() = default;
    // Whether every member of the side's group is dead.
    virtual bool HasAnnihilation(const reversi::battle::player::Object& side) const = 0;
    virtual uint32_t GetTurnCount(const reversi::battle::board::Board& board) const = 0;
    virtual uint32_t GetSheetChangeCount(const reversi::battle::board::Board& board) const = 0;
};

} // namespace reversi::quest::rule
