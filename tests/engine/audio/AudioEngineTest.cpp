/*
 * Plays real sound files through the audio engine and checks effects, music and the handling of
 * bad files. The fixture writes two tones into a temporary folder, makes that folder the search
 * path and then starts the engine, by default on SDL's silent driver. That driver runs in real
 * time, so tests wait for a sound to end by polling with becomes(). Both the engine and the file
 * utilities are shared instances and are reset after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/text/TestFolder.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testing_text::TestFolder;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_.file("sound/se"));
        std::filesystem::create_directories(folder_.file("sound/bgm"));
        makeTone("sound/se/decision.ogg", 0.2);
        makeTone("sound/bgm/menu.ogg", 2.0);
        FileUtils::getInstance().setSearchPaths({folder_.path()});
        // The silent device that plays in real time, unless the run chose one.
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The first use of the engine comes after the driver has been chosen, since SDL reads the
        // variable when it starts audio. The 0 above leaves a driver already set in the
        // environment untouched.
        ASSERT_TRUE(AudioEngine::getInstance().isAvailable());
    }
    void TearDown() override {
        // Runs before folder_ is destroyed, so the engine is reset while its sound files still
        // exist.
        AudioEngine::reset();
        FileUtils::reset();
    }

    // Needs the sox program on the path; it synthesises a mono sine tone straight into the file. A
    // failed ASSERT leaves only this helper, so SetUp itself would carry on to its next line.
    void makeTone(const std::string& name, double seconds) const {
        const std::string command =
            "sox -q -n -r 22050 -c 1 '" + folder_.file(name) + "' synth " + std::to_string(seconds) + " sine 440";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    TestFolder folder_;
};

// Polls for up to two seconds: the dummy device plays in real time.
template <class Condition>
bool becomes(Condition condition) {
    for (int i = 0; i < 200; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(AudioEngineNames, NamesWithoutAnExtensionMeanOgg) {
    EXPECT_EQ(AudioEngine::soundFileName("sound/se/decision"), "sound/se/decision.ogg");
    EXPECT_EQ(AudioEngine::soundFileName("sound/se/decision.wav"), "sound/se/decision.wav");
    // The dot belongs to a folder, so only one after the last slash counts as an extension.
    EXPECT_EQ(AudioEngine::soundFileName("sound/v1.2/win"), "sound/v1.2/win.ogg");
}

TEST_F(AudioEngineTest, EffectsAreKnownByIdsThatNeverComeBack) {
    AudioEngine& audio = AudioEngine::getInstance();
    const unsigned once = audio.playEffect("sound/se/decision");
    const unsigned looped = audio.playEffect("sound/se/decision", true);
    // 0 is what playEffect returns on failure, so no valid id may be 0.
    EXPECT_NE(once, 0u);
    EXPECT_NE(looped, 0u);
    EXPECT_NE(once, looped);
    EXPECT_EQ(audio.loadedEffectCount(), 1u) << "one file, read once";
    EXPECT_TRUE(audio.isEffectPlaying(looped));

    audio.pauseEffect(looped);
    EXPECT_TRUE(audio.isEffectPlaying(looped)) << "a paused effect still holds its channel";
    audio.resumeEffect(looped);
    audio.stopEffect(looped);
    EXPECT_FALSE(audio.isEffectPlaying(looped));

    // The effect that played once ends by itself; its stale id then touches nothing.
    EXPECT_TRUE(becomes([&] { return !audio.isEffectPlaying(once); }));
    // By now both earlier sounds are over and their channels are free for this one. If ids were
    // merely channel numbers, the two stale stops below could silence it.
    const unsigned next = audio.playEffect("sound/se/decision", true);
    audio.stopEffect(once);
    audio.stopEffect(looped);
    EXPECT_TRUE(audio.isEffectPlaying(next));

    // Unloading stops the copies that still play before the data goes.
    audio.unloadEffect("sound/se/decision");
    EXPECT_FALSE(audio.isEffectPlaying(next));
    EXPECT_EQ(audio.loadedEffectCount(), 0u);
    EXPECT_TRUE(audio.preloadEffect("sound/se/decision"));
    EXPECT_EQ(audio.loadedEffectCount(), 1u);

    audio.setEffectsVolume(0.25f);
    EXPECT_EQ(audio.getEffectsVolume(), 0.25f);
    audio.setEffectsVolume(-3);
    // Volumes are limited to the range 0 to 1: -3 becomes 0 here, and the music test shows 7
    // becoming 1.
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
}

TEST_F(AudioEngineTest, OneMusicChannelPausesResumesAndStops) {
    AudioEngine& audio = AudioEngine::getInstance();
    audio.playMusic("sound/bgm/menu");
    EXPECT_TRUE(audio.isMusicPlaying());
    // The path is reported as resolved through the search path and with the extension added, not
    // as it was passed in.
    EXPECT_EQ(audio.getMusicPath(), folder_.file("sound/bgm/menu.ogg"));
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.setMusicVolume(0.5f);
    EXPECT_EQ(audio.getMusicVolume(), 0.5f);
    audio.setMusicVolume(7);
    EXPECT_EQ(audio.getMusicVolume(), 1.0f);

    // Music that is not looped ends by itself.
    audio.playMusic("sound/se/decision", false);
    // The tone lasts 0.2 s, well within the two seconds that becomes() waits.
    EXPECT_TRUE(becomes([&] { return !audio.isMusicPlaying(); }));
    audio.playMusic("sound/bgm/menu");
    audio.stopMusic(true);
    EXPECT_FALSE(audio.isMusicPlaying());
    // Stopping also forgets the track, which pausing does not do.
    EXPECT_EQ(audio.getMusicPath(), "");
}

TEST_F(AudioEngineTest, MissingAndBrokenFilesAreHarmlessWithOneLineEach) {
    AudioEngine& audio = AudioEngine::getInstance();
    audio.playMusic("sound/bgm/menu");
    // Started after the music, so the log holds only what the failing calls write. The count runs
    // on through the test: 1, 2, then 3.
    testing_support::LogCapture log;
    EXPECT_EQ(audio.playEffect("sound/se/absent"), 0u);
    EXPECT_EQ(log.problems(), 1u);
    EXPECT_TRUE(log.contains("sound/se/absent.ogg"));
    audio.playMusic("sound/bgm/absent");
    EXPECT_EQ(log.problems(), 2u);
    EXPECT_TRUE(audio.isMusicPlaying()) << "a missing track leaves the current one alone";

    const std::string broken = folder_.write("sound/se/broken.ogg", "not a sound at all");
    // This file exists but cannot be decoded, so loading fails at a later point than for a missing
    // one, with the same single report.
    EXPECT_FALSE(audio.preloadEffect("sound/se/broken"));
    EXPECT_EQ(log.problems(), 3u);
    // An id that was never handed out and a sound that was never loaded are both ignored without a
    // log line.
    audio.stopEffect(12345);
    audio.unloadEffect("sound/se/absent");
    EXPECT_EQ(log.problems(), 3u);
}

} // namespace
} // namespace engine
