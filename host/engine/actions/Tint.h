/*
 * Tweens a colour as three floats on the 0 to 255 scale, so that steps can be fractional and
 * changes negative. Rounding and clamping happen only in ColorProperty::set(), when the result
 * goes to the node.
 */
#pragma once
// Tinting a node's colour, channel by channel.
#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

#include "engine/actions/Tween.h"

namespace engine {

struct ColorProperty {
    using Value = glm::vec3;
    static constexpr float FULL = 255.0f;

    static Value get(const Node& node) {
        const Color3B& color = node.getColor();
        return {color.r, color.g, color.b};
    }
    static void set(Node& node, Value value) {
        // Clamping has to come before the narrowing: 300 becomes 255 here, where a bare cast to
        // eight bits would wrap it to 44.
        auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, FULL))); };
        node.setColor({channel(value.x), channel(value.y), channel(value.z)});
    }
    static Value changeTo(Value start, Value end) { return end - start; }
};

class TintTo : public TweenTo<TintTo, ColorProperty> {
public:
    static TintTo* create(float duration, Color3B color) {
        // Qualified because the create() overloads of this class hide the inherited one.
        return Tween::create(duration, glm::vec3(color.r, color.g, color.b));
    }
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b) {
        return create(duration, Color3B{r, g, b});
    }

protected:
    ~TintTo() override = default;
};

// Changes per channel may be negative.
class TintBy : public TweenBy<TintBy, ColorProperty> {
public:
    static TintBy* create(float duration, int r, int g, int b) { return Tween::create(duration, glm::vec3(r, g, b)); }

protected:
    ~TintBy() override = default;
};

} // namespace engine
