/*
 * Wraps the caller's RGBA bytes in an SDL surface without copying them and lets SDL_image encode
 * that surface into a PNG file.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int BITS_PER_PIXEL = 32;
constexpr int BYTES_PER_PIXEL = 4;
} // namespace

bool saveScreenshotPNG(const std::string& path, const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) {
        log::error("no picture to save as {}", path);
        return false;
    }
    // SDL only reads the pixels; the cast is for its C interface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, BITS_PER_PIXEL,
                                                              width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::error("cannot save {}: {}", path, SDL_GetError());
        return false;
    }
    // IMG_SavePNG returns 0 on success. The result is stored so that the surface is freed on both
    // outcomes; the pixels stay with the caller, since a surface made "From" existing memory does
    // not own them.
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) log::error("cannot save {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace engine
