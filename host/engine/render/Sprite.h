#pragma once
// A textured rectangle: a whole texture, a rectangle of one, or a sprite frame with its trimming undone
// (the content size is the untrimmed size). Without a texture it draws its rectangle in its colour.
// Every `initWith...` re-initialises a live sprite in place.
#include <string>

#include "engine/render/Quad.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();
    // Null and one log line when the file is missing or undecodable.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    // Null, logged as missing, when no frame has the name.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // A frame of that name if one is cached, else a file path.
    static Sprite* createWithImage(const std::string& reference);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithImage(const std::string& reference);

    // Keeps the texture rectangle unless there was none, which becomes the whole texture.
    void setTexture(Texture2D* texture);
    // Keeps the current texture when the file is missing or undecodable.
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return texture_.get(); }
    void setTextureRect(const Rect& rect);
    // `untrimmedSize` becomes the content size; the rectangle sits in its middle.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    void setSpriteFrame(SpriteFrame* frame);
    // Leaves the sprite as it is when no frame has the name (logged as missing).
    void setSpriteFrame(const std::string& name);
    // The frame shown: the one last set, or one made of the current texture and rectangle.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    // Until set, the blend follows the texture: premultiplied alpha or plain alpha.
    void setBlendFunc(const BlendFunc& blend);
    BlendFunc getBlendFunc() const;

    void draw(Renderer& renderer, const Mat4& transform) override;
    const char* typeName() const override { return "Sprite"; }

    // Where the rectangle sits in the node's space, and the corners' texture coordinates.
    const Rect& quadRect() const;
    const QuadUV& quadUV() const;

    Sprite() = default;

protected:
    ~Sprite() override = default;

private:
    void updateQuad() const;

    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 frameOffset_{0, 0};
    Size untrimmedSize_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_;
    bool blendSet_ = false;

    mutable bool quadDirty_ = true;
    mutable Rect quadRect_;
    mutable QuadUV quadUV_;
};

} // namespace engine
