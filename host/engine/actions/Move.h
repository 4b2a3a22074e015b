/*
 * Fits a node's position to the tween templates, for moves to a place and moves by an offset.
 */
#pragma once
// Moving a node's position.
#include "engine/actions/Tween.h"

namespace engine {

struct PositionProperty {
    using Value = Vec2;
    static Value get(const Node& node) { return node.getPosition(); }
    static void set(Node& node, Value value) { node.setPosition(value); }
    // From (10, 0) to (30, 5) the change is (20, 5).
    static Value changeTo(Value start, Value end) { return end - start; }
};

class MoveTo : public TweenTo<MoveTo, PositionProperty> {
public:
    using Tween::create;
    // An overload for loose coordinates; the using line above keeps the inherited create visible
    // next to it.
    static MoveTo* create(float duration, float x, float y) { return create(duration, Vec2(x, y)); }

protected:
    ~MoveTo() override = default;
};

// Several at once on one node add up.
class MoveBy : public TweenBy<MoveBy, PositionProperty> {
public:
    using Tween::create;
    static MoveBy* create(float duration, float x, float y) { return create(duration, Vec2(x, y)); }

protected:
    ~MoveBy() override = default;
};

} // namespace engine
