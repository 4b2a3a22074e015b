/*
 * Draws a picture as a grid of three by three cells, whose corners keep their size while the edges
 * and the middle stretch to fill the content size. The frame comes from the initWith methods or
 * setSpriteFrame, and nothing is drawn without one. Each draw cuts the picture and the content
 * size into bands anew and pairs them cell by cell, so a changed size, frame or inset needs no
 * rebuilding.
 */
#include "engine/render/Scale9Sprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
const Vec2 CENTRE{0.5f, 0.5f};
constexpr float THIRD = 1.0f / 3.0f;
constexpr std::size_t BANDS = 3;

// The three bands along one side: the two caps keep their length unless they do not fit.
void bands(float total, float before, float after, float (&edges)[BANDS + 1]) {
    const float caps = before + after;
    // Caps that do not fit shrink in proportion and leave the middle empty: 30 and 10 in a total
    // of 20 are halved, giving the edges 0, 15, 15 and 20.
    const float shrink = caps > total && caps > 0 ? total / caps : 1.0f;
    edges[0] = 0;
    edges[1] = before * shrink;
    edges[2] = total - after * shrink;
    edges[3] = total;
}

// The picture's extent of one band. The stretched middle band stops at the centres of its outer texels,
// so that filtering never blends in the neighbouring cells over the whole stretched length.
void sourceBand(const float (&edges)[BANDS + 1], std::size_t band, float& from, float& to) {
    constexpr std::size_t MIDDLE = 1;
    constexpr float HALF_TEXEL = 0.5f;
    from = edges[band];
    to = edges[band + 1];
    // A middle band from 10 to 20 is read from 10.5 to 19.5. One of a single texel or less stays
    // whole, since trimming it would leave nothing or turn it inside out.
    if (band == MIDDLE && to - from > 2 * HALF_TEXEL) {
        from += HALF_TEXEL;
        to -= HALF_TEXEL;
    }
}

// A cached frame wins over an image file of the same name. A plain file is wrapped in a frame
// covering its whole texture, so the rest of the class deals with frames alone.
SpriteFrame* frameFor(const std::string& reference) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().findSpriteFrame(reference)) return frame;
    Texture2D* texture = TextureCache::getInstance().addImage(reference); // logs its failure
    return texture ? SpriteFrame::createWithTexture(texture, Rect{{0, 0}, texture->getContentSize()}) : nullptr;
}
} // namespace

Scale9Sprite* Scale9Sprite::create() { return makeAutoreleased<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& reference, const Rect& capInsets) {
    Scale9Sprite* sprite = create();
    // The sprite is autoreleased, so a failed one can be dropped without releasing it here.
    return sprite && sprite->initWithImage(reference, capInsets) ? sprite : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    Scale9Sprite* sprite = create();
    return sprite && sprite->initWithSpriteFrame(frame, capInsets) ? sprite : nullptr;
}

bool Scale9Sprite::init() {
    setAnchorPoint(CENTRE);
    return true;
}

bool Scale9Sprite::initWithImage(const std::string& reference, const Rect& capInsets) {
    return initWithSpriteFrame(frameFor(reference), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return false;
    capInsets_ = capInsets;
    // A size set before the frame is kept and the picture stretches to it; otherwise the node
    // takes the picture's own size.
    const bool sized = contentSize_.width > 0 || contentSize_.height > 0;
    frame_ = frame;
    if (!sized) setContentSize(getOriginalSize());
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Null is ignored, so a sprite that has a frame keeps one. The content size and the insets
    // stay as they were.
    if (!frame || frame == frame_.get()) return;
    frame_ = frame;
}

void Scale9Sprite::setCapInsets(const Rect& insets) { capInsets_ = insets; }

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getRect().size : Size{}; }

void Scale9Sprite::setBlendFunc(const BlendFunc& blend) {
    blend_ = blend;
    blendSet_ = true;
}

