/*
 * Checks which tune a stage gives its floors and its boss, and when that tune starts, using real
 * sound files. The fixture makes two short tunes with sox in a temporary folder, points the file
 * lookup there and gives the stage row both tune numbers. The tests then call the controller and
 * read the result from the sound singleton's playing name and from the audio engine.
 */
#include "reversi/battle/sound/Controller.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/orm/MStageMain.h"
#include "support/TempFolder.h"

namespace reversi::battle::sound {
namespace {

using lib::extension::sound::SoundSingleton;

class BattleMusic : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories(folder.path() + "sound/bgm");
        for (const char* tune : {"3", "12"}) {
            const std::string command =
                "sox -q -n -r 22050 -c 1 '" + folder.path() + "sound/bgm/" + tune + ".ogg' synth 2 sine 330";
            // A missing or failing sox gives a non-zero status; the assertion then ends SetUp and
            // the test body does not run.
            ASSERT_EQ(std::system(command.c_str()), 0);
        }
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        stage.setBgmType(3);
        stage.setBgmBossType(12);
    }
    void TearDown() override {
        SoundSingleton::StopBGM(true);
        engine::Director::reset();
        engine::AudioEngine::reset();
        engine::FileUtils::reset();
    }
    std::string Playing() const { return SoundSingleton::playing_bgm_name; }
    std::string Tune(const std::string& name) const { return folder.path() + "sound/bgm/" + name + ".ogg"; }

    testing_support::TempFolder folder;
    lib::orm::MStageMain stage;
};

TEST_F(BattleMusic, TheStageNamesTheTuneOfItsFloorsAndOfItsBoss) {
    EXPECT_EQ(Controller::GetBGMPath(stage, false), "sound/bgm/3");
    EXPECT_EQ(Controller::GetBGMPath(stage, true), "sound/bgm/12");
    Controller::PlayBGMFromStageData(stage, false);
    EXPECT_EQ(Playing(), Tune("3"));
    EXPECT_TRUE(engine::AudioEngine::getInstance().isMusicPlaying());
    Controller::PlayBGMFromStageData(stage, true, 0.0f);
    EXPECT_EQ(Playing(), Tune("12")) << "no delay plays at once";
}

TEST_F(BattleMusic, ADelayedTuneStartsHalfASecondLater) {
    Controller::PlayBGMFromStageData(stage, false, 0.5f);
    auto& director = engine::Director::instance();
    // 25 frames of 1/60 s make about 0.42 s, short of the 0.5 s delay; the ten frames below bring
    // it to about 0.58 s, past it.
    for (int i = 0; i < 25; ++i) director.mainLoop(1 / 60.0f);
    EXPECT_EQ(Playing(), "");
    for (int i = 0; i < 10; ++i) director.mainLoop(1 / 60.0f);
    EXPECT_EQ(Playing(), Tune("3"));
}

} // namespace
} // namespace reversi::battle::sound
