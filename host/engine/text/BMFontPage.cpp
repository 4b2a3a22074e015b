/*
 * Decodes a page picture with SDL_image, converts it to four bytes per pixel and multiplies its
 * colour by alpha into a packed buffer, from which the texture is made. Both SDL surfaces are
 * temporary and are freed before the function returns.
 */
#include "engine/text/BMFontPage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
constexpr int CHANNELS = 4;
constexpr int OPAQUE = 255;
} // namespace

Texture2D* loadBMFontPage(const std::string& path) {
    if (!FileUtils::getInstance().isFileExist(path)) {
        log::missing("texture", path);
        return nullptr;
    }
    SDL_Surface* decoded = IMG_Load(path.c_str());
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // Freeing null does nothing, so a failed decode can share this line and be reported below.
    SDL_FreeSurface(decoded);
    if (!rgba) {
        log::error("BMFont page {}: {}", path, IMG_GetError());
        return nullptr;
    }
    std::vector<uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * CHANNELS);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are stepped by `pitch`, since SDL may pad them; the target rows have no padding.
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        uint8_t* target = &pixels[static_cast<std::size_t>(row) * rgba->w * CHANNELS];
        for (int i = 0; i < rgba->w * CHANNELS; i += CHANNELS) {
            // The division rounds down: colour 200 at alpha 128 becomes 25600 / 255 = 100.
            const int alpha = source[i + 3];
            for (int channel = 0; channel < 3; ++channel)
                target[i + channel] = static_cast<uint8_t>(source[i + channel] * alpha / OPAQUE);
            target[i + 3] = static_cast<uint8_t>(alpha);
        }
    }
    SDL_UnlockSurface(rgba);
    Texture2D* texture = Texture2D::createWithPixels(pixels.data(), rgba->w, rgba->h, true);
    SDL_FreeSurface(rgba);
    if (texture) texture->setPath(path);
    return texture;
}

} // namespace engine
