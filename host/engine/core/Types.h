/*
 * Defines plain value types that are compared field by field, with no tolerance for rounding in
 * the floats. Rectangles run from their origin by their size, and colours default to white, opaque
 * where they have an alpha.
 */
#pragma once
// Geometry and colour values shared by the whole engine.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Mat4 = glm::mat4;

struct Size {
    float width = 0;
    float height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin{0, 0};
    Size size;

    float minX() const { return origin.x; }
    float maxX() const { return origin.x + size.width; }
    float minY() const { return origin.y; }
    float maxY() const { return origin.y + size.height; }
    // Edges count as inside: a rectangle at 0 with width 10 contains x = 10. A negative width or
    // height contains no point.
    bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    // Rectangles that merely touch intersect: x from 0 to 10 meets x from 10 to 20.
    bool intersects(const Rect& other) const {
        return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() || other.maxY() < minY());
    }
    bool operator==(const Rect&) const = default;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color4F&) const = default;
};

inline Color4B toColor4B(Color3B color, uint8_t alpha) { return {color.r, color.g, color.b, alpha}; }

namespace colors {
inline constexpr Color3B White{255, 255, 255};
inline constexpr Color3B Black{0, 0, 0};
} // namespace colors

// The full range of z-orders and repeat counts that callers use as "top" and "for ever".
inline constexpr int Z_ORDER_TOP = 2147483647;
inline constexpr int TAG_INVALID = -1;
// The scheduler tests for this exact value; a timer with another count ends.
inline constexpr unsigned REPEAT_FOREVER = 0xfffffffeu;

} // namespace engine
