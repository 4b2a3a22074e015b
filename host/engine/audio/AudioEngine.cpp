/*
 * Plays music and effects through SDL_mixer behind one lazily built instance. A sound name is
 * turned into a full path, then music is loaded afresh for each start, while effect chunks stay
 * cached by path until unloaded. The mixer works with channels and callers hold ids, so
 * channelIds_ ties the two together. Calls that reach the mixer first check open_, which the
 * constructor sets only once the device is open.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
// At 44100 frames a second a buffer of 1024 lasts about 23 ms.
constexpr int CHUNK_FRAMES = 1024;
// Effects sounding at once; the oldest gives way to a new one beyond this.
constexpr int EFFECT_CHANNELS = 32;
constexpr int LOOP_FOREVER = -1;
constexpr int PLAY_ONCE = 1;
constexpr const char* DEFAULT_EXTENSION = ".ogg";

// Holding a pointer rather than the engine itself lets reset() destroy it and a later
// getInstance() build a new one.
std::unique_ptr<AudioEngine>& slot() {
    static std::unique_ptr<AudioEngine> instance;
    return instance;
}

// Maps 0..1 onto the mixer's 0..MIX_MAX_VOLUME (128), rounding to nearest: 0.5 gives 64. Callers
// clamp first.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

} // namespace

AudioEngine& AudioEngine::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new AudioEngine());
    return *instance;
}

void AudioEngine::reset() { slot().reset(); }

// Each failure undoes the steps that had succeeded and leaves open_ false, so the destructor has
// nothing left to close.
AudioEngine::AudioEngine() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning("AudioEngine: no audio: {}", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, CHUNK_FRAMES) != 0) {
        log::warning("AudioEngine: no audio device: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(EFFECT_CHANNELS);
    // One entry per mixer channel; 0 marks a channel that has not played an effect yet, which is
    // why nextId_ starts at 1.
    channelIds_.assign(EFFECT_CHANNELS, 0);
}

AudioEngine::~AudioEngine() {
    if (!open_) return;
    // Channels stop before their chunks are freed, and music and chunks go while the device is
    // still open.
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& effect : effects_) Mix_FreeChunk(effect.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string AudioEngine::soundFileName(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    // A dot counts only after the last slash: "v1.2/theme" still becomes "v1.2/theme.ogg", while
    // "sfx/hit.wav" is kept.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return hasExtension ? name : name + DEFAULT_EXTENSION;
}

std::string AudioEngine::resolve(const std::string& name) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(soundFileName(name));
    if (path.empty()) log::missing("sound", soundFileName(name));
    return path;
}

void AudioEngine::freeMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
}

void AudioEngine::playMusic(const std::string& name, bool loop) {
    if (!open_) return;
    const std::string path = resolve(name);
    if (path.empty()) return;
    // Only now does the old music go: a name that does not resolve leaves it playing, but a file
    // that fails to load leaves silence and an empty path.
    freeMusic();
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        log::error("AudioEngine: cannot read music {}: {}", path, Mix_GetError());
        return;
    }
    musicPath_ = path;
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    if (Mix_PlayMusic(music_, loop ? LOOP_FOREVER : PLAY_ONCE) != 0)
        log::error("AudioEngine: cannot play music {}: {}", path, Mix_GetError());
}

void AudioEngine::stopMusic(bool release) {
    if (!open_) return;
    // Without release, music_ and musicPath_ stay set although nothing sounds.
    Mix_HaltMusic();
    if (release) freeMusic();
}

void AudioEngine::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void AudioEngine::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

bool AudioEngine::isMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void AudioEngine::setMusicVolume(float volume) {
    // Kept even with no device open, so the getter still answers; playMusic applies it again at
    // each start.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

// Loads a chunk on first use and returns the cached one afterwards. A failed load is not cached,
// so the next request tries the file again. The map owns the chunk; callers must not free it.
Mix_Chunk* AudioEngine::effectFor(const std::string& path) {
    if (auto found = effects_.find(path); found != effects_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        log::error("AudioEngine: cannot read effect {}: {}", path, Mix_GetError());
        return nullptr;
    }
    effects_.emplace(path, chunk);
    return chunk;
}

unsigned AudioEngine::playEffect(const std::string& name, bool loop) {
    if (!open_) return 0;
    const std::string path = resolve(name);
    Mix_Chunk* chunk = path.empty() ? nullptr : effectFor(path);
    if (!chunk) return 0;
    // For effects the mixer counts extra repeats, so 0 plays once.
    const int loops = loop ? LOOP_FOREVER : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    // No channel was free: starting on the oldest one cuts its sound off, and the id written below
    // replaces the old one, which then matches no channel.
    if (channel < 0) channel = Mix_PlayChannel(Mix_GroupOldest(-1), chunk, loops);
    if (channel < 0 || channel >= static_cast<int>(channelIds_.size())) return 0;
    Mix_Volume(channel, mixerVolume(effectsVolume_));
    channelIds_[static_cast<std::size_t>(channel)] = nextId_;
    return nextId_++;
}

// An id stays in channelIds_ after its effect ends, so a match counts only while the mixer still
// reports the channel active. Paused channels count as active, which lets resumeEffect find them.
int AudioEngine::channelOf(unsigned id) const {
    if (!open_ || id == 0) return -1;
    for (std::size_t channel = 0; channel < channelIds_.size(); ++channel)
        if (channelIds_[channel] == id && Mix_Playing(static_cast<int>(channel))) return static_cast<int>(channel);
    return -1;
}

void AudioEngine::stopEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void AudioEngine::pauseEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void AudioEngine::resumeEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

bool AudioEngine::isEffectPlaying(unsigned id) const { return channelOf(id) >= 0; }

bool AudioEngine::preloadEffect(const std::string& name) {
    if (!open_) return false;
    const std::string path = resolve(name);
    return !path.empty() && effectFor(path) != nullptr;
}

void AudioEngine::unloadEffect(const std::string& name) {
    if (!open_) return;
    // Looks the path up without resolve(), so unloading an unknown sound logs nothing.
    const std::string path = FileUtils::getInstance().fullPathForFilename(soundFileName(name));
    const auto found = effects_.find(path);
    if (found == effects_.end()) return;
    // Freeing a chunk that a channel still plays would leave the mixer reading freed memory.
    for (int channel = 0; channel < static_cast<int>(channelIds_.size()); ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == found->second) Mix_HaltChannel(channel);
    Mix_FreeChunk(found->second);
    effects_.erase(found);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Channel -1 means all of them, so effects already sounding change too.
    if (open_) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

} // namespace engine
