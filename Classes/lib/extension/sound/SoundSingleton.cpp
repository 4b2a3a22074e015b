/*
 * Turns sound names into file paths and passes them to the audio engine. Calls with a positive
 * delay go to a SoundDelay, which comes back through the undelayed overloads. Music also passes a
 * check against playing_bgm_name, the one piece of state here, which PlayBGM sets and StopBGM
 * clears.
 */
#include "lib/extension/sound/SoundSingleton.h"

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "lib/extension/sound/SoundDelay.h"

namespace lib::extension::sound {

namespace {
// The desktop plays the Android files.
constexpr const char* EFFECT_EXTENSION = ".ogg";
constexpr const char* MUSIC_EXTENSION = ".ogg";

// The two parts are joined without adding a separator.
std::string inWritable(const std::string& path, bool fromWritable) {
    return fromWritable ? engine::FileUtils::getInstance().getWritablePath() + path : path;
}

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
} // namespace

std::string SoundSingleton::playing_bgm_name;

std::string SoundSingleton::GetFilePath(const std::string& name, bool fromWritable) {
    return inWritable(name, fromWritable) + EFFECT_EXTENSION;
}

unsigned SoundSingleton::PlaySE(const std::string& name, bool loop, bool fromWritable) {
    return audio().playEffect(GetFilePath(name, fromWritable), loop);
}

// A delay needs all four arguments: PlaySE(name, 0.5f) would select the other overload and convert
// 0.5 to loop = true.
void SoundSingleton::PlaySE(const std::string& name, float delay, bool loop, bool fromWritable) {
    if (delay <= 0) {
        PlaySE(name, loop, fromWritable);
        return;
    }
    SoundDelay::create()->PlaySEWithDelay(name, delay, loop, fromWritable);
}

void SoundSingleton::PreloadSE(const std::string& name, bool fromWritable) {
    audio().preloadEffect(GetFilePath(name, fromWritable));
}

void SoundSingleton::UnloadSE(const std::string& name, bool fromWritable) {
    audio().unloadEffect(GetFilePath(name, fromWritable));
}

void SoundSingleton::PlayBGM(const std::string& name, bool loop, bool fromWritable) {
    // Compared as it will be started, writable prefix included: the same music never restarts.
    const std::string path = inWritable(name + MUSIC_EXTENSION, fromWritable);
    // The path alone decides, so asking for the current music with another loop value changes
    // nothing. A delayed request reaches this check when its timer fires, not when it is made.
    if (path == playing_bgm_name) return;
    audio().playMusic(path, loop);
    playing_bgm_name = path;
}

void SoundSingleton::PlayBGM(const std::string& name, float delay, bool loop, bool fromWritable) {
    if (delay <= 0) {
        PlayBGM(name, loop, fromWritable);
        return;
    }
    SoundDelay::create()->PlayBGMWithDelay(name, delay, loop, fromWritable);
}

void SoundSingleton::StopBGM(bool release) {
    audio().stopMusic(release);
    // Without this, PlayBGM would take the stopped music for the current one and refuse to start
    // it again.
    playing_bgm_name.clear();
}

void SoundSingleton::UpdateBGMVolume(float volume) { audio().setMusicVolume(volume); }

void SoundSingleton::UpdateSEVolume(float volume) { audio().setEffectsVolume(volume); }

} // namespace lib::extension::sound
