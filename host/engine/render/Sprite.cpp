/*
 * Turns a texture, a region of one or a sprite frame into a single quad for the renderer. The
 * create functions make an empty autoreleased sprite and run the matching init on it; an init that
 * has its picture resets the sprite through init() and then sets the new region. Setters only
 * store state and mark the quad dirty, and the next quadRect() or quadUV() rebuilds position and
 * texture coordinates together. Code that changes an input of updateQuad() therefore has to set
 * quadDirty_, or the old quad is drawn.
 */
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
const Vec2 CENTRE{0.5f, 0.5f};

Rect wholeTexture(const Texture2D* texture) { return Rect{{0, 0}, texture->getContentSize()}; }

// A failed re-initialisation leaves an autoreleased sprite that the frame's end frees.
Sprite* keepIf(Sprite* sprite, bool initialised) { return sprite && initialised ? sprite : nullptr; }
} // namespace

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    return keepIf(sprite, sprite->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* sprite = create();
    return keepIf(sprite, sprite->initWithFile(file, rect));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* sprite = create();
    return keepIf(sprite, sprite->initWithSpriteFrameName(name));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    return keepIf(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    return keepIf(sprite, sprite->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    Sprite* sprite = create();
    return keepIf(sprite, sprite->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithImage(const std::string& reference) {
    Sprite* sprite = create();
    return keepIf(sprite, sprite->initWithImage(reference));
}

// Resets the picture, flips, blend choice, anchor and content size, and does not call
// Node::init(). blend_ keeps its old value, which getBlendFunc() ignores while blendSet_ is false.
bool Sprite::init() {
    setAnchorPoint(CENTRE);
    texture_.reset();
    frame_.reset();
    flippedX_ = flippedY_ = false;
    blendSet_ = false;
    setTextureRect(Rect{}, false, Size{});
    return true;
}

// The texture is loaded before anything is reset, so a failed load returns false and leaves the
// sprite as it was.
bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    // init() drops frame_ and texture_, which may hold the last reference to this very frame; the
    // local reference carries it across the reset.
    RefPtr<SpriteFrame> keep(frame);
    init();
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, wholeTexture(texture));
}

// A null texture is accepted here and gives an untextured rectangle of the region's size, while
// the overload without a rectangle returns false for it.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    RefPtr<Texture2D> keep(texture);
    init();
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithImage(const std::string& reference) {
    // The quiet lookup is used because a miss is normal here: the reference is then tried as a
    // file path.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().findSpriteFrame(reference))
        return initWithSpriteFrame(frame);
    return initWithFile(reference);
}

// ---- texture, rectangle and frame ----

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_.get()) return;
    texture_ = texture;
    frame_.reset();
    quadDirty_ = true;
    // Only a region with no extent either way, as init() leaves it, is replaced; this also sets
    // the content size to the texture's.
    if (texture && rect_.size.width <= 0 && rect_.size.height <= 0) setTextureRect(wholeTexture(texture));
}

void Sprite::setTexture(const std::string& file) {
    // A file that does not load leaves the sprite as it was (the cache logged it).
    if (Texture2D* texture = TextureCache::getInstance().addImage(file)) setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // A region set directly no longer belongs to the frame shown before, so the frame and its
    // offset are dropped. setSpriteFrame() relies on this call for the shared work and restores
    // both afterwards.
    frame_.reset();
    rect_ = rect;
    rotated_ = rotated;
    untrimmedSize_ = untrimmedSize;
    frameOffset_ = Vec2(0, 0);
    setContentSize(untrimmedSize);
    quadDirty_ = true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame || frame == frame_.get()) return;
    // getRect() and getOriginalSize() pass references into the frame, so it has to stay alive
    // while setTextureRect() lets go of the previous one.
    RefPtr<SpriteFrame> keep(frame);
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Offset and frame are stored last because setTextureRect() clears both. The quad is still
    // dirty at this point, so the offset is picked up by the next rebuild.
    frameOffset_ = frame->getOffset();
    frame_ = frame;
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (frame_) return frame_.get();
    if (!texture_) return nullptr;
    // The frame made here is autoreleased and not stored in frame_, so repeated calls return
    // different objects and a caller that keeps one must hold a reference. It is null when the
    // region reaches outside the texture.
    return SpriteFrame::createWithTexture(texture_.get(), rect_, rotated_, frameOffset_, untrimmedSize_);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    if (frame == frame_.get()) return true;
    // Another frame object also counts as displayed when it has the same texture and rectangle;
    // rotation, offset and untrimmed size are not compared.
    return frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

