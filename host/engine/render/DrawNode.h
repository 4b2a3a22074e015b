#pragma once
// Filled shapes in the node's own space: polygons (convex, optionally edged), rectangles, dots and
// segments. Shapes accumulate until clear() and are drawn as one batch of triangles.
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();

    // A convex polygon; a border of `borderWidth` is laid along its edges when positive.
    void drawPolygon(const Vec2* points, std::size_t count, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void clear();

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    std::size_t vertexCount() const { return vertices_.size(); }

    void draw(Renderer& renderer, const Mat4& transform) override;
    const char* typeName() const override { return "DrawNode"; }

    DrawNode() = default;

protected:
    ~DrawNode() override = default;

private:
    // Adds the points as a triangle fan around the first.
    void addFan(const Vec2* points, std::size_t count, const Color4F& color);
    void addQuad(const Vec2 (&corners)[4], const Color4F& color);

    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<Vertex> drawn_;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
