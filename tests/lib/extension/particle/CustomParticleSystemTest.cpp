/*
 * Checks that a particle effect read from a plist removes itself when it is finite, stays when it
 * is endless, and comes back as null with one logged problem when the file can't be read.
 */
#include <gtest/gtest.h>

#include "../loaders/LoaderStage.h"
#include "lib/extension/particle/CustomParticleSystem.h"
#include "support/LogCapture.h"

namespace {

using lib::extension::CustomParticleSystem;

using CustomParticleSystemTest = lib::testing::LoaderStage;

TEST_F(CustomParticleSystemTest, AFiniteEffectLeavesItsParentWhenItEnds) {
    // The weak pointer leaves the scene as the only lasting owner, so its turning null later
    // proves that the effect was both removed and freed.
    engine::WeakPtr<CustomParticleSystem> burst(CustomParticleSystem::create("particles/burst.plist"));
    ASSERT_TRUE(burst.get());
    EXPECT_TRUE(burst->isAutoRemoveOnFinish());
    scene->addChild(burst.get());
    stepSeconds(0.3f);
    EXPECT_EQ(burst->getParent(), scene.get());
    // 0.5 s of emission and at most 0.5 s of particle life.
    stepSeconds(1.2f);
    EXPECT_EQ(burst.get(), nullptr);
}

TEST_F(CustomParticleSystemTest, AnEndlessEffectStays) {
    engine::RefPtr<CustomParticleSystem> endless = CustomParticleSystem::create("particles/endless.plist");
    ASSERT_TRUE(endless);
    EXPECT_FALSE(endless->isAutoRemoveOnFinish());
    scene->addChild(endless);
    // Twice the 1 s that the finite effect needs at most, so a wrong removal would have happened
    // by now.
    stepSeconds(2);
    EXPECT_EQ(endless->getParent(), scene.get());
    EXPECT_GT(endless->getParticleCount(), 0u);
}

TEST_F(CustomParticleSystemTest, AnUnreadableFileGivesNull) {
    testing_support::LogCapture log;
    EXPECT_EQ(CustomParticleSystem::create("particles/absent.plist"), nullptr);
    EXPECT_EQ(log.problems(), 1u);
}

} // namespace
