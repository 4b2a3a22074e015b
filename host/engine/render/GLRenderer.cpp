/*
 * Batches vertices on the CPU and sends them to GLES2 in as few draw calls as texture, blend and
 * state changes allow. Draw calls only append to the batch; flush() uploads and draws it under the
 * GL state of that moment, so whatever changes that state must flush first. Nested clips each own
 * one stencil bit, and render targets stack by saving and restoring frame buffer, viewport,
 * projection and clips. Drawing belongs between beginFrame and endFrame or between beginTarget and
 * endTarget, and each clip runs beginStencil, endStencil, popClip in that order.
 */
#include "engine/render/GLRenderer.h"

#include <GLES2/gl2.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cassert>
#include <cstddef>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// These slots tie the names bound in buildProgram to the vertex layout set in flush().
constexpr GLuint ATTRIBUTE_POSITION = 0;
constexpr GLuint ATTRIBUTE_UV = 1;
constexpr GLuint ATTRIBUTE_COLOR = 2;
// Indices are 16-bit, so a batch may hold 65535 vertices, the last at index 65534.
constexpr std::size_t MAX_BATCH_VERTICES = std::numeric_limits<uint16_t>::max();
// One bit of the 8-bit stencil buffer for each nested clip.
constexpr std::size_t STENCIL_LEVELS = 8;
constexpr std::size_t QUAD_VERTICES = QUAD_CORNERS;
// Only the capacity reserved up front; a batch may grow past it up to MAX_BATCH_VERTICES.
constexpr std::size_t INITIAL_BATCH_QUADS = 4096;
// Below every alpha, so that ordinary drawing never discards a fragment.
constexpr float NO_ALPHA_TEST = -1.0f;
constexpr int BYTES_PER_PIXEL = 4;

// Only the projection is applied here, so vertices must arrive already transformed by their nodes.
const char* const VERTEX_SHADER = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// A discarded fragment changes neither colour nor stencil, which is how a stencil sprite clips by
// its shape. Alpha equal to the threshold is discarded too.
const char* const FRAGMENT_SHADER = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    if (color.a <= u_alphaThreshold) discard;
    gl_FragColor = color;
}
)";

// Textures outlive renderers; only the renderer whose context made a texture's objects frees them.
uint32_t gLiveContext = 0;
// Ids are incremented before use and so start at 1, leaving 0 to mean that no renderer is live.
uint32_t gNextContext = 0;

// GL names mean something only in the context that made them; in another one the same number could
// be a different texture.
void deleteGpuState(const TextureGpuState& state) {
    if (state.context != gLiveContext) return;
    if (state.framebuffer) glDeleteFramebuffers(1, &state.framebuffer);
    if (state.stencil) glDeleteRenderbuffers(1, &state.stencil);
    if (state.name) glDeleteTextures(1, &state.name);
}

GLuint compileShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char message[512] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log::error("shader does not compile: {}", message);
    glDeleteShader(shader);
    return 0;
}

// Acts on the texture bound at the time. GLES2 samples textures whose sides are not powers of two
// only with clamped edges and without mipmaps.
void setParameters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

GLRenderer::GLRenderer() : contextId_(++gNextContext) {
    // The newest renderer becomes the live one, and textures of earlier renderers are no longer
    // freed through the deleter.
    gLiveContext = contextId_;
    Texture2D::setDeleter(&deleteGpuState);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Until setViewport is called, one design point equals one pixel of the current viewport.
    setViewport(Rect{{static_cast<float>(viewport[0]), static_cast<float>(viewport[1])},
                     {static_cast<float>(viewport[2]), static_cast<float>(viewport[3])}},
                Size{static_cast<float>(viewport[2]), static_cast<float>(viewport[3])});
    vertices_.reserve(INITIAL_BATCH_QUADS * QUAD_VERTICES);
    indices_.reserve(INITIAL_BATCH_QUADS * QUAD_INDICES);
    // On failure program_ stays 0, so isValid() is false and the drawing methods return early.
    if (!buildProgram()) return;
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
}

GLRenderer::~GLRenderer() {
    // If a later renderer has taken over, its deleter must stay in place when this older one goes.
    if (gLiveContext == contextId_) {
        gLiveContext = 0;
        Texture2D::setDeleter(nullptr);
    }
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (program_) glDeleteProgram(program_);
}

