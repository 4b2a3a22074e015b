#pragma once
// The one GLES2 renderer. Consecutive quads and triangles that share a texture and a blend collect in one
// vertex batch and go out as one draw call; a change of texture, blend, clip or target flushes the
// batch. Textures are uploaded on first draw and again whenever their pixels changed.
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class GLRenderer : public Renderer {
public:
    // Needs a current GL context; the design area covers the current viewport until setViewport.
    GLRenderer();
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // False when the shaders did not build (logged once); such a renderer draws nothing.
    bool isValid() const { return program_ != 0; }
    // The design area, `design` points wide and high, maps onto `pixels` of the surface; letterboxing
    // leaves the rest in the clear colour.
    void setViewport(const Rect& pixels, const Size& design);

    void beginFrame(const Color4F& clear) override;
    void endFrame() override;
    void drawQuads(const Texture2D* texture, const Vertex* vertices, std::size_t quadCount, BlendFunc blend) override;
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, std::size_t vertexCount,
                       const uint16_t* indices, std::size_t indexCount, BlendFunc blend) override;
    void beginStencil(float alphaThreshold, bool inverted) override;
    void endStencil() override;
    void popClip() override;
    std::size_t drawCalls() const override { return drawCalls_; }
    void beginTarget(Texture2D* target, const Color4F* clear) override;
    void endTarget() override;

private:
    struct Clip {
        float alphaThreshold = 1;
        bool inverted = false;
        bool applied = false; // false past the stencil's depth: drawn unclipped by this level
    };
    struct Target {
        Texture2D* texture = nullptr;
        int previousFramebuffer = 0;
        int previousViewport[4] = {0, 0, 0, 0};
        Mat4 previousProjection{1.0f};
        std::vector<Clip> previousClips;
    };

    bool buildProgram();
    // Starts a new batch when the texture or blend differs from the open one.
    void useBatch(const Texture2D* texture, BlendFunc blend, std::size_t extraVertices);
    void flush();
    void bindTexture(const Texture2D& texture);
    void prepareFramebuffer(Texture2D& target);
    void applyProjection();
    void applyClipTest();
    void setAlphaThreshold(float threshold);

    uint32_t program_ = 0;
    int projectionLocation_ = -1;
    int textureLocation_ = -1;
    int thresholdLocation_ = -1;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    uint32_t contextId_ = 0;

    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    const Texture2D* batchTexture_ = nullptr;
    BlendFunc batchBlend_;

    Rect viewport_;
    Mat4 projection_{1.0f};
    std::vector<Clip> clips_;
    std::vector<Target> targets_;
    std::vector<uint8_t> readBack_;
    std::size_t drawCalls_ = 0;
    bool warnedDepth_ = false;
};

} // namespace engine
