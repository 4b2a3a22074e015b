/*
 * Holds the CPU copy of a texture's pixels and counts each replacement, while the GL side is only
 * remembered and handed to a registered deleter at the end. Creation and later updates both go
 * through updatePixels, so the size, the bytes and the revision change together.
 */
#include "engine/render/Texture2D.h"

#include <cstring>

#include "engine/render/Renderer.h"

namespace engine {

const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};
const BlendFunc BlendFunc::ADDITIVE{1, 1};
const BlendFunc BlendFunc::ALPHA_ADDITIVE{0x0302, 1};

namespace {
void (*gDeleter)(const TextureGpuState&) = nullptr;
constexpr int WHITE_SIDE = 2;
constexpr uint8_t OPAQUE_WHITE = 255;
// Pixels are kept as red, green, blue and alpha bytes.
constexpr std::size_t BYTES_PER_PIXEL = 4;
} // namespace

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() {
    // A texture that was never uploaded has no names to free, and without a registered deleter
    // nothing is called.
    if ((gpu_.name || gpu_.framebuffer) && gDeleter) gDeleter(gpu_);
}

void Texture2D::setDeleter(void (*deleter)(const TextureGpuState&)) { gDeleter = deleter; }

Texture2D* Texture2D::createWithPixels(const uint8_t* rgba, int width, int height, bool premultiplied) {
    return makeAutoreleased<Texture2D>(rgba, width, height, premultiplied);
}

bool Texture2D::initWithPixels(const uint8_t* rgba, int width, int height, bool premultiplied) {
    if (width <= 0 || height <= 0 || !rgba) return false;
    premultiplied_ = premultiplied;
    updatePixels(rgba, width, height);
    return true;
}

void Texture2D::updatePixels(const uint8_t* rgba, int width, int height) {
    width_ = width;
    height_ = height;
    // The sides are widened before multiplying, so a large picture does not overflow int; 2 x 2
    // gives 16 bytes.
    pixels_.assign(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BYTES_PER_PIXEL);
    ++revision_;
}

Texture2D* Texture2D::white() {
    static RefPtr<Texture2D> shared;
    if (!shared) {
        uint8_t pixels[WHITE_SIDE * WHITE_SIDE * BYTES_PER_PIXEL];
        std::memset(pixels, OPAQUE_WHITE, sizeof pixels);
        shared = new Texture2D();
        // Gives up the reference that came with new, leaving the static pointer as the holder.
        shared->release();
        shared->initWithPixels(pixels, WHITE_SIDE, WHITE_SIDE, true);
        shared->setPath("<white>");
    }
    return shared;
}

} // namespace engine
