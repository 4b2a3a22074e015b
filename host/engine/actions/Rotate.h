#pragma once
// Turning a node, in degrees clockwise.
#include <cmath>

#include "engine/actions/Tween.h"

namespace engine {

struct RotationProperty {
    using Value = float;
    static constexpr float HALF_TURN = 180.0f;
    static constexpr float TURN = 360.0f;

    static Value get(const Node& node) { return node.getRotation(); }
    static void set(Node& node, Value value) { node.setRotation(value); }
    // The shorter way round, at most half a turn either way.
    static Value changeTo(Value start, Value end) {
        float change = std::fmod(end - start, TURN);
        if (change > HALF_TURN) change -= TURN;
        if (change < -HALF_TURN) change += TURN;
        return change;
    }
};

class RotateTo : public TweenTo<RotateTo, RotationProperty> {
protected:
    ~RotateTo() override = default;
};

class RotateBy : public TweenBy<RotateBy, RotationProperty> {
protected:
    ~RotateBy() override = default;
};

} // namespace engine
