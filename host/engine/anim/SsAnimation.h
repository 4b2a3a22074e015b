#pragma once
// A background animation as a ".ssba" file holds it: parts keyed by frame, interpolated linearly between
// keys and held after the last one.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

// One part's pose at a frame. Opacity runs 0-255, rotation in degrees clockwise.
struct SsPose {
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    float opacity = 255;
};

struct SsKey {
    int frame = 0;
    SsPose pose;
};

struct SsPart {
    std::string name;
    std::string image;
    int z = 0;
    // Sorted by frame; a key that leaves a field out keeps the previous key's value.
    std::vector<SsKey> keys;

    // The pose at `frame` (fractions allowed).
    SsPose poseAt(float frame) const;
};

struct SsAnimation {
    float fps = 0;
    int frames = 0;
    Size size;
    bool loop = true;
    std::vector<SsPart> parts;
};

// Reads the JSON of a ".ssba" file; nothing, and `error` set to one line, when it is malformed.
std::optional<SsAnimation> parseSsAnimation(const std::string& json, std::string& error);

} // namespace engine
