#pragma once
#include "engine/core/Types.h"

namespace engine {

// The four phases, with the numbers that widget events carry.
enum class E_TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// One finger (or the mouse), in design coordinates with y up.
struct Touch {
    int id = 0;
    Vec2 location{0, 0};
    Vec2 previousLocation{0, 0};
    Vec2 startLocation{0, 0};
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
    Vec2 getDelta() const { return location - previousLocation; }
};

} // namespace engine
