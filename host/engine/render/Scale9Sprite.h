#pragma once
// A nine-slice picture: the corners keep their size, the edges stretch along, the centre both ways.
// Cap insets are a rectangle in the picture's pixels (y down) marking the centre cell; an empty one
// takes the middle third. A size smaller than both corners shrinks the corners evenly.
#include <string>

#include "engine/render/Quad.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    // A frame of that name if one is cached, else a file path; null and one log line when neither.
    static Scale9Sprite* create(const std::string& reference, const Rect& capInsets = Rect{});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect{});

    bool init() override;
    // Re-initialise in place with another picture; the size is kept when one was set.
    bool initWithImage(const std::string& reference, const Rect& capInsets = Rect{});
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect{});
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }
    // The picture's own size.
    Size getOriginalSize() const;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }

    void setBlendFunc(const BlendFunc& blend);
    BlendFunc getBlendFunc() const;

    void draw(Renderer& renderer, const Mat4& transform) override;
    const char* typeName() const override { return "Scale9Sprite"; }

    Scale9Sprite() = default;

protected:
    ~Scale9Sprite() override = default;

private:
    static constexpr std::size_t CELLS = 9;

    // Texture coordinates of a point of the picture, in its pixels from its top-left corner.
    Vec2 uvAt(float x, float y) const;
    Rect effectiveInsets() const;

    RefPtr<SpriteFrame> frame_;
    Rect capInsets_;
    BlendFunc blend_;
    bool blendSet_ = false;
};

} // namespace engine
