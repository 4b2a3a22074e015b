#pragma once
// The game's one entry to sound: music and effects named by paths without extension ("sound/se/decision"),
// optionally in the writable (download) folder, optionally after a delay. The music already playing is
// never restarted by asking for it again.
#include <string>

namespace lib::extension::sound {

class SoundSingleton {
public:
    // The full path of an effect: the writable folder when asked, the name, the platform's extension.
    static std::string GetFilePath(const std::string& name, bool fromWritable);
    static unsigned PlaySE(const std::string& name, bool loop = false, bool fromWritable = true);
    // With a delay above 0 the effect plays that many seconds later.
    static void PlaySE(const std::string& name, float delay, bool loop, bool fromWritable);
    static void PreloadSE(const std::string& name, bool fromWritable = true);
    static void UnloadSE(const std::string& name, bool fromWritable = true);
    static void PlayBGM(const std::string& name, bool loop = true, bool fromWritable = true);
    static void PlayBGM(const std::string& name, float delay, bool loop, bool fromWritable);
    static void StopBGM(bool release = false);
    static void UpdateBGMVolume(float volume);
    static void UpdateSEVolume(float volume);

    // The full path of the music last started; "" after StopBGM.
    static std::string playing_bgm_name;
};

} // namespace lib::extension::sound
