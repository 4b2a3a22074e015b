/*
 * Simulates and draws one emitter. Each update first adds births and then ages and moves the live
 * particles, so a new particle is stepped once before it is drawn. addParticle draws a particle's
 * random values at birth and stores rates of change per second, which stepParticle then applies
 * without further randomness. draw turns the survivors into world-space quads and submits them in
 * one call. The position type links birth and drawing: birthPlace records where the emitter was,
 * and worldOffset later cancels the movement since then.
 */
#include "engine/particles/ParticleSystem.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/PackedData.h"
#include "engine/tilemap/FilePaths.h"

namespace engine {

namespace {

constexpr int CORNERS_PER_QUAD = 4;
constexpr float CHANNEL_MAX = 255.0f;
// The numeric value of GL_ONE. As a blend source factor it means that colours are expected to be
// already multiplied by alpha.
constexpr uint32_t GL_ONE_FACTOR = 1;
constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180.0f;

float clampUnit(float value) { return std::clamp(value, 0.0f, 1.0f); }

Color4F clampColor(Color4F c) { return {clampUnit(c.r), clampUnit(c.g), clampUnit(c.b), clampUnit(c.a)}; }

Color4F stepBetween(const Color4F& from, const Color4F& to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

// Clamps before scaling, so out-of-range input cannot wrap around in the byte, and rounds to
// nearest: 0.5 gives 127.5, stored as 128.
uint8_t toByte(float unit) { return static_cast<uint8_t>(std::lround(clampUnit(unit) * CHANNEL_MAX)); }

// Embedded pictures larger than this once inflated are refused.
constexpr std::size_t MAX_EMBEDDED_IMAGE = 16u << 20;
constexpr uint8_t GZIP_MAGIC = 0x1f;
constexpr uint8_t ZLIB_MAGIC = 0x78;

// The picture the file embeds (base64, usually compressed), cached under `key`; null and one log line
// when it cannot be decoded.
Texture2D* decodeEmbeddedTexture(const std::string& data, const std::string& key) {
    std::optional<std::vector<uint8_t>> bytes = packed::decodeBase64(data);
    // The first byte tells a gzip or zlib stream from a picture embedded without compression,
    // which is passed on as it is. The empty test must come before that byte is read. A failed
    // inflate empties the optional, so the check below covers both decoding steps.
    if (bytes && !bytes->empty() && ((*bytes)[0] == GZIP_MAGIC || (*bytes)[0] == ZLIB_MAGIC))
        bytes = packed::inflate(*bytes, MAX_EMBEDDED_IMAGE);
    if (!bytes) {
        log::error("particle picture {}: bad embedded data", key);
        return nullptr;
    }
    Image* image = Image::createWithData(bytes->data(), bytes->size(), key);
    return image ? TextureCache::getInstance().addImage(image, key) : nullptr;
}

// The emitter's picture: cached, else its file, else the copy the file embeds. Null when there is none
// (the particles then draw as plain coloured squares).
Texture2D* loadParticleTexture(const ParticleConfig& config) {
    TextureCache& cache = TextureCache::getInstance();
    if (config.texturePath.empty() && config.textureImageData.empty()) return nullptr;
    if (Texture2D* cached = cache.getTextureForKey(config.texturePath)) return cached;
    // A picture on disk wins over the embedded copy. The cache was asked first, so this file
    // lookup is skipped for a picture already loaded.
    if (!config.textureImageData.empty() && !FileUtils::getInstance().isFileExist(config.texturePath))
        return decodeEmbeddedTexture(config.textureImageData, config.texturePath);
    return cache.addImage(config.texturePath);
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plist) {
    const Value top = plist::readFile(plist);
    if (top.isNull()) return nullptr; // already logged as missing or malformed
    if (top.getType() != Value::E_Type::Map) {
        log::error("particle file {}: not a dictionary", plist);
        return nullptr;
    }
    return makeAutoreleased<ParticleSystem>(top.asValueMap(), paths::directoryOf(plist), plist);
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& dictionary, const std::string& directory) {
    return makeAutoreleased<ParticleSystem>(dictionary, directory, std::string("(dictionary)"));
}

// The source is used only to name the emitter in the log. The config must be stored before the
// lines that size the particle list, place the node and load the picture, since they all read it.
bool ParticleSystem::init(const ValueMap& dictionary, const std::string& directory, const std::string& source) {
    if (!Node::init()) return false;
    std::string error;
    std::optional<ParticleConfig> config = readParticleConfig(dictionary, directory, error);
    if (!config) {
        log::error("particle file {}: {}", source, error);
        return false;
    }
    config_ = std::move(*config);
    // emit never lets the count pass maxParticles, so the list does not reallocate after this.
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
    setAnchorPoint({0.5f, 0.5f});
    setPosition(config_.sourcePosition);
    setTexture(loadParticleTexture(config_));
    return true;
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture_.get() == texture) return;
    texture_ = texture;
}

// Clearing active_ is also what lets update remove the node once the last particle is gone.
// Dropping the carry keeps leftover time from causing births later.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCarry_ = 0;
}

// The random generator is not reseeded here, so a second run continues its sequence. For an
// identical run, call setRandomSeed as well.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Off the stage no updates arrive, so the particles freeze in place and go on from there after the
// next onEnter.
void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    emit(dt);
    stepParticles(dt);
    // This must stay the last statement: leaving the parent may release the final reference to
    // this object. A particle that died in this same frame already counts as gone.
    if (autoRemove_ && !active_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    if (!active_) return;
    const std::size_t capacity = static_cast<std::size_t>(config_.maxParticles);
    if (config_.lifespan.value > 0 && capacity > 0) {
        // Enough births to keep the emitter full over one lifespan.
        const float interval = config_.lifespan.value / static_cast<float>(capacity);
        // With a lifespan of 2 s and room for 100, the interval is 0.02 s, so a frame of 0.05 s
        // gives two births and carries 0.01 s over. A full emitter adds no time, so it does not
        // save up a burst for when room appears.
        if (particles_.size() < capacity) emitCarry_ += dt;
        while (particles_.size() < capacity && emitCarry_ > interval) {
            addParticle();
            emitCarry_ -= interval;
        }
    }
    elapsed_ += dt;
    // The test follows the births, so even a very short duration emits during its first frame.
    // DURATION_INFINITY is matched exactly; any other negative duration stops at once.
    if (config_.duration != ParticleConfig::DURATION_INFINITY && config_.duration < elapsed_) stopSystem();
}

// Each channel has its own draw, so hue and alpha vary independently. A value of 0.9 with variance
// 0.2 can reach 1.1 and is then held at 1.
Color4F ParticleSystem::vary(const VariedColor& color) {
    Color4F c;
    c.r = color.value.r + color.variance.r * random_.symmetric();
    c.g = color.value.g + color.variance.g * random_.symmetric();
    c.b = color.value.b + color.variance.b * random_.symmetric();
    c.a = color.value.a + color.variance.a * random_.symmetric();
    return clampColor(c);
}

// The result is in world space for Free and in the parent's space for Relative. worldOffset must
// measure against the same space for each type.
Vec2 ParticleSystem::birthPlace() const {
    switch (positionType_) {
    case E_PositionType::Free: return convertToWorldSpace({0, 0});
    case E_PositionType::Relative: return getPosition();
    case E_PositionType::Grouped: return {0, 0};
    }
    return {0, 0};
}

// The order and number of random draws here decide how an effect looks for a given seed. Adding,
// removing or moving a draw changes every later particle.
void ParticleSystem::addParticle() {
    Particle p;
    p.life = std::max(0.0f, vary(config_.lifespan));
    // Keeps the divisions below away from zero. A particle with life 0 is removed by the next
    // stepParticles before its rates are used.
    const float life = std::max(p.life, std::numeric_limits<float>::min());
    // This scatter shows only in Gravity mode; in Radius mode stepParticle overwrites the position
    // from angle and radius.
    const float x = config_.sourceVariance.x * random_.symmetric();
    const float y = config_.sourceVariance.y * random_.symmetric();
    p.position = {x, y};
    p.birthPlace = birthPlace();
    p.color = vary(config_.startColor);
    p.colorStep = stepBetween(p.color, vary(config_.finishColor), life);
    p.size = std::max(0.0f, vary(config_.startSize));
    const float endSize =
        config_.finishSize.value == ParticleConfig::SAME_AS_START ? p.size : std::max(0.0f, vary(config_.finishSize));
    p.sizeStep = (endSize - p.size) / life;
    p.spin = vary(config_.startSpin);
    p.spinStep = (vary(config_.finishSpin) - p.spin) / life;
    const float direction = vary(config_.angle) * RADIANS_PER_DEGREE;
    // In Gravity mode the angle is the direction of flight: 90 degrees at speed 100 gives a
    // velocity of about (0, 100). In Radius mode it is the starting place on the circle.
    if (config_.mode == E_EmitterMode::Gravity) {
        const float speed = vary(config_.speed);
        p.velocity = Vec2(std::cos(direction), std::sin(direction)) * speed;
        p.radialAcceleration = vary(config_.radialAcceleration);
        p.tangentialAcceleration = vary(config_.tangentialAcceleration);
    } else {
        p.radius = vary(config_.startRadius);
        const float endRadius = vary(config_.finishRadius);
        p.radiusStep = (endRadius - p.radius) / life;
        p.angle = direction;
        p.anglePerSecond = vary(config_.rotatePerSecond) * RADIANS_PER_DEGREE;
    }
    particles_.push_back(p);
}

void ParticleSystem::stepParticle(Particle& p, float dt) const {
    if (config_.mode == E_EmitterMode::Gravity) {
        const float distance = std::hypot(p.position.x, p.position.y);
        // At the exact source there is no outward direction. Zero avoids dividing by zero and
        // leaves gravity alone to act.
        const Vec2 outward = distance > 0 ? p.position / distance : Vec2(0, 0);
        const Vec2 radial = outward * p.radialAcceleration;
        // Outward turned a quarter counterclockwise, so (1, 0) becomes (0, 1) and a positive
        // acceleration swirls counterclockwise.
        const Vec2 tangential = Vec2(-outward.y, outward.x) * p.tangentialAcceleration;
        // Velocity changes before position, so this frame's acceleration already affects this
        // frame's move.
        p.velocity += (config_.gravity + radial + tangential) * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.anglePerSecond * dt;
        p.radius += p.radiusStep * dt;
        // The minus signs put a particle opposite its angle: angle 0 and radius 10 give (-10, 0).
        p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color = clampColor({p.color.r + p.colorStep.r * dt, p.color.g + p.colorStep.g * dt,
                          p.color.b + p.colorStep.b * dt, p.color.a + p.colorStep.a * dt});
    p.size = std::max(0.0f, p.size + p.sizeStep * dt);
    p.spin += p.spinStep * dt;
}

void ParticleSystem::stepParticles(float dt) {
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.life -= dt;
        if (particle.life > 0) {
            stepParticle(particle, dt);
            ++i;
            continue;
        }
        // Order does not matter to drawing additive sparks; swapping keeps removal cheap.
        particle = particles_.back();
        // The index stays put, because the particle swapped into this slot has not been stepped
        // yet.
        particles_.pop_back();
    }
}

// A Free particle born with the emitter at (100, 50) gets (-30, 0) once the emitter is at (130,
// 50), which undoes the move. Relative cancels only the node's own movement, so a moving parent
// still carries the particles. Grouped cancels nothing.
Vec2 ParticleSystem::worldOffset(const Particle& particle, const Mat4& transform) const {
    switch (positionType_) {
    case E_PositionType::Free: {
        const glm::vec4 origin = transform * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        return particle.birthPlace - Vec2(origin.x, origin.y);
    }
    case E_PositionType::Relative: return particle.birthPlace - getPosition();
    case E_PositionType::Grouped: return {0, 0};
    }
    return {0, 0};
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& transform) {
    if (particles_.empty()) return;
    const bool premultiply = config_.blend.src == GL_ONE_FACTOR;
    const float nodeAlpha = static_cast<float>(drawnOpacity()) / CHANNEL_MAX;
    vertices_.clear();
    for (const Particle& p : particles_) {
        const Vec2 offset = worldOffset(p, transform);
        const float alpha = p.color.a * nodeAlpha;
        // With premultiplied blending the colour must fade along with alpha: red 1 at alpha 0.5 is
        // stored as 128, otherwise as 255.
        const float shade = premultiply ? alpha : 1.0f;
        const Color4B color{toByte(p.color.r * shade), toByte(p.color.g * shade), toByte(p.color.b * shade),
                            toByte(alpha)};
        // Spin is clockwise on screen, where y points up.
        const float turn = -p.spin * RADIANS_PER_DEGREE;
        const float half = p.size / 2;
        // Half a side along the turned quad, so a corner is the centre plus or minus both vectors.
        // A spin of 90 points it straight down.
        const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * half;
        const Vec2 up(-across.y, across.x);
        const Vec2 corners[CORNERS_PER_QUAD] = {p.position - across - up, p.position + across - up,
                                                p.position - across + up, p.position + across + up};
        // Same order as the corners: bottom left, bottom right, top left, top right. The v
        // coordinate is 1 at the bottom, so changing one list means changing the other.
        const Vec2 uvs[CORNERS_PER_QUAD] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        for (int corner = 0; corner < CORNERS_PER_QUAD; ++corner) {
            const glm::vec4 world = transform * glm::vec4(corners[corner], 0.0f, 1.0f);
            // The offset is added after the transform because it is already in world units; adding
            // it earlier would rotate and scale it.
            vertices_.push_back({Vec2(world.x, world.y) + offset, uvs[corner], color});
        }
    }
    renderer.drawQuads(texture_.get(), vertices_.data(), vertices_.size() / CORNERS_PER_QUAD, config_.blend);
}

} // namespace engine
