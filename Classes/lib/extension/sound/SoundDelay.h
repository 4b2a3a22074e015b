#pragma once
// One sound to start later. It keeps itself alive until its timer fires; it cannot be cancelled.
#include <string>

#include "engine/core/Ref.h"

namespace lib::extension::sound {

class SoundDelay : public engine::Ref {
public:
    static SoundDelay* create();
    bool init() { return true; }

    void PlaySEWithDelay(const std::string& soundName, float delay, bool isLoop, bool isFromWritable);
    void PlayBGMWithDelay(const std::string& soundName, float delay, bool isLoop, bool isFromWritable);
    // The timers' targets: play, then let go of the object.
    void PlaySE(float dt);
    void PlayBGM(float dt);

    SoundDelay() = default;

protected:
    ~SoundDelay() override = default;

private:
    void store(const std::string& soundName, bool isLoop, bool isFromWritable);

    std::string name;
    bool loop = false;
    bool fromWritable = false;
};

} // namespace lib::extension::sound
