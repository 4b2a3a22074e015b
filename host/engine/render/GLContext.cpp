/*
 * Opens an SDL window with a GLES2 context and gives it a surface to draw to. Both factories go
 * through open(), which leaves the context current; the off-screen one uses a hidden window and
 * then builds a frame buffer of its own. A non-zero frame buffer name marks the context as
 * off-screen, and binding, swapping, measuring and reading all follow from it.
 */
#include "engine/render/GLContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cassert>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int GLES_MAJOR = 2;
constexpr int STENCIL_BITS = 8;
constexpr int CHANNEL_BITS = 8;
constexpr int BYTES_PER_PIXEL = 4;

// SDL reads these attributes when it creates the window and the context, so they must be set
// before either.
void requestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GLES_MAJOR);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, CHANNEL_BITS);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, CHANNEL_BITS);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, CHANNEL_BITS);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// The video system and its GL driver stay loaded for the life of the process once a context was made:
// unloading them with each context throws away the driver's per-process allocations, and contexts come
// and go in tests.
void keepDriverLoaded() {
    // The static runs once, and its extra reference to the video system is not given back, so the
    // destructor's SDL_QuitSubSystem does not shut the system down.
    static const bool loaded = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)loaded;
}

// GL delivers rows from the bottom; every picture in the engine has them from the top.
void flipRows(std::vector<uint8_t>& rgba, int width, int height) {
    const std::size_t stride = static_cast<std::size_t>(width) * BYTES_PER_PIXEL;
    std::vector<uint8_t> row(stride);
    // Rows swap in pairs from the outside in: at height 5, rows 0 and 4 then 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* top = rgba.data() + static_cast<std::size_t>(y) * stride;
        uint8_t* bottom = rgba.data() + static_cast<std::size_t>(height - 1 - y) * stride;
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
}
} // namespace

std::unique_ptr<GLContext> GLContext::createWindowed(const std::string& title, Size size, bool resizable,
                                                     bool highDpi) {
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<GLContext> context(new GLContext());
    uint32_t flags = SDL_WINDOW_OPENGL;
    if (resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    // On failure the unique_ptr runs the destructor, which releases whatever open() had made by
    // then.
    if (!context->open(title, size, flags)) return nullptr;
    return context;
}

std::unique_ptr<GLContext> GLContext::createOffscreen(Size size) {
    std::unique_ptr<GLContext> context(new GLContext());
    if (!context->open("offscreen", size, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) return nullptr;
    // makeSurface issues GL calls, so it must follow open(), which makes the context current.
    if (!context->makeSurface(static_cast<int>(size.width), static_cast<int>(size.height))) return nullptr;
    return context;
}

bool GLContext::open(const std::string& title, Size size, uint32_t windowFlags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error("no display for drawing: {}", SDL_GetError());
        return false;
    }
    requestAttributes();
    keepDriverLoaded();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), windowFlags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // This catches both failures, since context_ also stays null when there is no window.
    if (!context_) {
        log::error("no GLES2 context: {}", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    return true;
}

// An off-screen surface renders into a texture of its own, so its pixels never depend on a window
// being shown.
bool GLContext::makeSurface(int width, int height) {
    width_ = width;
    height_ = height;
    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    // The null data only reserves storage; the pixels are undefined until something clears or
    // draws them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has no mipmaps, which the default minifying filter would need for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::error("no off-screen surface of {}x{}", width, height);
        return false;
    }
    glViewport(0, 0, width, height);
    return true;
}

GLContext::~GLContext() {
    // GL objects can only be deleted while their context is current, so they go first, then the
    // context, then the window it draws to.
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (stencil_) glDeleteRenderbuffers(1, &stencil_);
        if (colorTexture_) glDeleteTextures(1, &colorTexture_);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GLContext::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
    // For a window framebuffer_ is 0, which binds the default frame buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GLContext::swap() {
    if (isOffscreen())
        glFinish();
    else
        SDL_GL_SwapWindow(window_);
}

Size GLContext::drawableSize() const {
    if (isOffscreen()) return {static_cast<float>(width_), static_cast<float>(height_)};
    // A window is asked each time, because its pixel size can change when it is resized.
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::vector<uint8_t> GLContext::readPixels() {
    // For a window, read before swap(), since the back buffer's content is undefined afterwards.
    // The call leaves this context current and its surface bound.
    const Size size = drawableSize();
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    assert(width >= 0 && height >= 0);
    // Four bytes per pixel without row padding: a 4x3 surface gives 48 bytes.
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BYTES_PER_PIXEL);
    makeCurrent();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    flipRows(rgba, width, height);
    return rgba;
}

} // namespace engine
