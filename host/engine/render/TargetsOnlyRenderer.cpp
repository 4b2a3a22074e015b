/*
 * Passes drawing, stencil and clip calls to the wrapped renderer only while at least one target is
 * open, which it knows by counting beginTarget against endTarget.
 */
#include "engine/render/TargetsOnlyRenderer.h"

namespace engine {

void TargetsOnlyRenderer::drawQuads(const Texture2D* texture, const Vertex* vertices, std::size_t quadCount,
                                    BlendFunc blend) {
    if (inTarget()) inner_.drawQuads(texture, vertices, quadCount, blend);
}

void TargetsOnlyRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, std::size_t vertexCount,
                                        const uint16_t* indices, std::size_t indexCount, BlendFunc blend) {
    if (inTarget()) inner_.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
}

void TargetsOnlyRenderer::beginStencil(float alphaThreshold, bool inverted) {
    if (inTarget()) inner_.beginStencil(alphaThreshold, inverted);
}

void TargetsOnlyRenderer::endStencil() {
    if (inTarget()) inner_.endStencil();
}

void TargetsOnlyRenderer::popClip() {
    if (inTarget()) inner_.popClip();
}

void TargetsOnlyRenderer::beginTarget(Texture2D* target, const Color4F* clear) {
    // A count rather than a flag, so targets may nest: after two begins and one end it is 1 and
    // drawing still passes through.
    ++targets_;
    inner_.beginTarget(target, clear);
}

void TargetsOnlyRenderer::endTarget() {
    // An end without a begin is dropped, which keeps the count from going below zero.
    if (targets_ == 0) return;
    inner_.endTarget();
    --targets_;
}

} // namespace engine
