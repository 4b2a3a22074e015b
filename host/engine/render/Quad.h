#pragma once
// Small steps that every drawing node shares: corners into world space and colours as the blend wants.
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/Renderer.h"

namespace engine {

inline constexpr std::size_t QUAD_CORNERS = 4;

// Texture coordinates of a quad's corners in the order bottom-left, bottom-right, top-left, top-right.
struct QuadUV {
    Vec2 corner[QUAD_CORNERS] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
};

inline Vec2 transformPoint(const Mat4& transform, Vec2 point) {
    return {transform[0][0] * point.x + transform[1][0] * point.y + transform[3][0],
            transform[0][1] * point.x + transform[1][1] * point.y + transform[3][1]};
}

// Writes the quad covering `local` (in the node's space) into `out`, all in one colour.
inline void makeQuad(const Mat4& transform, const Rect& local, const QuadUV& uv, Color4B color, Vertex* out) {
    const Vec2 corners[QUAD_CORNERS] = {{local.minX(), local.minY()},
                                        {local.maxX(), local.minY()},
                                        {local.minX(), local.maxY()},
                                        {local.maxX(), local.maxY()}};
    for (std::size_t i = 0; i < QUAD_CORNERS; ++i)
        out[i] = Vertex{transformPoint(transform, corners[i]), uv.corner[i], color};
}

inline constexpr std::size_t QUAD_INDICES = 6;

// The two triangles of the quad whose corners start at `base` (in the order above), sharing the diagonal.
inline void appendQuadIndices(std::vector<uint16_t>& out, uint16_t base) {
    const uint16_t quad[QUAD_INDICES] = {base,
                                         static_cast<uint16_t>(base + 1),
                                         static_cast<uint16_t>(base + 2),
                                         static_cast<uint16_t>(base + 2),
                                         static_cast<uint16_t>(base + 1),
                                         static_cast<uint16_t>(base + 3)};
    out.insert(out.end(), quad, quad + QUAD_INDICES);
}

// A node's drawn colour and opacity as vertex colour; with premultiplied alpha the colour is scaled too.
inline Color4B vertexColor(Color3B color, uint8_t opacity, bool premultiplied) {
    constexpr unsigned FULL = 255;
    if (!premultiplied) return toColor4B(color, opacity);
    return {static_cast<uint8_t>(color.r * opacity / FULL), static_cast<uint8_t>(color.g * opacity / FULL),
            static_cast<uint8_t>(color.b * opacity / FULL), opacity};
}

// A colour of 0-1 channels at `opacity` (0-1), premultiplied.
inline Color4B vertexColor(Color4F color, float opacity) {
    constexpr float FULL = 255.0f;
    auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * FULL + 0.5f); };
    const float alpha = std::clamp(color.a * opacity, 0.0f, 1.0f);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

} // namespace engine
