/*
 * Shades a colour layer by giving its corners different colours; LayerColor::draw calls
 * cornerColors and adds the node's opacity. Colours and direction are read at each draw, so the
 * setters need no further step.
 */
#include "engine/render/LayerGradient.h"

#include <glm/geometric.hpp>

#include "engine/render/Quad.h"

namespace engine {

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Vec2(0, -1));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& direction) {
    return makeAutoreleased<LayerGradient>(start, end, direction);
}

bool LayerGradient::init(const Color4B& start, const Color4B& end, const Vec2& direction) {
    // White and opaque, because the node's colour and opacity multiply the gradient and would
    // otherwise tint or fade it.
    if (!LayerColor::init(Color4B{255, 255, 255, 255})) return false;
    start_ = start;
    end_ = end;
    setVector(direction);
    return true;
}

void LayerGradient::setVector(const Vec2& direction) {
    // A zero vector cannot be normalised in cornerColors, so the current direction stays.
    if (direction.x == 0 && direction.y == 0) return;
    direction_ = direction;
}

void LayerGradient::cornerColors(Color4B* corners) const {
    // Each corner's place along the direction, from 0 (start) to 1 (end), measured from the centre.
    const Vec2 unit = glm::normalize(direction_);
    // This is the largest dot product a corner can have, so t spans exactly 0 to 1. Straight down,
    // both top corners get 0 and both bottom ones 1; along (1, 1) the two corners off the diagonal
    // get 0.5.
    const float reach = std::abs(unit.x) + std::abs(unit.y);
    const Vec2 offsets[QUAD_CORNERS] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const Color3B tint = drawnColor();
    constexpr float FULL = 255.0f;
    for (std::size_t i = 0; i < QUAD_CORNERS; ++i) {
        const float t = std::clamp((glm::dot(offsets[i], unit) / reach + 1) / 2, 0.0f, 1.0f);
        auto mix = [t](uint8_t from, uint8_t to) {
            return static_cast<float>(from) + (static_cast<float>(to) - from) * t;
        };
        corners[i] = Color4B{static_cast<uint8_t>(mix(start_.r, end_.r) * tint.r / FULL + 0.5f),
                             static_cast<uint8_t>(mix(start_.g, end_.g) * tint.g / FULL + 0.5f),
                             static_cast<uint8_t>(mix(start_.b, end_.b) * tint.b / FULL + 0.5f),
                             static_cast<uint8_t>(mix(start_.a, end_.a) + 0.5f)};
    }
}

} // namespace engine
