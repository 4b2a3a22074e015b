#include "engine/widgets/Drawing.h"

#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"

namespace engine::ui {

namespace {
// Any alpha marks the stencil.
constexpr float CLIP_ALPHA_THRESHOLD = 0.0f;

Vec2 toWorld(const Mat4& transform, float x, float y) {
    const glm::vec4 p = transform * glm::vec4(x, y, 0, 1);
    return {p.x, p.y};
}
} // namespace

void drawColorRect(Renderer& renderer, const Mat4& transform, const Rect& rect, Color4B color) {
    // Bottom-left, bottom-right, top-left, top-right.
    const Vertex quad[4] = {
        {toWorld(transform, rect.minX(), rect.minY()), {0, 0}, color},
        {toWorld(transform, rect.maxX(), rect.minY()), {1, 0}, color},
        {toWorld(transform, rect.minX(), rect.maxY()), {0, 1}, color},
        {toWorld(transform, rect.maxX(), rect.maxY()), {1, 1}, color},
    };
    renderer.drawQuads(nullptr, quad, 1, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

void beginClip(Renderer& renderer, const Mat4& transform, const Rect& rect) {
    renderer.beginStencil(CLIP_ALPHA_THRESHOLD, false);
    drawColorRect(renderer, transform, rect, Color4B{255, 255, 255, 255});
    renderer.endStencil();
}

void endClip(Renderer& renderer) { renderer.popClip(); }

} // namespace engine::ui
