/*
 * Collects filled shapes as indexed triangles in the node's own space and draws them as one batch.
 * Shape calls reduce to a triangle fan appended to shared vertex and index arrays, which last
 * until clear(). Drawing transforms and fades a scratch copy, so the stored shapes stay unchanged
 * from frame to frame.
 */
#include "engine/render/DrawNode.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
constexpr std::size_t DOT_SEGMENTS = 24;
constexpr float TWO_PI = 6.28318530718f;
constexpr std::size_t MAX_VERTICES = std::numeric_limits<uint16_t>::max();

Color4B premultiplied(const Color4F& color) { return vertexColor(color, 1.0f); }
} // namespace

DrawNode* DrawNode::create() { return makeAutoreleased<DrawNode>(); }

void DrawNode::addFan(const Vec2* points, std::size_t count, const Color4F& color) {
    if (count < 3) return;
    // A shape that does not fit is refused whole, so each index still fits in 16 bits: 65530
    // vertices held plus 6 new ones exceed 65535.
    if (vertices_.size() + count > MAX_VERTICES) {
        log::warning("a drawn shape of {} points exceeds what one node holds", count);
        return;
    }
    const auto base = static_cast<uint16_t>(vertices_.size());
    const Color4B vertexColour = premultiplied(color);
    for (std::size_t i = 0; i < count; ++i) vertices_.push_back(Vertex{points[i], Vec2(0.5f, 0.5f), vertexColour});
    // Four points at base 8 give the triangles 8, 9, 10 and 8, 10, 11.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(static_cast<uint16_t>(base + i));
        indices_.push_back(static_cast<uint16_t>(base + i + 1));
    }
}

void DrawNode::addQuad(const Vec2 (&corners)[4], const Color4F& color) { addFan(corners, 4, color); }

void DrawNode::drawPolygon(const Vec2* points, std::size_t count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (!points || count < 3) return;
    if (fill.a > 0) addFan(points, count, fill);
    if (borderWidth <= 0 || border.a <= 0) return;
    // The modulo closes the outline: with four points the last segment joins 3 to 0.
    for (std::size_t i = 0; i < count; ++i) drawSegment(points[i], points[(i + 1) % count], borderWidth / 2, border);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    Vec2 rim[DOT_SEGMENTS];
    for (std::size_t i = 0; i < DOT_SEGMENTS; ++i) {
        const float angle = TWO_PI * static_cast<float>(i) / DOT_SEGMENTS;
        rim[i] = position + radius * Vec2(std::cos(angle), std::sin(angle));
    }
    addFan(rim, DOT_SEGMENTS, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    const Vec2 along = to - from;
    // A segment of no length has no direction, and normalizing it would divide by zero.
    if (glm::length(along) <= 0) return;
    // From (0,0) to (10,0) with radius 2, side is (0,2) and the rectangle spans y from -2 to 2.
    const Vec2 side = radius * glm::normalize(Vec2(-along.y, along.x));
    const Vec2 corners[4] = {from - side, to - side, to + side, from + side};
    addQuad(corners, color);
}

void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const Mat4& transform) {
    if (indices_.empty()) return;
    drawn_.resize(vertices_.size());
    constexpr unsigned FULL = 255;
    const unsigned opacity = drawnOpacity();
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        // The colour is premultiplied, so opacity scales all four channels: 200 at opacity 128
        // becomes 100.
        const Color4B c = vertices_[i].color;
        drawn_[i] =
            Vertex{transformPoint(transform, vertices_[i].position), vertices_[i].uv,
                   Color4B{static_cast<uint8_t>(c.r * opacity / FULL), static_cast<uint8_t>(c.g * opacity / FULL),
                           static_cast<uint8_t>(c.b * opacity / FULL), static_cast<uint8_t>(c.a * opacity / FULL)}};
    }
    renderer.drawTriangles(Texture2D::white(), drawn_.data(), drawn_.size(), indices_.data(), indices_.size(), blend_);
}

} // namespace engine