bool GLRenderer::buildProgram() {
    const GLuint vertex = compileShader(GL_VERTEX_SHADER, VERTEX_SHADER);
    const GLuint fragment = compileShader(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (!vertex || !fragment) return false;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, ATTRIBUTE_POSITION, "a_position");
    glBindAttribLocation(program, ATTRIBUTE_UV, "a_uv");
    glBindAttribLocation(program, ATTRIBUTE_COLOR, "a_color");
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        log::error("shader program does not link");
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    projectionLocation_ = glGetUniformLocation(program, "u_projection");
    textureLocation_ = glGetUniformLocation(program, "u_texture");
    thresholdLocation_ = glGetUniformLocation(program, "u_alphaThreshold");
    return true;
}

void GLRenderer::setViewport(const Rect& pixels, const Size& design) {
    viewport_ = pixels;
    // Puts the origin at the bottom left with y upwards: in an 800x600 design, (400,300) lands in
    // the centre. The matrix and the viewport are only stored here; beginFrame hands them to GL.
    projection_ = glm::ortho(0.0f, design.width, 0.0f, design.height, -1.0f, 1.0f);
}

void GLRenderer::beginFrame(const Color4F& clear) {
    assert(targets_.empty() && "a render target was left open");
    drawCalls_ = 0;
    clips_.clear();
    if (!isValid()) return;
    // glClear obeys the scissor and the colour and stencil masks, and applyClipTest leaves the
    // stencil mask at 0, so all of these are reset before clearing.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClearStencil(0);
    // The clear ignores the viewport and covers the whole surface, which also paints the letterbox
    // bars.
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glViewport(static_cast<GLint>(viewport_.origin.x), static_cast<GLint>(viewport_.origin.y),
               static_cast<GLsizei>(viewport_.size.width), static_cast<GLsizei>(viewport_.size.height));
    glEnable(GL_BLEND);
    glUseProgram(program_);
    // Unit 0 is the one bindTexture makes active.
    glUniform1i(textureLocation_, 0);
    setAlphaThreshold(NO_ALPHA_TEST);
    applyProjection();
}

void GLRenderer::endFrame() {
    // Sends the last batch, which no later change of state would push out.
    flush();
    assert(clips_.empty() && "a clip was left open");
}

// Flushes the open batch if the new vertices cannot join it. The batch keeps a bare pointer to the
// texture, and the upload waits for the flush, so the texture must stay alive until then.
void GLRenderer::useBatch(const Texture2D* texture, BlendFunc blend, std::size_t extraVertices) {
    if (!texture) texture = Texture2D::white();
    // With 65000 vertices collected, 600 more would pass 65535, so the batch goes out first.
    const bool full = vertices_.size() + extraVertices > MAX_BATCH_VERTICES;
    if (texture != batchTexture_ || !(blend == batchBlend_) || full) flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
}

void GLRenderer::drawQuads(const Texture2D* texture, const Vertex* vertices, std::size_t quadCount, BlendFunc blend) {
    if (!isValid() || quadCount == 0) return;
    // A batch larger than 16-bit indices can reach goes out in several.
    const std::size_t maxQuads = MAX_BATCH_VERTICES / QUAD_VERTICES;
    while (quadCount > maxQuads) {
        // The inner call gets exactly maxQuads, so it does not split again. Two and a half times
        // maxQuads go as two full calls and a remaining half.
        drawQuads(texture, vertices, maxQuads, blend);
        vertices += maxQuads * QUAD_VERTICES;
        quadCount -= maxQuads;
    }
    useBatch(texture, blend, quadCount * QUAD_VERTICES);
    for (std::size_t q = 0; q < quadCount; ++q) {
        // Taken before the insert, so it is the index of this quad's first vertex.
        const auto base = static_cast<uint16_t>(vertices_.size());
        vertices_.insert(vertices_.end(), vertices + q * QUAD_VERTICES, vertices + (q + 1) * QUAD_VERTICES);
        appendQuadIndices(indices_, base);
    }
}

void GLRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, std::size_t vertexCount,
                               const uint16_t* indices, std::size_t indexCount, BlendFunc blend) {
    if (!isValid() || vertexCount == 0 || indexCount == 0) return;
    // Unlike quads, such a shape cannot simply be cut, because its indices may join any of its
    // vertices.
    if (vertexCount > MAX_BATCH_VERTICES) {
        log::warning("a shape of {} vertices is too large to draw", vertexCount);
        return;
    }
    useBatch(texture, blend, vertexCount);
    const auto base = static_cast<uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i) {
        assert(indices[i] < vertexCount);
        // Indices count from the shape's own first vertex, so they shift by what the batch already
        // holds: 0, 1, 2 become 100, 101, 102 at base 100.
        indices_.push_back(static_cast<uint16_t>(base + indices[i]));
    }
}

