#pragma once
// Scaling a node, both axes as one value (x, y).
#include "engine/actions/Tween.h"

namespace engine {

struct ScaleProperty {
    using Value = Vec2;
    static Value get(const Node& node) { return {node.getScaleX(), node.getScaleY()}; }
    static void set(Node& node, Value value) {
        node.setScaleX(value.x);
        node.setScaleY(value.y);
    }
    static Value changeTo(Value start, Value end) { return end - start; }
};

// The end of a relative scale is the start times the factors.
struct ScaleFactorProperty : ScaleProperty {
    static Value changeTo(Value start, Value factors) { return start * factors - start; }
};

// Both take one value for the two axes, or one for each.
template <class Derived, class P>
class ScaleTween : public TweenTo<Derived, P> {
public:
    using Tween<Derived, P>::create;
    static Derived* create(float duration, float both) { return create(duration, Vec2(both, both)); }
    static Derived* create(float duration, float x, float y) { return create(duration, Vec2(x, y)); }
};

class ScaleTo : public ScaleTween<ScaleTo, ScaleProperty> {
protected:
    ~ScaleTo() override = default;
};

// By factors of the scale at the start.
class ScaleBy : public ScaleTween<ScaleBy, ScaleFactorProperty> {
protected:
    ~ScaleBy() override = default;
};

} // namespace engine
