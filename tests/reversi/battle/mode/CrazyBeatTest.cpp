/*
 * Checks the timed beat interlude: its clock, what it registers and cleans up, and its multiplayer
 * counterpart. Start sets the clock going, Update advances it until the end time, and End resets
 * it.
 */
#include "reversi/battle/mode/CrazyBeat.h"

#include "reversi/battle/mode/ModeFixture.h"
#include "reversi/battle/mode/MultiBeat.h"

#include <gtest/gtest.h>

namespace reversi::battle::mode::testing {
namespace {

using BeatMode = ModeFixture;

TEST_F(BeatMode, TheInterludeRunsTenSecondsFromStart) {
    Seat();
    CrazyBeat beat(Stage{}, &participants);
    beat.Update(20.0f); // not started: the clock stands
    EXPECT_FALSE(beat.HasEnd());
    beat.Start();
    EXPECT_GT(beat.GetStartTime(), 0.0);
    // The 20 seconds passed in before Start did not count, so nine updates make 9 of 10 seconds
    // and the tenth ends the interlude.
    for (int frame = 0; frame < 9; ++frame) beat.Update(1.0f);
    EXPECT_FALSE(beat.HasEnd());
    beat.Update(1.0f);
    EXPECT_TRUE(beat.HasEnd());
    beat.Update(1.0f); // ended: the clock stands
    // The eleventh second was ignored, so the elapsed time is exactly the end time.
    EXPECT_DOUBLE_EQ(beat.GetElapsedTime(), CrazyBeat::BEAT_END_TIME);
    beat.End();
    EXPECT_DOUBLE_EQ(beat.GetStartTime(), 0.0);
    EXPECT_FALSE(beat.HasEnd());
}

TEST_F(BeatMode, EntryRegistersOneComputeAndLeavingDeletesBoardAndCompute) {
    Seat();
    CrazyBeat beat(Stage{}, &participants);
    ASSERT_TRUE(beat.Init(1));
    ASSERT_NE(beat.GetBoard(), nullptr);
    EXPECT_NE(beat.GetCompute(CrazyBeat::Beat), nullptr);
    EXPECT_EQ(beat.GetCompute(1), nullptr);
    man->SetSelectPoint(console::board::cell::Point("f5"));
    beat.SetEntrancePlayer(man);
    EXPECT_TRUE(man->GetSelectPoint().HasEmpty());
    // Entry has just cleared the choice, so a new one is set to show that Destroy clears it too.
    man->SetSelectPoint(console::board::cell::Point("f5"));
    beat.Destroy();
    EXPECT_EQ(beat.GetBoard(), nullptr);
    EXPECT_EQ(beat.GetCompute(CrazyBeat::Beat), nullptr);
    EXPECT_TRUE(man->GetSelectPoint().HasEmpty());
}

TEST_F(BeatMode, TheMultiplayerBeatHasNoBoard) {
    MultiBeat beat(Stage{}, &participants);
    EXPECT_FALSE(beat.Init());
    EXPECT_TRUE(beat.ModeChange());
}

} // namespace
} // namespace reversi::battle::mode::testing
