#pragma once
// A GLES2 context with the surface it draws to: a window, or an off-screen frame buffer of a fixed size
// (screenshots and pixel tests; under SDL_VIDEODRIVER=offscreen it needs no display). Either has an
// 8-bit stencil for clipping.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"

struct SDL_Window;

namespace engine {

class GLContext {
public:
    // Null and one log line when the display or GL is unavailable.
    static std::unique_ptr<GLContext> createWindowed(const std::string& title, Size size, bool resizable, bool highDpi);
    static std::unique_ptr<GLContext> createOffscreen(Size size);
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // Makes this context current and binds its surface as the frame buffer to draw to.
    void makeCurrent();
    // Shows the frame (windows); off-screen it only finishes the drawing.
    void swap();
    // The surface in pixels, which exceeds the window's size on high-DPI screens.
    Size drawableSize() const;
    // The surface's pixels as RGBA rows from the top.
    std::vector<uint8_t> readPixels();

    bool isOffscreen() const { return framebuffer_ != 0; }
    SDL_Window* window() const { return window_; }

private:
    GLContext() = default;
    bool open(const std::string& title, Size size, uint32_t windowFlags);
    bool makeSurface(int width, int height);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    uint32_t framebuffer_ = 0;
    uint32_t colorTexture_ = 0;
    uint32_t stencil_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
