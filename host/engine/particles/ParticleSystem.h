#pragma once
// A particle emitter read from an editor's property list. It emits while active, for its duration or
// for ever, steps its particles every frame while on the stage, and with auto-removal on leaves its
// parent once it has stopped and its last particle has died. Randomness is its own and seeded, so a
// replay looks the same and the game's random numbers are never touched.
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class ParticleSystem : public Node {
public:
    // The emitter in `plist` (through the search paths), or null and one log line.
    static ParticleSystem* create(const std::string& plist);
    // The emitter `dictionary` describes; `directory` locates its picture.
    static ParticleSystem* createWithDictionary(const ValueMap& dictionary, const std::string& directory = "");
    using Node::init;
    bool init(const ValueMap& dictionary, const std::string& directory, const std::string& source);

    // Stops emitting; live particles run out their lives.
    void stopSystem();
    // Clears the particles and emits anew from the start of the duration.
    void resetSystem();
    // True while emitting.
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }

    float getDuration() const { return config_.duration; }
    void setDuration(float seconds) { config_.duration = seconds; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    E_PositionType getPositionType() const { return positionType_; }
    void setPositionType(E_PositionType type) { positionType_ = type; }
    int getTotalParticles() const { return config_.maxParticles; }
    const ParticleConfig& getConfig() const { return config_; }
    const BlendFunc& getBlendFunc() const { return config_.blend; }
    void setBlendFunc(const BlendFunc& blend) { config_.blend = blend; }
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture);
    void setRandomSeed(uint64_t seed) { random_.seed(seed); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform) override;
    const char* typeName() const override { return "ParticleSystem"; }

    ParticleSystem() = default;

protected:
    ~ParticleSystem() override;

private:
    struct Particle {
        Vec2 position{0, 0}; // from the emitter's source, in the space of the position type
        Vec2 birthPlace{0, 0};
        Vec2 velocity{0, 0};
        Color4F color;
        Color4F colorStep;
        float size = 0, sizeStep = 0;
        float spin = 0, spinStep = 0;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        float angle = 0, anglePerSecond = 0, radius = 0, radiusStep = 0;
        float life = 0;
    };

    float vary(const Varied& varied) { return varied.value + varied.variance * random_.symmetric(); }
    Color4F vary(const VariedColor& color);
    Vec2 birthPlace() const;
    void emit(float dt);
    void addParticle();
    void stepParticle(Particle& particle, float dt) const;
    void stepParticles(float dt);
    // How far a particle's place has moved from where the emitter now draws it, in world units.
    Vec2 worldOffset(const Particle& particle, const Mat4& transform) const;

    ParticleConfig config_;
    E_PositionType positionType_ = E_PositionType::Free;
    RefPtr<Texture2D> texture_;
    ParticleRandom random_;
    std::vector<Particle> particles_;
    // Reused from frame to frame: drawing allocates nothing once warm.
    std::vector<Vertex> vertices_;
    float emitCarry_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

} // namespace engine
