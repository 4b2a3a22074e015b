/*
 * Holds one sound request until a scheduler timer hands it to SoundSingleton. Each delayed call
 * stores the name and flags first, then schedules the matching play method, which reads them back
 * when the timer fires. That method calls the overload without a delay, so the request is not
 * scheduled a second time.
 */
#include "lib/extension/sound/SoundDelay.h"

#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "lib/extension/sound/SoundSingleton.h"

namespace lib::extension::sound {

namespace {
constexpr const char* TIMER_KEY = "play";
}

SoundDelay* SoundDelay::create() { return engine::makeAutoreleased<SoundDelay>(); }

// The fields hold a single request: a second call on the same object replaces what a pending timer
// would play, so each delayed sound needs its own object.
void SoundDelay::store(const std::string& soundName, bool isLoop, bool isFromWritable) {
    name = soundName;
    loop = isLoop;
    fromWritable = isFromWritable;
}

// The timer keeps this object alive until it has fired; nothing else holds it.
void SoundDelay::PlaySEWithDelay(const std::string& soundName, float delay, bool isLoop, bool isFromWritable) {
    store(soundName, isLoop, isFromWritable);
    engine::Director::instance().getScheduler().scheduleOnce(this, TIMER_KEY,
                                                             engine::Scheduler::Tick(this, &SoundDelay::PlaySE), delay);
}

void SoundDelay::PlayBGMWithDelay(const std::string& soundName, float delay, bool isLoop, bool isFromWritable) {
    store(soundName, isLoop, isFromWritable);
    engine::Director::instance().getScheduler().scheduleOnce(
        this, TIMER_KEY, engine::Scheduler::Tick(this, &SoundDelay::PlayBGM), delay);
}

void SoundDelay::PlaySE(float) { SoundSingleton::PlaySE(name, loop, fromWritable); }

void SoundDelay::PlayBGM(float) { SoundSingleton::PlayBGM(name, loop, fromWritable); }

} // namespace lib::extension::sound
