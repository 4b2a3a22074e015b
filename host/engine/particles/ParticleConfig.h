#pragma once
// The settings of a particle emitter, as particle editors write them in a property list.
#include <optional>
#include <string>

#include "engine/core/Types.h"
#include "engine/files/Value.h"
#include "engine/render/Renderer.h"

namespace engine {

// Where live particles stay when the emitter moves: in the world where they were born (Free), in the
// emitter's parent (Relative), or with the emitter itself (Grouped).
enum class E_PositionType { Free, Relative, Grouped };

enum class E_EmitterMode { Gravity = 0, Radius = 1 };

// A value and how far each particle's draw may stray from it either way.
struct Varied {
    float value = 0;
    float variance = 0;
};

struct VariedColor {
    Color4F value{0, 0, 0, 0};
    Color4F variance{0, 0, 0, 0};
};

struct ParticleConfig {
    int maxParticles = 0;
    // Seconds of emission; DURATION_INFINITY for ever.
    float duration = DURATION_INFINITY;
    E_EmitterMode mode = E_EmitterMode::Gravity;
    Varied lifespan;
    Varied angle;
    Vec2 sourcePosition{0, 0};
    Vec2 sourceVariance{0, 0};
    VariedColor startColor;
    VariedColor finishColor;
    Varied startSize;
    // SAME_AS_START keeps the start size.
    Varied finishSize{SAME_AS_START, 0};
    Varied startSpin;
    Varied finishSpin;
    // Gravity mode.
    Vec2 gravity{0, 0};
    Varied speed;
    Varied radialAcceleration;
    Varied tangentialAcceleration;
    // Radius mode.
    Varied startRadius;
    Varied finishRadius;
    Varied rotatePerSecond;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    // The picture, joined to the folder of the file; and its packed form, when the file embeds it.
    std::string texturePath;
    std::string textureImageData;

    static constexpr float DURATION_INFINITY = -1;
    static constexpr float SAME_AS_START = -1;
};

// Reads the editor's keys from `dictionary`; `directory` (empty or ending in "/") locates the picture.
// Nothing, and `error` set to one line, when the dictionary cannot describe an emitter.
std::optional<ParticleConfig> readParticleConfig(const ValueMap& dictionary, const std::string& directory,
                                                 std::string& error);

} // namespace engine
