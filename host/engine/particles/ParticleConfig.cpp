/*
 * Turns a property-list dictionary into a ParticleConfig, or into nothing plus an error line. Only
 * a missing or out-of-range particle count or an unknown emitter type is refused; other settings
 * go through small helpers in which a missing key takes a default. The settings of both emitter
 * modes are read whatever the mode, and ParticleSystem picks the ones it needs.
 */
#include "engine/particles/ParticleConfig.h"

#include <fmt/format.h>

namespace engine {

namespace {

// Emitters beyond this are refused: 16-bit indices, and a hostile file must not reserve gigabytes.
constexpr int MAX_PARTICLES = 16383;

float number(const ValueMap& dictionary, const std::string& key, float fallback = 0) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? fallback : found->second.asFloat();
}

// The fallback applies to the value alone. A missing variance is 0, which gives every particle the
// same value.
Varied varied(const ValueMap& dictionary, const std::string& key, const std::string& varianceKey, float fallback = 0) {
    return {number(dictionary, key, fallback), number(dictionary, varianceKey)};
}

Color4F channels(const ValueMap& dictionary, const std::string& prefix) {
    return {number(dictionary, prefix + "Red"), number(dictionary, prefix + "Green"),
            number(dictionary, prefix + "Blue"), number(dictionary, prefix + "Alpha")};
}

// The name is a key prefix: "start" reads startColorRed and its siblings, then
// startColorVarianceRed and its siblings. A missing channel is 0, alpha included.
VariedColor color(const ValueMap& dictionary, const std::string& name) {
    return {channels(dictionary, name + "Color"), channels(dictionary, name + "ColorVariance")};
}

std::string text(const ValueMap& dictionary, const std::string& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? std::string() : found->second.asString();
}

void readMotion(const ValueMap& d, ParticleConfig& config) {
    config.gravity = {number(d, "gravityx"), number(d, "gravityy")};
    config.speed = varied(d, "speed", "speedVariance");
    config.radialAcceleration = varied(d, "radialAcceleration", "radialAccelVariance");
    config.tangentialAcceleration = varied(d, "tangentialAcceleration", "tangentialAccelVariance");
    // Particles begin at maxRadius and move towards minRadius, so the "max" key is the start.
    config.startRadius = varied(d, "maxRadius", "maxRadiusVariance");
    config.finishRadius = varied(d, "minRadius", "minRadiusVariance");
    config.rotatePerSecond = varied(d, "rotatePerSecond", "rotatePerSecondVariance");
}

void readLooks(const ValueMap& d, ParticleConfig& config) {
    config.startColor = color(d, "start");
    config.finishColor = color(d, "finish");
    config.startSize = varied(d, "startParticleSize", "startParticleSizeVariance");
    // Without finishParticleSize the value is -1, which ParticleSystem::addParticle takes as "end
    // at this particle's own start size".
    config.finishSize = varied(d, "finishParticleSize", "finishParticleSizeVariance", ParticleConfig::SAME_AS_START);
    config.startSpin = varied(d, "rotationStart", "rotationStartVariance");
    config.finishSpin = varied(d, "rotationEnd", "rotationEndVariance");
    // The factors pass through float, which holds whole numbers up to 2^24 exactly. A missing key
    // keeps the struct's default factor.
    config.blend = {static_cast<uint32_t>(number(d, "blendFuncSource", static_cast<float>(config.blend.src))),
                    static_cast<uint32_t>(number(d, "blendFuncDestination", static_cast<float>(config.blend.dst)))};
}

} // namespace

std::optional<ParticleConfig> readParticleConfig(const ValueMap& d, const std::string& directory, std::string& error) {
    if (d.find("maxParticles") == d.end()) {
        error = "no maxParticles";
        return std::nullopt;
    }
    ParticleConfig config;
    config.maxParticles = static_cast<int>(number(d, "maxParticles"));
    // Each particle is drawn with four vertices, so 16383 particles need 65532, within the 65536
    // that a 16-bit index can address.
    if (config.maxParticles < 0 || config.maxParticles > MAX_PARTICLES) {
        error = fmt::format("maxParticles {} is outside 0 to {}", config.maxParticles, MAX_PARTICLES);
        return std::nullopt;
    }
    config.duration = number(d, "duration", ParticleConfig::DURATION_INFINITY);
    // A missing emitterType reads as 0, Gravity. Other numbers must be refused here, because
    // ParticleSystem treats whatever is not Gravity as Radius.
    const int mode = static_cast<int>(number(d, "emitterType"));
    if (mode != static_cast<int>(E_EmitterMode::Gravity) && mode != static_cast<int>(E_EmitterMode::Radius)) {
        error = fmt::format("unknown emitterType {}", mode);
        return std::nullopt;
    }
    config.mode = static_cast<E_EmitterMode>(mode);
    config.lifespan = varied(d, "particleLifespan", "particleLifespanVariance");
    config.angle = varied(d, "angle", "angleVariance");
    config.sourcePosition = {number(d, "sourcePositionx"), number(d, "sourcePositiony")};
    config.sourceVariance = {number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey")};
    readMotion(d, config);
    readLooks(d, config);
    // With directory "fx/", "fire.png" becomes "fx/fire.png", while "/fire.png" stays as it is.
    if (const std::string file = text(d, "textureFileName"); !file.empty())
        config.texturePath = file.front() == '/' ? file : directory + file;
    config.textureImageData = text(d, "textureImageData");
    return config;
}

} // namespace engine
