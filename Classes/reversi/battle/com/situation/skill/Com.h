#pragma once
// Whether the enemy's front unit reserves its skill this turn: its own routine decides.
#include <memory>

namespace reversi::battle::board {
class Board;
}
namespace reversi::battle::player {
class Object;
}

namespace reversi::battle::com::situation::skill {

class Com {
public:
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    virtual ~Com() = default;

    // False when one of them is null.
    bool Init(player::Object* man, player::Object* com, battle::board::Board* board);
    // With more than one free square left, the front unit of the computer's stack runs its routine; a routine
    // that picks a skill reserves it.
    void ExecRoutine();

private:
    player::Object* manPlayer = nullptr;   // not owned
    player::Object* comPlayer = nullptr;   // not owned
    battle::board::Board* board = nullptr; // not owned
};

} // namespace reversi::battle::com::situation::skill
