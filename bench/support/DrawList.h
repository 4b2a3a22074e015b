#pragma once
// A renderer that collects a frame's vertices as a GL renderer would before drawing them, and counts its
// batches the same way: a new call whenever the texture or the blend changes, or a clip begins or ends. With
// it a bench times a frame's update and draw list without a GPU.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace bench_support {

class DrawList : public engine::Renderer {
public:
    void beginFrame(const engine::Color4F&) override {
        vertices_.clear();
        indices_.clear();
        calls_ = 0;
        open_ = false;
    }
    void endFrame() override {}
    void drawQuads(const engine::Texture2D* texture, const engine::Vertex* vertices, std::size_t quadCount,
                   engine::BlendFunc blend) override {
        batch(texture, blend);
        vertices_.insert(vertices_.end(), vertices, vertices + quadCount * 4);
    }
    void drawTriangles(const engine::Texture2D* texture, const engine::Vertex* vertices, std::size_t vertexCount,
                       const uint16_t* indices, std::size_t indexCount, engine::BlendFunc blend) override {
        batch(texture, blend);
        vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
        indices_.insert(indices_.end(), indices, indices + indexCount);
    }
    void beginStencil(float, bool) override { open_ = false; }
    void endStencil() override { open_ = false; }
    void popClip() override { open_ = false; }
    std::size_t drawCalls() const override { return calls_; }

private:
    void batch(const engine::Texture2D* texture, engine::BlendFunc blend) {
        if (open_ && texture == texture_ && blend == blend_) return;
        ++calls_;
        open_ = true;
        texture_ = texture;
        blend_ = blend;
    }
    std::vector<engine::Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::size_t calls_ = 0;
    bool open_ = false;
    const engine::Texture2D* texture_ = nullptr;
    engine::BlendFunc blend_;
};

} // namespace bench_support
