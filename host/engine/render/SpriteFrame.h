#pragma once
// A named piece of a texture: the rectangle it occupies (in texture pixels, y down), whether the sheet
// stored it turned a quarter clockwise, and the untrimmed picture it was cut from: `originalSize`, with
// `offset` from the untrimmed centre to the trimmed one (y up).
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // Null when the texture is null or the rectangle lies outside it.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    // Loads the texture through the texture cache.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect);

    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

    SpriteFrame() = default;

protected:
    ~SpriteFrame() override = default;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_{0, 0};
    Size originalSize_;
};

} // namespace engine
