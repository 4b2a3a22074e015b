#pragma once
// A colour layer shading from a start colour to an end colour along a direction (down by default).
#include "engine/render/LayerColor.h"

namespace engine {

class LayerGradient : public LayerColor {
public:
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& direction);
    using LayerColor::init;
    bool init(const Color4B& start, const Color4B& end, const Vec2& direction);

    void setStartColor(const Color4B& color) { start_ = color; }
    void setEndColor(const Color4B& color) { end_ = color; }
    const Color4B& getStartColor() const { return start_; }
    const Color4B& getEndColor() const { return end_; }
    // Normalised when drawn; a zero vector keeps the default.
    void setVector(const Vec2& direction);
    const Vec2& getVector() const { return direction_; }

    const char* typeName() const override { return "LayerGradient"; }

    LayerGradient() = default;

protected:
    ~LayerGradient() override = default;
    void cornerColors(Color4B* corners) const override;

private:
    Color4B start_;
    Color4B end_;
    Vec2 direction_{0, -1};
};

} // namespace engine
