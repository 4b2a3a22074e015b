#pragma once
// A picture in memory. It keeps its pixels on the CPU side until a renderer first draws it, so the
// window-less mode loads and measures textures without any GL.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"

namespace engine {

// What a GL renderer keeps for a texture. `context` names the renderer that made the objects, so a
// texture drawn after its context was replaced is uploaded anew instead of using stale names.
struct TextureGpuState {
    uint32_t name = 0;
    uint32_t framebuffer = 0;
    uint32_t stencil = 0;
    uint32_t context = 0;
    uint32_t revision = 0;
};

class Texture2D : public Ref {
public:
    // `rgba` holds width * height * 4 bytes, rows from the top; premultiplied when `premultiplied`.
    static Texture2D* createWithPixels(const uint8_t* rgba, int width, int height, bool premultiplied = true);
    // The shared 2x2 white texture for textureless coloured sprites.
    static Texture2D* white();

    bool init(const uint8_t* rgba, int width, int height, bool premultiplied) {
        return initWithPixels(rgba, width, height, premultiplied);
    }
    bool initWithPixels(const uint8_t* rgba, int width, int height, bool premultiplied);
    // Replaces the pixels (a label re-rasterised); the GL copy is refreshed at the next draw.
    void updatePixels(const uint8_t* rgba, int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Where it was loaded from, for the cache and for logs; empty for generated textures.
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }
    // Counts pixel replacements, so the renderer knows when to upload again.
    uint32_t getRevision() const { return revision_; }

    // The GL objects behind the texture. Only renderers touch them; drawing a const texture uploads it.
    TextureGpuState& gpu() const { return gpu_; }
    // Called when a texture holding GL objects dies, so that the renderer that made them frees them.
    static void setDeleter(void (*deleter)(const TextureGpuState& state));

    Texture2D();

protected:
    ~Texture2D() override;

private:
    std::vector<uint8_t> pixels_;
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = true;
    uint32_t revision_ = 0;
    mutable TextureGpuState gpu_;
};

} // namespace engine
