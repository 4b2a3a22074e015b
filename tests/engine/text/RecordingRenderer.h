/*
 * Keeps the quad batches it is given in a list that tests read after a draw, and ignores the other
 * drawing calls. The list grows until beginFrame or the test empties it.
 */
#pragma once
// A renderer that only remembers what it was asked to draw.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::testing_text {

struct DrawnQuads {
    // Not owned: it is valid only while the texture lives.
    const Texture2D* texture = nullptr;
    std::vector<Vertex> vertices;
    BlendFunc blend;
};

class RecordingRenderer : public Renderer {
public:
    void beginFrame(const Color4F&) override { calls.clear(); }
    void endFrame() override {}
    void drawQuads(const Texture2D* texture, const Vertex* vertices, std::size_t quadCount, BlendFunc blend) override {
        // Each quad has four vertices, copied so that they outlast the caller's array.
        calls.push_back({texture, std::vector<Vertex>(vertices, vertices + quadCount * 4), blend});
    }
    void drawTriangles(const Texture2D*, const Vertex*, std::size_t, const uint16_t*, std::size_t, BlendFunc) override {
    }
    void beginStencil(float, bool) override {}
    void endStencil() override {}
    void popClip() override {}
    std::size_t drawCalls() const override { return calls.size(); }

    std::vector<DrawnQuads> calls;
};

} // namespace engine::testing_text
