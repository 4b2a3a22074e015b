#pragma once
// Music and sound effects. One music channel (play, pause, resume, stop, volume) and many effects, each
// playing effect known by an id. Sounds are named by path; a name without an extension means the Ogg
// file of that name. A missing or unreadable file plays nothing and logs one line; with no audio device
// at all every call does nothing. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class AudioEngine {
public:
    static AudioEngine& getInstance();
    // Stops everything and closes the device; the next getInstance opens it again.
    static void reset();

    // The file a sound name stands for: the name, with ".ogg" when it has no extension.
    static std::string soundFileName(const std::string& name);

    // Music. Playing replaces the current music, even the same one: repeats are the caller's concern.
    void playMusic(const std::string& name, bool loop = true);
    // `release` also frees the music's data.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    // The file of the music last started, "" after a stop that released it.
    const std::string& getMusicPath() const { return musicPath_; }
    // 0 silent to 1 full; out-of-range values are clamped. Applies at once and to later music.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    // Effects. The id is never 0 for an effect that started and is never given out twice; 0 means none.
    unsigned playEffect(const std::string& name, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    // Whether the effect of `id` is still sounding (paused ones count).
    bool isEffectPlaying(unsigned id) const;
    // Reads an effect ahead of its first play; false when it cannot be read.
    bool preloadEffect(const std::string& name);
    // Stops the effect's playing copies and frees its data.
    void unloadEffect(const std::string& name);
    std::size_t loadedEffectCount() const { return effects_.size(); }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // Whether a device is open; without one every call above is silently ignored.
    bool isAvailable() const { return open_; }

    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

private:
    AudioEngine();
    // The full path of a sound, or "" (logged as missing).
    static std::string resolve(const std::string& name);
    Mix_Chunk* effectFor(const std::string& path);
    // The channel now playing the effect of `id`, or -1.
    int channelOf(unsigned id) const;
    void freeMusic();

    bool open_ = false;
    _Mix_Music* music_ = nullptr;
    std::string musicPath_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    // Loaded effects by full path, and the effect id each channel plays last.
    std::map<std::string, Mix_Chunk*> effects_;
    std::vector<unsigned> channelIds_;
    unsigned nextId_ = 1;
};

} // namespace engine
