#pragma once
// The combo of one flipped disc, with the square it stands on.
#include "reversi/battle/player/combo/data/ComboSource.h"
#include "reversi/console/board/cell/Point.h"

namespace reversi::battle::player::combo::data {

class Flip : public ComboSource {
public:
    using Point = console::board::cell::Point;

    Flip() : ComboSource(E_Combo_Type::Flip) {}
    explicit Flip(const Point& flipped) : ComboSource(E_Combo_Type::Flip), point(flipped) {}

    const Point& GetPoint() const { return point; }
    void SetPoint(const Point& flipped) { point = flipped; }

private:
    Point point; // (0, 0) until set
};

} // namespace reversi::battle::player::combo::data
