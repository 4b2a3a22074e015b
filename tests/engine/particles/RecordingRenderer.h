/*
 * Stores each quad or triangle drawing as one entry in a public list, which beginFrame empties.
 * Stencil and clip calls leave no trace, so the list shows geometry as submitted, before any
 * clipping.
 */
#pragma once
// A renderer that only remembers what it was asked to draw, so tests can check geometry without GL.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::testing {

class RecordingRenderer : public Renderer {
public:
    struct Call {
        // Not owned: good for comparing identities, but valid to follow only while the texture
        // lives.
        const Texture2D* texture = nullptr;
        std::vector<Vertex> vertices;
        std::size_t indexCount = 0;
        BlendFunc blend;
    };

    void beginFrame(const Color4F&) override { calls.clear(); }
    void endFrame() override {}
    void drawQuads(const Texture2D* texture, const Vertex* vertices, std::size_t quadCount, BlendFunc blend) override {
        // A quad has 4 vertices and 6 indices, so 3 quads are stored as 12 and 18. The vertices
        // are copied because the caller's array need not outlive the call.
        calls.push_back({texture, std::vector<Vertex>(vertices, vertices + quadCount * 4), quadCount * 6, blend});
    }
    // The index values are dropped and only their count is kept.
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, std::size_t vertexCount, const uint16_t*,
                       std::size_t indexCount, BlendFunc blend) override {
        calls.push_back({texture, std::vector<Vertex>(vertices, vertices + vertexCount), indexCount, blend});
    }
    void beginStencil(float, bool) override {}
    void endStencil() override {}
    void popClip() override {}
    std::size_t drawCalls() const override { return calls.size(); }

    std::vector<Call> calls;
};

} // namespace engine::testing
