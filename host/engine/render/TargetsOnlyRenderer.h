#pragma once
// A renderer that leaves the frame undrawn: it passes on to the renderer it wraps only what goes into
// render targets, whose pixels outlive the frame, and drops everything drawn into the frame itself. A
// display that draws its frames only when they are read back visits the scene through it meanwhile.
#include "engine/render/Renderer.h"

namespace engine {

class TargetsOnlyRenderer : public Renderer {
public:
    explicit TargetsOnlyRenderer(Renderer& inner) : inner_(inner) {}

    void beginFrame(const Color4F&) override {}
    void endFrame() override {}
    void drawQuads(const Texture2D* texture, const Vertex* vertices, std::size_t quadCount, BlendFunc blend) override;
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, std::size_t vertexCount,
                       const uint16_t* indices, std::size_t indexCount, BlendFunc blend) override;
    // Clips nest within a target or outside all of them, so each is passed on or dropped whole.
    void beginStencil(float alphaThreshold, bool inverted) override;
    void endStencil() override;
    void popClip() override;
    void beginTarget(Texture2D* target, const Color4F* clear) override;
    void endTarget() override;
    std::size_t drawCalls() const override { return inner_.drawCalls(); }

private:
    bool inTarget() const { return targets_ > 0; }

    Renderer& inner_;
    int targets_ = 0;
};

} // namespace engine
