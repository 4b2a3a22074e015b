#pragma once
// A rectangle of one colour, as large as the screen unless sized. Like every layer it is placed by its
// lower-left corner, and scales and turns about its centre.
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class LayerColor : public Node {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);

    void changeWidthAndHeight(float width, float height);
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const Mat4& transform) override;
    const char* typeName() const override { return "LayerColor"; }

    LayerColor() = default;

protected:
    ~LayerColor() override = default;
    // The colour of each corner (bottom-left, bottom-right, top-left, top-right) before opacity.
    virtual void cornerColors(Color4B* corners) const;

private:
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
