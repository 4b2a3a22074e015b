/*
 * Builds sprite frames from a region of a texture. The create functions all end in init(), which
 * checks the texture and the region before it stores anything, so a rejected frame holds no
 * texture.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2(0, 0), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    return makeAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance().addImage(textureFile), rect);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture) return false;
    // A turned frame occupies its height across the texture and its width down it.
    const float across = rotated ? rect.size.height : rect.size.width;
    const float down = rotated ? rect.size.width : rect.size.height;
    // The region may touch the texture's edge but not cross it. In a 64 by 64 texture, a turned
    // frame of 20 by 40 reaches 40 across: at x 24 it ends at 64 and passes, at x 25 it fails. An
    // empty region passes too.
    if (rect.origin.x < 0 || rect.origin.y < 0 || across < 0 || down < 0 ||
        rect.origin.x + across > static_cast<float>(texture->getPixelsWide()) ||
        rect.origin.y + down > static_cast<float>(texture->getPixelsHigh()))
        return false;
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

} // namespace engine
