/*
 * Draws a coloured rectangle over the node's content size. The shorter create and init forms fill
 * in transparent black and the window's size, and end in the init that takes a size. Each draw
 * asks the virtual cornerColors for four colours, so a subclass can shade the rectangle while its
 * geometry and opacity are handled here.
 */
#include "engine/render/LayerColor.h"

#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
const Vec2 CENTRE{0.5f, 0.5f};
constexpr Color4B TRANSPARENT_BLACK{0, 0, 0, 0};
} // namespace

LayerColor* LayerColor::create() { return makeAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) { return makeAutoreleased<LayerColor>(color); }

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return makeAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init() { return init(TRANSPARENT_BLACK); }

bool LayerColor::init(const Color4B& color) {
    const Size screen = Director::instance().getWinSize();
    return init(color, screen.width, screen.height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(CENTRE);
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size{width, height});
    return true;
}

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size{width, height}); }

void LayerColor::cornerColors(Color4B* corners) const {
    // Alpha stays at 255 because draw multiplies in the node's opacity; using it here would apply
    // it twice.
    for (std::size_t i = 0; i < QUAD_CORNERS; ++i) corners[i] = toColor4B(drawnColor(), 255);
}

void LayerColor::draw(Renderer& renderer, const Mat4& transform) {
    if (contentSize_.width <= 0 || contentSize_.height <= 0) return;
    Color4B corners[QUAD_CORNERS];
    cornerColors(corners);
    Vertex quad[QUAD_CORNERS];
    // The colour passed here is only a filler: the loop below sets each corner's own.
    makeQuad(transform, Rect{{0, 0}, contentSize_}, QuadUV{}, Color4B{}, quad);
    constexpr unsigned FULL = 255;
    for (std::size_t i = 0; i < QUAD_CORNERS; ++i) {
        // A corner alpha of 128 under an opacity of 128 gives 16384 / 255 = 64.
        const auto opacity = static_cast<uint8_t>(corners[i].a * drawnOpacity() / FULL);
        quad[i].color = vertexColor(Color3B{corners[i].r, corners[i].g, corners[i].b}, opacity, true);
    }
    renderer.drawQuads(Texture2D::white(), quad, 1, blend_);
}

} // namespace engine
