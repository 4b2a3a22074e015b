#pragma once
// A unit of the mover that closed one of the move's lines, with the square it stands on.
#include "reversi/console/board/cell/Point.h"

namespace reversi::battle::player {
class Unit;
}

namespace reversi::battle::compute::battle {

class UnisonUnit {
public:
    using Point = console::board::cell::Point;

    UnisonUnit() = default;
    UnisonUnit(player::Unit* standing, const Point& square) : unit(standing), point(square) {}
    UnisonUnit(const UnisonUnit&) = default;
    UnisonUnit& operator=(const UnisonUnit&) = default;
    virtual ~UnisonUnit() = default;

    player::Unit* unit = nullptr; // not owned
    Point point;
};

} // namespace reversi::battle::compute::battle
