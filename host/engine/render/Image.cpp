/*
 * Turns PNG bytes into tightly packed RGBA rows with premultiplied alpha. Both factories lead to
 * init, which calls decodeImage: the signature is checked first, then the chunk list, and only
 * then does SDL_image see the bytes. The decoded surface is brought to one byte order, copied out
 * row by row and premultiplied last. A failure at any of these steps comes back as text in
 * `error`, which init logs with the picture's name.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {
constexpr int BYTES_PER_PIXEL = 4;
// Red, green and blue come before the alpha in each pixel.
constexpr std::size_t COLOR_CHANNELS = 3;
constexpr std::size_t ALPHA = 3;
constexpr unsigned FULL_ALPHA = 255;

// Adding 127 before the division by 255 rounds to the nearest value: a channel of 100 at alpha 127
// gives 12827 / 255 = 50, where plain division would give 49. Opaque pixels would not change, so
// they are skipped.
void premultiply(std::vector<uint8_t>& rgba) {
    for (std::size_t i = 0; i + ALPHA < rgba.size(); i += BYTES_PER_PIXEL) {
        const unsigned alpha = rgba[i + ALPHA];
        if (alpha == FULL_ALPHA) continue;
        for (std::size_t c = 0; c < COLOR_CHANNELS; ++c)
            rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * alpha + FULL_ALPHA / 2) / FULL_ALPHA);
    }
}
constexpr uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A chunk is its length, its type, its data and a checksum; the length and the type take four bytes each.
constexpr std::size_t CHUNK_OVERHEAD = 12;
constexpr std::size_t CHUNK_FIELD = 4;
constexpr char PNG_END[] = "IEND";

// PNG stores numbers with the most significant byte first, so the bytes 0, 0, 1, 2 give 258 on any
// processor.
uint32_t bigEndian(const uint8_t* bytes) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < CHUNK_FIELD; ++i) value = value << CHAR_BIT | bytes[i];
    return value;
}

// A PNG cut short or with a broken chunk list is refused here, before the decoder, which would also
// print its own complaint outside the engine's log.
bool pngIsWhole(const uint8_t* data, std::size_t size, std::string& error) {
    std::size_t at = sizeof PNG_SIGNATURE;
    while (at + CHUNK_OVERHEAD <= size) {
        const std::size_t length = bigEndian(data + at);
        // The loop condition guarantees that this subtraction cannot wrap, and the length is
        // compared before it is added to `at`. With 57 bytes and a chunk at 33, up to 12 bytes of
        // data still fit.
        if (length > size - at - CHUNK_OVERHEAD) break;
        if (std::memcmp(data + at + CHUNK_FIELD, PNG_END, CHUNK_FIELD) == 0) return true;
        at += CHUNK_OVERHEAD + length;
    }
    error = "truncated or damaged PNG";
    return false;
}

bool isPng(const uint8_t* data, std::size_t size) {
    return size >= sizeof PNG_SIGNATURE && std::memcmp(data, PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0;
}
} // namespace

bool decodeImage(const uint8_t* data, std::size_t size, DecodedImage& out, std::string& error) {
    if (!data || size == 0) {
        error = "empty file";
        return false;
    }
    // Pictures are PNG only: other bytes never reach the decoders of other formats.
    if (!isPng(data, size)) {
        error = "not a PNG picture";
        return false;
    }
    if (!pngIsWhole(data, size, error)) return false;
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 hands the stream over to SDL_image, which closes it on failure too.
    SDL_Surface* loaded = stream ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr;
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    // RGBA32 means the order of bytes in memory whatever the processor, which premultiply's
    // channel offsets rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check below, so that a failed conversion does not leak it.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * BYTES_PER_PIXEL;
    out.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // A surface's pitch may be larger than its row of pixels, so rows are copied one at a time to
    // leave the padding out.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    premultiply(out.rgba);
    return true;
}

Image* Image::createWithFile(const std::string& path) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) {
        log::missing("image", path);
        return nullptr;
    }
    const std::vector<uint8_t> bytes = FileUtils::getInstance().getDataFromFile(full);
    return createWithData(bytes.data(), bytes.size(), path);
}

Image* Image::createWithData(const uint8_t* data, std::size_t size, const std::string& name) {
    return makeAutoreleased<Image>(data, size, name);
}

bool Image::init(const uint8_t* data, std::size_t size, const std::string& name) {
    std::string error;
    if (decodeImage(data, size, decoded_, error)) return true;
    log::error("cannot decode image {}: {}", name, error);
    return false;
}

} // namespace engine