BlendFunc Scale9Sprite::getBlendFunc() const {
    // A blend set by the caller wins; until then it follows the current frame's texture and may
    // change with the frame.
    if (blendSet_) return blend_;
    const Texture2D* texture = frame_ ? frame_->getTexture() : nullptr;
    return !texture || texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                        : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

Rect Scale9Sprite::effectiveInsets() const {
    const Size size = getOriginalSize();
    // The insets are the middle cell's rectangle, measured from the picture's top left. Without
    // them the picture is cut in thirds: 30 by 60 gives a middle cell at (10, 20) of 10 by 20.
    if (capInsets_.size.width > 0 || capInsets_.size.height > 0) return capInsets_;
    return Rect{{size.width * THIRD, size.height * THIRD}, {size.width * THIRD, size.height * THIRD}};
}

// Takes a point in the upright picture, from its top left with y down, and needs a frame. For a
// region at (100, 50) of 20 by 40, the point (0, 0) falls on texel (100, 50), or on (140, 50) when
// the frame is rotated.
Vec2 Scale9Sprite::uvAt(float x, float y) const {
    const Rect& rect = frame_->getRect();
    const Texture2D* texture = frame_->getTexture();
    const float width = static_cast<float>(texture->getPixelsWide());
    const float height = static_cast<float>(texture->getPixelsHigh());
    // A frame stored a quarter turn clockwise has the picture's left column along its region's top.
    if (frame_->isRotated()) return {(rect.origin.x + rect.size.height - y) / width, (rect.origin.y + x) / height};
    return {(rect.origin.x + x) / width, (rect.origin.y + y) / height};
}

void Scale9Sprite::draw(Renderer& renderer, const Mat4& transform) {
    if (!frame_ || contentSize_.width <= 0 || contentSize_.height <= 0) return;
    const Size source = getOriginalSize();
    const Rect insets = effectiveInsets();
    // Picture bands run left to right and top to bottom; drawn bands left to right and bottom to top.
    const float sourceX[BANDS + 1] = {0, insets.minX(), insets.maxX(), source.width};
    const float sourceY[BANDS + 1] = {0, insets.minY(), insets.maxY(), source.height};
    float drawnX[BANDS + 1], drawnY[BANDS + 1];
    bands(contentSize_.width, insets.minX(), source.width - insets.maxX(), drawnX);
    // Drawn bands start at the bottom, so the picture's bottom margin comes first. A picture 30
    // high with insets from 5 to 20 has a lower cap of 10 and an upper one of 5; drawn 100 high,
    // its edges are 0, 10, 95 and 100.
    bands(contentSize_.height, source.height - insets.maxY(), insets.minY(), drawnY);

    const Texture2D* texture = frame_->getTexture();
    const Color4B color = vertexColor(drawnColor(), drawnOpacity(), texture->hasPremultipliedAlpha());
    Vertex quads[CELLS * QUAD_CORNERS];
    std::size_t count = 0;
    for (std::size_t row = 0; row < BANDS; ++row) {
        // Drawn row 0 is the bottom band, which is the picture's last.
        float top = 0, bottom = 0;
        sourceBand(sourceY, BANDS - 1 - row, top, bottom);
        for (std::size_t column = 0; column < BANDS; ++column) {
            const Rect cell{{drawnX[column], drawnY[row]},
                            {drawnX[column + 1] - drawnX[column], drawnY[row + 1] - drawnY[row]}};
            // A cell has no area when a cap is zero or the caps have used up the whole length.
            // count moves on only for drawn cells, which keeps the quads contiguous for drawQuads.
            if (cell.size.width <= 0 || cell.size.height <= 0) continue;
            float left = 0, right = 0;
            sourceBand(sourceX, column, left, right);
            QuadUV uv;
            uv.corner[0] = uvAt(left, bottom);
            uv.corner[1] = uvAt(right, bottom);
            uv.corner[2] = uvAt(left, top);
            uv.corner[3] = uvAt(right, top);
            makeQuad(transform, cell, uv, color, quads + count * QUAD_CORNERS);
            ++count;
        }
    }
    renderer.drawQuads(texture, quads, count, getBlendFunc());
}

} // namespace engine
