#pragma once
// A particle effect read from a file that leaves its parent once a finite effect has ended; an endless
// one stays until its owner removes it.
#include <string>

#include "engine/particles/ParticleSystem.h"

namespace lib::extension {

class CustomParticleSystem : public engine::ParticleSystem {
public:
    // Null (and one log line from the reader) when the file cannot be read.
    static CustomParticleSystem* create(const std::string& file);
    bool initWithFileAndCustomize(const std::string& file);
    using ParticleSystem::init;
    bool init(const std::string& file) { return initWithFileAndCustomize(file); }

    const char* typeName() const override { return "CustomParticleSystem"; }
    CustomParticleSystem() = default;

protected:
    ~CustomParticleSystem() override = default;
};

} // namespace lib::extension
