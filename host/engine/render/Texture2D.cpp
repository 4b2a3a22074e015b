#include "engine/render/Texture2D.h"

#include <cstring>

#include "engine/render/Renderer.h"

namespace engine {

const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};
const BlendFunc BlendFunc::ADDITIVE{1, 1};
const BlendFunc BlendFunc::ALPHA_ADDITIVE{0x0302, 1};

namespace {
void (*gDeleter)(uint32_t) = nullptr;
}

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() {
    if (glName_ && gDeleter) gDeleter(glName_);
}

void Texture2D::setDeleter(void (*deleter)(uint32_t)) { gDeleter = deleter; }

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
    pixels_.assign(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    ++revision_;
}

Texture2D* Texture2D::white() {
    static RefPtr<Texture2D> shared;
    if (!shared) {
        const uint8_t pixels[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        shared = new Texture2D();
        shared->release();
        shared->initWithPixels(pixels, 2, 2, true);
        shared->setPath("<white>");
    }
    return shared;
}

} // namespace engine
