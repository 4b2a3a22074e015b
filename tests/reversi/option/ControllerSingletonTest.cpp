/*
 * Checks that sound and graphic options start from their defaults, take effect at once and survive
 * a restart. Sound setters pass the volume on to the audio engine, and on or off follows from that
 * volume. The settings test drops the in-memory singletons and reopens the stored settings, so
 * what it reads back must come from disk.
 */
#include <gtest/gtest.h>

#include "reversi/DataFixture.h"
#include "engine/audio/AudioEngine.h"
#include "reversi/UserDefault.h"
#include "reversi/option/ControllerSingleton.h"

namespace {

using reversi::option::ControllerSingleton;

class Options : public reversi_test::DataFixture {
protected:
    void TearDown() override {
        // Both singletons hold volumes in memory, which would otherwise carry over into the next
        // test.
        ControllerSingleton::Destroy();
        engine::AudioEngine::reset();
        DataFixture::TearDown();
    }
    static ControllerSingleton& options() { return *ControllerSingleton::GetInstance(); }
    static engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
};

TEST_F(Options, AFreshInstallHasTheDefaults) {
    EXPECT_FLOAT_EQ(options().sound.GetBGMVolume(), 1.0f);
    EXPECT_FLOAT_EQ(options().sound.GetSEVolume(), 1.0f);
    EXPECT_TRUE(options().sound.IsBGMTurnedOn());
    EXPECT_TRUE(options().sound.IsSETurnedOn());
    EXPECT_FALSE(options().graphic.IsEconomyMode());
    EXPECT_TRUE(options().graphic.IsSkillDisplay());
    EXPECT_FALSE(options().graphic.IsPlayMovieRecordable());
    EXPECT_EQ(options().graphic.GetUnitSortCondition(), 12);
    // These two flags are asked of the key-value store, not of the options, and read as false on a
    // fresh install.
    EXPECT_FALSE(reversi::UserDefault::IsInitialized());
    EXPECT_FALSE(reversi::UserDefault::IsTutorialCompleted());
}

TEST_F(Options, VolumesReachTheSoundServiceAndDecideOnAndOff) {
    options().sound.TurnOffBGM();
    EXPECT_FALSE(options().sound.IsBGMTurnedOn());
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.0f);
    // A volume above zero is enough to turn the music on again, without a call to TurnOnBGM.
    options().sound.SetBGMVolume(0.3f);
    EXPECT_TRUE(options().sound.IsBGMTurnedOn());
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.3f);

    options().sound.TurnOffSE();
    EXPECT_FALSE(options().sound.IsSETurnedOn());
    // Music and effects are independent, so silencing the effects leaves the music at 0.3.
    EXPECT_TRUE(options().sound.IsBGMTurnedOn());
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.0f);
    options().sound.TurnOnSE();
    EXPECT_FLOAT_EQ(options().sound.GetSEVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 1.0f);
}

TEST_F(Options, EverySettingSurvivesARestart) {
    // The values below differ from the defaults, and the two volumes from one another, so neither
    // a lost setting nor a swapped pair could pass.
    options().sound.SetBGMVolume(0.25f);
    options().sound.SetSEVolume(0.5f);
    options().graphic.EnableEconomyMode();
    options().graphic.DisableSkillDisplay();
    options().graphic.SetUnitSortCondition(3);
    options().graphic.SetPlayMovieRecordable(true);
    // The old instance has to go before the restart, or it could answer from memory without
    // touching the stored values.
    ControllerSingleton::Destroy();
    // The engine has to forget its volumes too, or the checks after LoadSettings could pass
    // without it.
    engine::AudioEngine::reset();
    restart();

    EXPECT_FLOAT_EQ(options().sound.GetBGMVolume(), 0.25f);
    EXPECT_FLOAT_EQ(options().sound.GetSEVolume(), 0.5f);
    EXPECT_TRUE(options().graphic.IsEconomyMode());
    EXPECT_FALSE(options().graphic.IsSkillDisplay());
    EXPECT_EQ(options().graphic.GetUnitSortCondition(), 3);
    EXPECT_TRUE(options().graphic.IsPlayMovieRecordable());

    // Start-up hands the kept volumes to the sound service.
    options().sound.LoadSettings();
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.5f);
}

TEST_F(Options, CompletingTheTutorialKeepsTheIdentifierOnDisk) {
    // One call stores the identifier and marks the tutorial as completed; both are checked after
    // the store is reopened.
    reversi::UserDefault::setTutorialCompleted("abc");
    engine::UserDefault& store = restart();
    EXPECT_EQ(store.getStringForKey(reversi::UserDefault::KEY_UIID), "abc");
    EXPECT_TRUE(reversi::UserDefault::IsTutorialCompleted());
    // IsInitialized follows this key, so a write made directly through the store shows at once.
    store.setBoolForKey(reversi::UserDefault::KEY_PLAYER_INITIALIZE, true);
    EXPECT_TRUE(reversi::UserDefault::IsInitialized());
}

} // namespace
