#pragma once
// What nodes draw through. The GL renderer batches consecutive quads that share a texture and a blend
// into one draw call; the window-less mode has no renderer at all, so nothing here may be needed to run.
#include <cstddef>
#include <cstdint>

#include "engine/core/Types.h"

namespace engine {

class Texture2D;

// One corner of a quad or triangle, already in world (design) coordinates.
struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color4B color;
};

// GL blend factors, by value, so that layouts can name them as numbers.
struct BlendFunc {
    uint32_t src = 1;      // GL_ONE
    uint32_t dst = 0x0303; // GL_ONE_MINUS_SRC_ALPHA
    bool operator==(const BlendFunc&) const = default;

    static const BlendFunc ALPHA_PREMULTIPLIED;     // one, one - source alpha
    static const BlendFunc ALPHA_NON_PREMULTIPLIED; // source alpha, one - source alpha
    static const BlendFunc ADDITIVE;                // one, one
    static const BlendFunc ALPHA_ADDITIVE;          // source alpha, one
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(const Color4F& clear) = 0;
    virtual void endFrame() = 0;

    // `quadCount` quads of four vertices each, in the order bottom-left, bottom-right, top-left, top-right.
    // A null texture draws the plain vertex colours.
    virtual void drawQuads(const Texture2D* texture, const Vertex* vertices, std::size_t quadCount,
                           BlendFunc blend) = 0;
    // Indexed triangles (polygons, nine-slices with custom geometry, particles).
    virtual void drawTriangles(const Texture2D* texture, const Vertex* vertices, std::size_t vertexCount,
                               const uint16_t* indices, std::size_t indexCount, BlendFunc blend) = 0;

    // Clipping by stencil: what is drawn between beginStencil and endStencil marks the stencil where its
    // alpha exceeds `alphaThreshold` (1 or more: wherever it covers); what follows until popClip is drawn
    // only inside (or, inverted, outside) the marks. Clips nest.
    virtual void beginStencil(float alphaThreshold, bool inverted) = 0;
    virtual void endStencil() = 0;
    virtual void popClip() = 0;

    // Sends what is drawn until endTarget into `target` (a render texture) instead of the frame, in a
    // space of the target's pixels with y up; cleared first to `clear` when given. Targets nest, and may
    // be used outside a frame. endTarget copies the result back into the texture's pixels, rows from the
    // top like every texture. Without GL nothing is drawn and the pixels stay as they were.
    virtual void beginTarget(Texture2D* target, const Color4F* clear) {
        (void)target;
        (void)clear;
    }
    virtual void endTarget() {}

    // Draw calls issued since the frame began.
    virtual std::size_t drawCalls() const = 0;
};

} // namespace engine
