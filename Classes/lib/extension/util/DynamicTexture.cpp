/*
 * Draws one node over another into an off-screen target, reads the pixels back and makes a
 * separate texture from them. The two forms that take image names only prepare sprites and then
 * pass control down to the form that takes nodes. A null result from any sprite or from the
 * read-back ends the chain with null.
 */
#include "lib/extension/util/DynamicTexture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace lib::extension::util {

using engine::Node;
using engine::Sprite;
using engine::Texture2D;

namespace {

constexpr std::size_t RGBA = 4;

Sprite* spriteAtOrigin(const std::string& image) {
    Sprite* sprite = Sprite::create(image);
    // With the lower left corner as anchor, a sprite at position 0,0 fills the target from its
    // corner; a centred anchor would leave most of it outside.
    if (sprite) sprite->setAnchorPoint({0, 0});
    return sprite;
}

} // namespace

Texture2D* createDynamicTexture(Node* base, Node* overlay) {
    if (!base) return nullptr;
    // The fraction is dropped: 100.7 by 50.2 becomes a target of 100 by 50.
    const int width = static_cast<int>(base->getContentSize().width);
    const int height = static_cast<int>(base->getContentSize().height);
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    if (!target) {
        engine::log::error("createDynamicTexture: no picture of {}x{}", width, height);
        return nullptr;
    }
    target->begin();
    // The order decides what lies on top: the base first, then the overlay. Both draws must fall
    // between begin and end, and the pixels are read after that.
    target->drawNode(base);
    target->drawNode(overlay);
    target->end();
    const std::vector<uint8_t>& pixels = target->readPixels();
    // Four bytes a pixel, so 100 by 50 must give 20000. Checking this first keeps the texture
    // creation from reading past a short buffer.
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * RGBA) {
        engine::log::error("createDynamicTexture: the picture could not be read back");
        return nullptr;
    }
    // The render target keeps its own texture; the copy stands alone once the target has gone.
    return Texture2D::createWithPixels(pixels.data(), width, height);
}

Texture2D* createDynamicTexture(const std::string& image, Node* overlay) {
    Sprite* base = spriteAtOrigin(image);
    return base ? createDynamicTexture(base, overlay) : nullptr;
}

Texture2D* createDynamicTexture(const std::string& image, const std::string& overlayImage, const engine::Vec2& at) {
    // The overlay is made first, so when its image fails the base is never created.
    Sprite* overlay = spriteAtOrigin(overlayImage);
    if (!overlay) return nullptr;
    overlay->setPosition(at);
    return createDynamicTexture(image, overlay);
}

} // namespace lib::extension::util
