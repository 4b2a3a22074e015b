#pragma once
// A fading ribbon behind a moving node: each frame its position, if it moved at least the minimum
// segment, adds a point; points fade out over `fade` seconds. Move the streak itself (setPosition or
// actions); it draws in its parent's space.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class MotionStreak : public Node {
public:
    // `texture` may be null for a plain coloured ribbon.
    static MotionStreak* create(float fade, float minSegment, float stroke, const Color3B& color, Texture2D* texture);
    // Null and one log line when the file is missing or undecodable.
    static MotionStreak* create(float fade, float minSegment, float stroke, const Color3B& color,
                                const std::string& file);
    using Node::init;
    bool init(float fade, float minSegment, float stroke, const Color3B& color, Texture2D* texture);

    // Forgets every point.
    void reset();
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    Texture2D* getTexture() const { return texture_.get(); }
    std::size_t pointCount() const { return points_.size(); }

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;
    void draw(Renderer& renderer, const Mat4& transform) override;
    const char* typeName() const override { return "MotionStreak"; }

    MotionStreak() = default;

protected:
    ~MotionStreak() override = default;

private:
    struct Point {
        Vec2 position{0, 0};
        float age = 0;
    };

    void dropFaded();

    RefPtr<Texture2D> texture_;
    std::vector<Point> points_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    Mat4 parentTransform_{1.0f};
    float fade_ = 1;
    float minSegment_ = 1;
    float stroke_ = 1;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