// Draws the collected triangles and empties the batch but remembers its texture and blend, so that
// later draws can go on with them. An empty batch costs no draw call.
void GLRenderer::flush() {
    if (indices_.empty()) return;
    assert(batchTexture_);
    bindTexture(*batchTexture_);
    glBlendFunc(batchBlend_.src, batchBlend_.dst);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint16_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(ATTRIBUTE_POSITION);
    glEnableVertexAttribArray(ATTRIBUTE_UV);
    glEnableVertexAttribArray(ATTRIBUTE_COLOR);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // The last argument is an offset into the bound array buffer, so vertexBuffer_ must be bound
    // before these calls.
    glVertexAttribPointer(ATTRIBUTE_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(ATTRIBUTE_UV, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    // GL_TRUE normalizes the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(ATTRIBUTE_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // With an index buffer bound, the null pointer means offset 0 within it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void GLRenderer::bindTexture(const Texture2D& texture) {
    TextureGpuState& gpu = texture.gpu();
    // Names made under another renderer are forgotten rather than deleted, because they do not
    // belong to this context. New ones are made below.
    if (gpu.context != contextId_) gpu = TextureGpuState{0, 0, 0, contextId_, 0};
    glActiveTexture(GL_TEXTURE0);
    if (!gpu.name) {
        glGenTextures(1, &gpu.name);
        glBindTexture(GL_TEXTURE_2D, gpu.name);
        setParameters();
    } else {
        glBindTexture(GL_TEXTURE_2D, gpu.name);
    }
    // The revision tells whether the pixels changed since the last upload; if not, binding is
    // enough.
    if (gpu.revision == texture.getRevision()) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.getPixelsWide(), texture.getPixelsHigh(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
    gpu.revision = texture.getRevision();
}

void GLRenderer::applyProjection() {
    // Uniforms go to the program in use, so glUseProgram must have run before this and before
    // setAlphaThreshold.
    glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, glm::value_ptr(projection_));
}

void GLRenderer::setAlphaThreshold(float threshold) { glUniform1f(thresholdLocation_, threshold); }

// ---- clipping ----

void GLRenderer::beginStencil(float alphaThreshold, bool inverted) {
    if (!isValid()) return;
    // What was collected so far must still be drawn with colour on and under the outer clips.
    flush();
    Clip clip{alphaThreshold, inverted, clips_.size() < STENCIL_LEVELS};
    // The level's depth picks its bit: the third nested clip finds two open ones and gets bit
    // value 4.
    const auto bit = static_cast<GLuint>(1u << clips_.size());
    clips_.push_back(clip);
    // The stencil shape itself never shows.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (!clip.applied) {
        if (!warnedDepth_) log::warning("clips nest deeper than {} levels; the inner ones do not clip", STENCIL_LEVELS);
        warnedDepth_ = true;
        // Past the last level the shape writes no stencil at all. Its entry is still pushed, so
        // that popClip stays balanced.
        glStencilMask(0);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // The clear obeys this mask, so it resets only this level's bit and the outer clips keep
    // theirs.
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The test fails for every fragment, and the fail operation writes the reference value, so
    // each fragment that is not discarded sets this level's bit.
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    // At a threshold of 1 or more the stencil's whole geometry counts, transparent pixels
    // included.
    setAlphaThreshold(alphaThreshold < 1.0f ? alphaThreshold : NO_ALPHA_TEST);
}

void GLRenderer::endStencil() {
    if (!isValid()) return;
    // The stencil shape may still sit in the batch and must be drawn before colour and the clip
    // test come back.
    flush();
    assert(!clips_.empty());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    setAlphaThreshold(NO_ALPHA_TEST);
    applyClipTest();
}

void GLRenderer::popClip() {
    if (!isValid()) return;
    // The clipped content must go out while its own level still applies.
    flush();
    assert(!clips_.empty());
    if (!clips_.empty()) clips_.pop_back();
    applyClipTest();
}

// Content shows where every applied level agrees: its bit set, or clear when the level is inverted.
void GLRenderer::applyClipTest() {
    // Level 0 normal and level 1 inverted give mask 3 and reference 1: content shows where bit 0
    // is set and bit 1 is clear.
    GLuint mask = 0, reference = 0;
    for (std::size_t level = 0; level < clips_.size(); ++level) {
        if (!clips_[level].applied) continue;
        mask |= 1u << level;
        if (!clips_[level].inverted) reference |= 1u << level;
    }
    // Content drawn under a clip must not change the bits it is tested against.
    glStencilMask(0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // No open level clips, so the stencil test is switched off altogether.
    if (mask == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(reference), mask);
}

// ---- render targets ----

void GLRenderer::beginTarget(Texture2D* target, const Color4F* clear) {
    if (!isValid() || !target) return;
    // The open batch belongs to the surface drawn to so far and must reach it before the binding
    // changes.
    flush();
    Target saved;
    saved.texture = target;
    // The binding is asked for rather than taken as 0, since an off-screen context or an outer
    // target has a frame buffer of its own.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved.previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, saved.previousViewport);
    saved.previousProjection = projection_;
    // The target has its own stencil buffer, where the outer clips' bits do not exist, so it
    // starts without clips. A moved-from vector has no guaranteed content, hence the clear().
    saved.previousClips = std::move(clips_);
    clips_.clear();
    targets_.push_back(std::move(saved));

    // This rebinds the frame buffer, so it has to follow the saving above.
    prepareFramebuffer(*target);
    const int width = target->getPixelsWide(), height = target->getPixelsHigh();
    glViewport(0, 0, width, height);
    // Top row first in memory, as every texture keeps its pixels, so the read-back needs no flip.
    projection_ = glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f);
    // The drawing state is set again here, so a target does not depend on beginFrame having set
    // it.
    glEnable(GL_BLEND);
    glUseProgram(program_);
    glUniform1i(textureLocation_, 0);
    setAlphaThreshold(NO_ALPHA_TEST);
    applyProjection();
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glClearStencil(0);
    // The stencil is cleared each time, but colour only on request: without a clear colour,
    // drawing goes on top of the texture's present pixels.
    GLbitfield buffers = GL_STENCIL_BUFFER_BIT;
    if (clear) {
        glClearColor(clear->r, clear->g, clear->b, clear->a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    glClear(buffers);
}

void GLRenderer::prepareFramebuffer(Texture2D& target) {
    // Must come first: it gives the texture a name and storage to attach, and it drops a frame
    // buffer left from another renderer before the check below.
    bindTexture(target);
    TextureGpuState& gpu = target.gpu();
    // The frame buffer and its stencil are made once for a texture and reused by later targets.
    if (gpu.framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
        return;
    }
    glGenRenderbuffers(1, &gpu.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target.getPixelsWide(), target.getPixelsHigh());
    glGenFramebuffers(1, &gpu.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("render target of {}x{} is incomplete", target.getPixelsWide(), target.getPixelsHigh());
}

void GLRenderer::endTarget() {
    if (!isValid() || targets_.empty()) return;
    // The last batch has to land in the target before its pixels are read.
    flush();
    // Targets close in reverse order, each restoring the surface that was bound when it opened.
    Target saved = std::move(targets_.back());
    targets_.pop_back();
    Texture2D& target = *saved.texture;
    const int width = target.getPixelsWide(), height = target.getPixelsHigh();
    // The member buffer keeps its memory between targets; a 64x32 one needs 8192 bytes.
    readBack_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BYTES_PER_PIXEL);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // glReadPixels waits for the GPU to finish drawing, so closing a target is costly.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, readBack_.data());
    // The texture gets the drawn pixels in main memory too, from where bindTexture can upload them
    // again for another renderer.
    target.updatePixels(readBack_.data(), width, height);
    // The GL copy already holds these pixels.
    target.gpu().revision = target.getRevision();

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(saved.previousFramebuffer));
    glViewport(saved.previousViewport[0], saved.previousViewport[1], saved.previousViewport[2],
               saved.previousViewport[3]);
    projection_ = saved.previousProjection;
    applyProjection();
    // The outer stencil buffer still holds its bits, so restoring the list and the test is enough
    // and no stencil shape is redrawn.
    clips_ = std::move(saved.previousClips);
    applyClipTest();
}

} // namespace engine
