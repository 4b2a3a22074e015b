#pragma once
// One event met on a flipped square while the discs of a move turn.
#include "reversi/console/board/cell/Point.h"

namespace reversi::battle::compute::battle {

class ResultDuring {
public:
    using Point = console::board::cell::Point;

    explicit ResultDuring(const Point& square) : point(square) {}
    virtual ~ResultDuring() = default;

    Point point; // the flipped square of the event
};

} // namespace reversi::battle::compute::battle
