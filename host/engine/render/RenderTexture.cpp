/*
 * Pairs a texture that can be drawn into with a sprite that shows it. The begin methods point the
 * director's renderer at the texture, drawNode visits nodes into it, and end restores the
 * renderer's target. renderer_ is set only between the two and tells whether drawing is open;
 * without a renderer, it stays null and these calls draw nothing.
 */
#include "engine/render/RenderTexture.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
const Vec2 CENTRE{0.5f, 0.5f};
constexpr int BYTES_PER_PIXEL = 4;
} // namespace

RenderTexture* RenderTexture::create(int width, int height) { return makeAutoreleased<RenderTexture>(width, height); }

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0 || !Node::init()) return false;
    const std::vector<uint8_t> clearPixels(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BYTES_PER_PIXEL, 0);
    texture_ = Texture2D::createWithPixels(clearPixels.data(), width, height, true);
    sprite_ = Sprite::createWithTexture(texture_);
    if (!texture_ || !sprite_) return false;
    // With its lower-left corner on this node's origin, the sprite covers the content size under
    // the node's own transform.
    sprite_->setAnchorPoint(Vec2(0, 0));
    setAnchorPoint(CENTRE);
    setContentSize(texture_->getContentSize());
    return true;
}

RenderTexture::~RenderTexture() {
    if (renderer_) log::warning("a render texture died between begin and end");
}

void RenderTexture::open(const Color4F* clear) {
    assert(!renderer_ && "begin called twice");
    renderer_ = Director::instance().getRenderer();
    if (renderer_) renderer_->beginTarget(texture_, clear);
}

void RenderTexture::begin() { open(nullptr); }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    const Color4F colour{r, g, b, a};
    open(&colour);
}

void RenderTexture::end() {
    if (renderer_) renderer_->endTarget();
    renderer_ = nullptr;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::drawNode(Node* node) {
    if (!renderer_ || !node) return;
    Node* parent = node->getParent();
    // visit expects the parent's transform, so this keeps the node at its place in the world. The
    // opacity and colour passed are neutral: fading or tint from its ancestors is not carried in.
    const Mat4 parentTransform = parent ? parent->getNodeToWorldTransform() : Mat4(1.0f);
    node->visit(*renderer_, parentTransform, 255, colors::White);
}

bool RenderTexture::saveToFile(const std::string& path) const {
    return saveScreenshotPNG(path, texture_->pixels().data(), texture_->getPixelsWide(), texture_->getPixelsHigh());
}

void RenderTexture::draw(Renderer& renderer, const Mat4& transform) {
    // The sprite is not added as a child, so it is visited by hand with this node's transform,
    // opacity and colour.
    sprite_->visit(renderer, transform, drawnOpacity(), drawnColor());
}

} // namespace engine
