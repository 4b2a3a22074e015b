/*
 * Lays a ribbon through a node's recent positions. Entering the scene schedules update, which ages
 * the points, drops the faded ones and may add the current position; visit keeps the parent's
 * transform, and draw turns the points into one indexed mesh. Points are stored oldest first, an
 * order that both the dropping and the texture's run along the ribbon depend on.
 */
#include "engine/render/MotionStreak.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

#include "engine/render/Quad.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// Two vertices per point; 16-bit indices bound the ribbon's length.
constexpr std::size_t MAX_POINTS = std::numeric_limits<uint16_t>::max() / 2;
// Keeps fade_ above zero, since draw divides by it.
constexpr float MIN_FADE = 1.0f / 1000;
} // namespace

MotionStreak* MotionStreak::create(float fade, float minSegment, float stroke, const Color3B& color,
                                   Texture2D* texture) {
    return makeAutoreleased<MotionStreak>(fade, minSegment, stroke, color, texture);
}

MotionStreak* MotionStreak::create(float fade, float minSegment, float stroke, const Color3B& color,
                                   const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    return texture ? create(fade, minSegment, stroke, color, texture) : nullptr;
}

bool MotionStreak::init(float fade, float minSegment, float stroke, const Color3B& color, Texture2D* texture) {
    if (!Node::init()) return false;
    fade_ = std::max(fade, MIN_FADE);
    minSegment_ = std::max(minSegment, 0.0f);
    stroke_ = stroke;
    texture_ = texture;
    setColor(color);
    return true;
}

void MotionStreak::reset() { points_.clear(); }

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::dropFaded() {
    // All points age by the same step and new ones join at the back with age 0, so the first point
    // still young enough ends the faded run. If there is none, everything is erased.
    const auto faded = std::find_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age < fade_; });
    points_.erase(points_.begin(), faded);
}

void MotionStreak::update(float dt) {
    for (Point& point : points_) point.age += dt;
    dropFaded();
    // The distance is measured from the last kept point, not the last frame, so slow movement adds
    // up: at 1 unit a frame and a minimum of 3, every third frame adds a point. The empty test
    // must come first, as back() needs a point.
    const bool moved = points_.empty() || glm::length(position_ - points_.back().position) >= minSegment_;
    if (moved && points_.size() < MAX_POINTS) points_.push_back(Point{position_, 0});
}

void MotionStreak::visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
                         const Color3B& parentColor) {
    // Points are positions in the parent's space; the node's own transform would drag the old ones
    // along with it.
    parentTransform_ = parentTransform;
    Node::visit(renderer, parentTransform, parentOpacity, parentColor);
}

void MotionStreak::draw(Renderer& renderer, const Mat4&) {
    if (points_.size() < 2) return;
    vertices_.clear();
    indices_.clear();
    const Texture2D* texture = texture_ ? texture_.get() : Texture2D::white();
    const float last = static_cast<float>(points_.size() - 1);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        // Each point's side follows the ribbon's direction there.
        const Vec2 ahead = points_[std::min(i + 1, points_.size() - 1)].position;
        const Vec2 behind = points_[i == 0 ? 0 : i - 1].position;
        Vec2 along = ahead - behind;
        // Neighbours on the same spot give no direction, and normalising a zero vector would yield
        // invalid coordinates.
        if (glm::length(along) <= 0) along = Vec2(1, 0);
        const Vec2 side = stroke_ / 2 * glm::normalize(Vec2(-along.y, along.x));
        // An age of 0.25 with a fade of 1 leaves 0.75, which is an opacity of 191 out of 255.
        const float life = 1 - points_[i].age / fade_;
        const auto opacity = static_cast<uint8_t>(std::clamp(life, 0.0f, 1.0f) * drawnOpacity());
        const Color4B color = vertexColor(drawnColor(), opacity, texture->hasPremultipliedAlpha());
        const float u = static_cast<float>(i) / last;
        vertices_.push_back(Vertex{transformPoint(parentTransform_, points_[i].position - side), {u, 1}, color});
        vertices_.push_back(Vertex{transformPoint(parentTransform_, points_[i].position + side), {u, 0}, color});
    }
    // Consecutive points' vertex pairs make the quads of the ribbon.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) appendQuadIndices(indices_, static_cast<uint16_t>(i * 2));
    renderer.drawTriangles(texture, vertices_.data(), vertices_.size(), indices_.data(), indices_.size(), blend_);
}

} // namespace engine
