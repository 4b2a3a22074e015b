/*
 * Plays generated tones through SoundSingleton and reads the outcome back from the audio engine:
 * file paths, music that goes on when asked for again, and a delayed effect. SetUp() fills a
 * temporary writable folder and points the file helper at it, and TearDown() undoes this, because
 * the engine's singletons outlive a single test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "lib/extension/sound/SoundSingleton.h"

namespace {

using lib::extension::sound::SoundSingleton;
namespace fs = std::filesystem;

class SoundSingletonTest : public ::testing::Test {
protected:
    // The driver variable is set without overwriting, so a driver chosen outside the tests wins,
    // and it has to be in place before the audio engine opens a device. The folders must exist
    // before tone() writes into them.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        writable_ = fs::temp_directory_path() / ("mq-sound-" + std::to_string(::getpid()));
        fs::create_directories(writable_ / "sound/se");
        fs::create_directories(writable_ / "sound/bgm");
        tone("sound/se/decision.ogg", 0.2);
        tone("sound/bgm/battle.ogg", 3.0);
        engine::FileUtils::getInstance().setWritablePath(writable_.string());
        ASSERT_TRUE(engine::AudioEngine::getInstance().isAvailable());
    }
    void TearDown() override {
        // Music is stopped while the engine still exists, and the files are deleted last, after
        // the objects that may be using them have been reset.
        SoundSingleton::StopBGM(true);
        engine::Director::reset();
        engine::AudioEngine::reset();
        engine::FileUtils::reset();
        fs::remove_all(writable_);
    }
    // Needs the sox program on the machine; a nonzero exit status fails the test here instead of
    // later as missing sound.
    void tone(const std::string& name, double seconds) {
        const std::string command = "sox -q -n -r 22050 -c 1 '" + (writable_ / name).string() + "' synth " +
                                    std::to_string(seconds) + " sine 330";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    static engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
    fs::path writable_;
};

TEST_F(SoundSingletonTest, EffectPathsAreWritableFolderNameAndOgg) {
    EXPECT_EQ(SoundSingleton::GetFilePath("sound/se/decision", true), writable_.string() + "/sound/se/decision.ogg");
    EXPECT_EQ(SoundSingleton::GetFilePath("sound/se/decision", false), "sound/se/decision.ogg");
    EXPECT_NE(SoundSingleton::PlaySE("sound/se/decision", false, true), 0u);
}

TEST_F(SoundSingletonTest, DownloadedMusicAskedForAgainKeepsPlaying) {
    SoundSingleton::PlayBGM("sound/bgm/battle", true, true);
    ASSERT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(SoundSingleton::playing_bgm_name, writable_.string() + "/sound/bgm/battle.ogg");
    // Paused, a restart would show as playing again.
    audio().pauseMusic();
    SoundSingleton::PlayBGM("sound/bgm/battle", true, true);
    EXPECT_FALSE(audio().isMusicPlaying()) << "the same music was started again";
    SoundSingleton::StopBGM(false);
    EXPECT_EQ(SoundSingleton::playing_bgm_name, "");
    SoundSingleton::PlayBGM("sound/bgm/battle", true, true);
    EXPECT_TRUE(audio().isMusicPlaying()) << "after a stop the music starts again";
}

TEST_F(SoundSingletonTest, DelayedEffectPlaysOnceAfterItsDelay) {
    SoundSingleton::PlaySE("sound/se/decision", 0.5f, false, true);
    auto& director = engine::Director::instance();
    // 25 frames are about 0.42 s, short of the 0.5 s delay, and the ten below make it about 0.58
    // s, just past it. Loading stands for playing here, as the effect file is loaded only when its
    // time comes.
    for (int i = 0; i < 25; ++i) director.mainLoop(1 / 60.0f);
    EXPECT_EQ(audio().loadedEffectCount(), 0u) << "played before its time";
    for (int i = 0; i < 10; ++i) director.mainLoop(1 / 60.0f);
    EXPECT_EQ(audio().loadedEffectCount(), 1u);
    EXPECT_EQ(director.getScheduler().entryCount(), 0u) << "the delayed sound let go of itself";
}

} // namespace
