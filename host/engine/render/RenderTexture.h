#pragma once
// An off-screen picture to draw nodes into. Between begin() and end() whatever is visited goes into the
// texture, in its pixels with the origin at the lower left; afterwards the texture's pixels hold the
// result upright (rows from the top), ready to read or save, and the node shows it like a sprite.
// Without GL (the window-less mode) nothing is drawn and the pixels stay clear.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    // Null when the size is empty.
    static RenderTexture* create(int width, int height);
    using Node::init;
    bool init(int width, int height);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears the whole picture to one colour.
    void clear(float r, float g, float b, float a);
    // Draws `node` into the picture (between begin and end) as it would stand in the world.
    void drawNode(Node* node);

    Texture2D* getTexture() const { return texture_.get(); }
    Sprite* getSprite() const { return sprite_.get(); }
    // The pixels as RGBA rows from the top.
    const std::vector<uint8_t>& readPixels() const { return texture_->pixels(); }
    bool saveToFile(const std::string& path) const;

    void draw(Renderer& renderer, const Mat4& transform) override;
    const char* typeName() const override { return "RenderTexture"; }

    RenderTexture() = default;

protected:
    ~RenderTexture() override;

private:
    void open(const Color4F* clear);

    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    Renderer* renderer_ = nullptr; // the one drawing between begin and end
};

} // namespace engine
