#pragma once
// What travels with the board's synchro-beat animation back to the scene: the cell put and the unit that
// put it, so that the scene runs that cell's put-before gimmicks when the animation ends. The board view
// names it `Board::CCSynchroBeatData`.
#include <cstdint>

#include "engine/core/RefPtr.h"
#include "reversi/console/board/cell/Point.h"

namespace reversi::battle::player {
class Unit;
}

namespace reversi::scene::battle::parts {

class BoardCCSynchroBeatData : public engine::Ref {
public:
    static BoardCCSynchroBeatData* create();

    reversi::console::board::cell::Point cell{0, 0};
    int32_t first = -1;
    int32_t second = -1;
    reversi::battle::player::Unit* unit = nullptr; // not owned: the deck keeps it

    BoardCCSynchroBeatData() = default;

protected:
    ~BoardCCSynchroBeatData() override = default;
};

} // namespace reversi::scene::battle::parts
