// The game's start-up as the program runs it: the display, the frame rate, the search paths and the
// first scene, and the answers to going to the background and back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AppDelegate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "platform/native/PreferenceSingleton.h"
#include "support/GameDriver.h"

namespace {

class AppDelegateTest : public ::testing::Test {
protected:
    void TearDown() override { native::PreferenceSingleton::Reset(); }
};

TEST_F(AppDelegateTest, LaunchFixesTheDisplayAndRunsTheSplash) {
    testing_support::GameDriver driver;
    ASSERT_TRUE(driver.started());
    engine::Director& director = engine::Director::instance();
    // The driver's 640 × 960 portrait frame has the squarest of the ratios.
    EXPECT_EQ(director.getDesignResolutionSize(), (engine::Size{640, 960}));
    EXPECT_EQ(director.getResolutionPolicy(), engine::E_ResolutionPolicy::ShowAll);
    EXPECT_EQ(native::PreferenceSingleton::GetInstance()->window.screenType, 1);
    EXPECT_EQ(director.getAnimationInterval(), 0.016666666666666666);
    EXPECT_TRUE(driver.waitForScene("Splash", 1));
}

TEST_F(AppDelegateTest, PackagedFilesComeBeforeDownloadedOnes) {
    testing_support::GameDriver driver;
    ASSERT_TRUE(driver.started());
    const std::vector<std::string> paths = engine::FileUtils::getInstance().getSearchPaths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths.front().rfind(MQ_ASSETS_DIR, 0), 0u) << paths.front();
    EXPECT_EQ(paths.back(), driver.dataFolder());
}

// A tone of `seconds` at `path`, made by sox.
void makeTone(const std::string& path, double seconds) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string command = "sox -q -n -r 22050 -c 1 '" + path + "' synth " + std::to_string(seconds) + " sine 440";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

TEST_F(AppDelegateTest, TheBackgroundStopsTheFramesAndTheMusicAndTheForegroundRestartsThem) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing_support::GameDriver driver;
    ASSERT_TRUE(driver.started());
    // A downloaded tune, found by its relative name in the writable directory.
    makeTone(driver.dataFolder() + "sound/bgm/field.ogg", 2.0);
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.playMusic("sound/bgm/field");
    ASSERT_TRUE(audio.isMusicPlaying());
    engine::Director& director = engine::Director::instance();
    driver.application().enterBackground();
    EXPECT_FALSE(director.isAnimating());
    EXPECT_FALSE(audio.isMusicPlaying());
    driver.application().enterForeground();
    EXPECT_TRUE(director.isAnimating());
    EXPECT_TRUE(audio.isMusicPlaying());
    const uint64_t before = director.getFrameCount();
    driver.step(2);
    EXPECT_EQ(director.getFrameCount(), before + 2);
}

} // namespace
