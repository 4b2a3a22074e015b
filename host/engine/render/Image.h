#pragma once
// A decoded picture: RGBA rows from the top, with premultiplied alpha as every texture keeps them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"

namespace engine {

// The plain result of decoding, safe to make on any thread.
struct DecodedImage {
    std::vector<uint8_t> rgba;
    int width = 0;
    int height = 0;
};

// Decodes PNG (or any other format the image library reads) bytes; false with the reason in `error`.
bool decodeImage(const uint8_t* data, std::size_t size, DecodedImage& out, std::string& error);

class Image : public Ref {
public:
    // Null and one log line when the file is missing, truncated or not a picture.
    static Image* createWithFile(const std::string& path);
    // `name` only labels the log line.
    static Image* createWithData(const uint8_t* data, std::size_t size, const std::string& name);

    bool init(const uint8_t* data, std::size_t size, const std::string& name);

    int getWidth() const { return decoded_.width; }
    int getHeight() const { return decoded_.height; }
    const std::vector<uint8_t>& getData() const { return decoded_.rgba; }
    bool hasPremultipliedAlpha() const { return true; }

    Image() = default;

protected:
    ~Image() override = default;

private:
    DecodedImage decoded_;
};

} // namespace engine