void Sprite::setFlippedX(bool flipped) {
    if (flipped == flippedX_) return;
    flippedX_ = flipped;
    quadDirty_ = true;
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped == flippedY_) return;
    flippedY_ = flipped;
    quadDirty_ = true;
}

void Sprite::setBlendFunc(const BlendFunc& blend) {
    blend_ = blend;
    blendSet_ = true;
}

BlendFunc Sprite::getBlendFunc() const {
    if (blendSet_) return blend_;
    return !texture_ || texture_->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                          : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

// ---- drawing ----

const Rect& Sprite::quadRect() const {
    if (quadDirty_) updateQuad();
    return quadRect_;
}

const QuadUV& Sprite::quadUV() const {
    if (quadDirty_) updateQuad();
    return quadUV_;
}

void Sprite::updateQuad() const {
    quadDirty_ = false;
    // The trimmed rectangle sits in the untrimmed one, moved by the frame's offset; flipping mirrors it.
    Vec2 origin{(untrimmedSize_.width - rect_.size.width) / 2 + frameOffset_.x,
                (untrimmedSize_.height - rect_.size.height) / 2 + frameOffset_.y};
    // Mirroring swaps the trimmed margins. With an untrimmed width of 100, a region 60 wide and an
    // offset of 5, origin.x is 20 + 5 = 25, leaving 15 on the right; flipped it becomes 100 - 25 -
    // 60 = 15.
    if (flippedX_) origin.x = untrimmedSize_.width - origin.x - rect_.size.width;
    if (flippedY_) origin.y = untrimmedSize_.height - origin.y - rect_.size.height;
    quadRect_ = Rect{origin, rect_.size};

    enum E_Corner { BottomLeft, BottomRight, TopLeft, TopRight };
    if (!texture_) {
        quadUV_ = QuadUV{};
    } else {
        const float width = static_cast<float>(texture_->getPixelsWide());
        const float height = static_cast<float>(texture_->getPixelsHigh());
        // rect_ holds the upright size even for a turned region, so the sides trade places in the
        // texture. A turned 30 by 50 picture at (10, 20) in a 100 by 200 texture covers 50 across
        // and 30 down: left 0.1, right 0.6, top 0.1, bottom 0.25.
        const float across = rotated_ ? rect_.size.height : rect_.size.width;
        const float down = rotated_ ? rect_.size.width : rect_.size.height;
        const float left = rect_.origin.x / width, right = (rect_.origin.x + across) / width;
        const float top = rect_.origin.y / height, bottom = (rect_.origin.y + down) / height;
        if (rotated_) {
            // Stored a quarter turn clockwise: the picture's left column runs along the region's top.
            quadUV_.corner[BottomLeft] = {left, top};
            quadUV_.corner[BottomRight] = {left, bottom};
            quadUV_.corner[TopLeft] = {right, top};
            quadUV_.corner[TopRight] = {right, bottom};
        } else {
            quadUV_.corner[BottomLeft] = {left, bottom};
            quadUV_.corner[BottomRight] = {right, bottom};
            quadUV_.corner[TopLeft] = {left, top};
            quadUV_.corner[TopRight] = {right, top};
        }
    }
    // The corners are already named as the upright picture has them, so swapping them here flips
    // turned and upright regions alike. Swapping before the rotation was resolved would mirror a
    // turned picture along the wrong axis.
    if (flippedX_) {
        std::swap(quadUV_.corner[BottomLeft], quadUV_.corner[BottomRight]);
        std::swap(quadUV_.corner[TopLeft], quadUV_.corner[TopRight]);
    }
    if (flippedY_) {
        std::swap(quadUV_.corner[BottomLeft], quadUV_.corner[TopLeft]);
        std::swap(quadUV_.corner[BottomRight], quadUV_.corner[TopRight]);
    }
}

void Sprite::draw(Renderer& renderer, const Mat4& transform) {
    const Rect& local = quadRect();
    if (local.size.width <= 0 || local.size.height <= 0) return;
    // Without a texture the white one is drawn, so the vertex colour alone shows.
    const Texture2D* texture = texture_ ? texture_.get() : Texture2D::white();
    Vertex quad[QUAD_CORNERS];
    // The vertex colour is premultiplied or not according to the texture's alpha; for a textured
    // sprite getBlendFunc() follows the same flag until a blend is set, which keeps colour and
    // blend in agreement.
    makeQuad(transform, local, quadUV(), vertexColor(drawnColor(), drawnOpacity(), texture->hasPremultipliedAlpha()),
             quad);
    renderer.drawQuads(texture, quad, 1, getBlendFunc());
}

} // namespace engine
