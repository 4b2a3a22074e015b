// Whole battles played by the model alone: three floors to a win, and a battle killed on its second floor and
// resumed from its save set in a fresh set of registries.
#include "HeadlessStage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace reversi::battle::testing {
namespace {

// The loop leaves through Continue, which refuses after a win, so a lost battle goes on and a won
// one ends the test.
TEST_F(HeadlessBattleTest, ThreeFloorsArePlayedThroughPassesSheetsABeatAndAContinueToAWin) {
    Floors({{1, {4, kLines}}, {2, {2, kBlocked}}, {3, {1, kOpen}}});
    Manage battle;
    ASSERT_TRUE(Start(battle));
    HeadlessBattle play(battle);
    std::vector<unsigned> floors;
    bool beatPlayed = false;
    bool knockedOut = false;
    while (true) {
        if (!play.TurnStart()) {
            // The human falls once on the last floor and continues.
            if (!play.Continue()) break;
            continue;
        }
        const unsigned floor = play.Mode()->GetFloor();
        // A floor is noted only when it differs from the last one, so the list reads 1, 2, 3 just
        // when no floor is skipped or returned to.
        if (floors.empty() || floors.back() != floor) floors.push_back(floor);
        if (floor == 2 && !beatPlayed && play.Mode()->HasCurrentTurnMan()) {
            const BattleSnapshot before = play.Snapshot();
            play.BeatInterlude(6);
            ASSERT_FALSE(HasFatalFailure());
            beatPlayed = true;
            BattleSnapshot after = play.Snapshot();
            EXPECT_LT(after.hitPoints[1], before.hitPoints[1]) << "the interlude's attacks hit the enemy";
            // The enemy's loss was checked above; levelling the hit points lets one comparison
            // cover the rest of the snapshot, from squares to pattern bag.
            after.hitPoints = before.hitPoints;
            EXPECT_EQ(after, before) << "the normal battle waits unchanged";
        }
        if (floor == 3 && !knockedOut && play.Mode()->HasCurrentTurnMan()) {
            player::Object* man = battle.GetPlayerManage()->GetManPlayer();
            // Taking off the full hit points leaves the human at zero. The flag keeps this to one
            // fall, since the respawned battle is still on floor 3.
            man->SubHp(man->GetHp(false), false);
            knockedOut = true;
            continue; // the next turn start judges the loss
        }
        play.PlayTurn();
        ASSERT_FALSE(HasFatalFailure());
        // Nearly every turn start adds a save, so this bound stops a battle that would otherwise
        // loop for good.
        ASSERT_LT(play.Saves(), 400U) << "the battle does not end";
    }
    EXPECT_TRUE(play.Won());
    EXPECT_EQ(floors, (std::vector<unsigned>{1, 2, 3}));
    EXPECT_TRUE(beatPlayed);
    EXPECT_EQ(play.Respawns(), 1U);
    EXPECT_GE(play.SheetChanges(), 2U);
    EXPECT_GE(play.Passes(), 2U);
    EXPECT_TRUE(battle.GetPlayerManage()->GetComPlayer()->IsDied());
    EXPECT_TRUE(save::ControllerSingleton::GetInstance()->GetBattle()->HasInterruptionFileExist());
}

// The first battle is played past the kill to its end to give the values to compare with; the
// second starts from the files copied at the kill and has to reach the same ones.
TEST_F(HeadlessBattleTest, ABattleKilledOnItsSecondFloorResumesAsItStoodAndPlaysOnAlike) {
    std::map<std::filesystem::path, std::string> killedSet;
    std::map<int, std::string> killedSlots;
    std::map<int, std::string> nextSave;
    BattleSnapshot atKill;
    BattleSnapshot atEnd;
    bool wonAtEnd = false;
    {
        Manage battle;
        ASSERT_TRUE(Start(battle));
        HeadlessBattle play(battle);
        ReachTheKillOnFloorTwo(battle, play);
        ASSERT_FALSE(HasFatalFailure());
        atKill = play.Snapshot();
        // Copied before the next turn, whose save writes over these files.
        killedSet = SetOnDisk();
        killedSlots = SlotBytes();
        // The same seed is set at the same point in both battles, so the draws after the kill are
        // alike however many came before it.
        Reseed(kSeed + 1);
        play.PlayTurn();
        ASSERT_TRUE(play.TurnStart());
        nextSave = SlotBytes();
        play.Run(1000);
        ASSERT_TRUE(play.Finished());
        atEnd = play.Snapshot();
        wonAtEnd = play.Won();
    }
    ExpectTheShapeOfTheKill(atKill);

    // The order matters: the registries are emptied, then the files of the kill are put back, and
    // only then is the set opened, so that it is loaded from those bytes.
    ForgetProcess();
    PutBack(killedSet);
    OpenSave(true);
    Manage resumed;
    ASSERT_TRUE(Start(resumed));
    HeadlessBattle play(resumed);
    EXPECT_EQ(play.Snapshot(), atKill);
    // The resumed battle's turn start saves what was saved at the kill.
    ASSERT_TRUE(play.TurnStart());
    EXPECT_EQ(SlotBytes(), killedSlots);
    Reseed(kSeed + 1);
    play.PlayTurn();
    ASSERT_TRUE(play.TurnStart());
    // Compared slot by slot, so that a failure names its slot; at() throws if the first battle
    // never had that slot.
    for (const auto& [slot, bytes] : SlotBytes()) EXPECT_EQ(bytes, nextSave.at(slot)) << "slot " << slot;
    play.Run(1000);
    ASSERT_TRUE(play.Finished());
    EXPECT_EQ(play.Won(), wonAtEnd);
    EXPECT_EQ(play.Snapshot(), atEnd);
}

TEST_F(HeadlessBattleTest, AFullDiskAtATurnStartKeepsTheLastWholeTurn) {
    BattleSnapshot lastSaved;
    {
        Manage battle;
        ASSERT_TRUE(Start(battle));
        HeadlessBattle play(battle);
        ASSERT_EQ(play.Run(2), 2U);
        ASSERT_TRUE(play.TurnStart());
        lastSaved = play.Snapshot();
        // This turn moves the model on from the last save, so the snapshot after the resume tells
        // a kept set from a half-written one.
        play.PlayTurn();
        const save_test::FileSizeLimit fullDisk(8);
        EXPECT_FALSE(battle.SaveInterruption());
    }
    ForgetProcess();
    OpenSave(true);
    Manage resumed;
    ASSERT_TRUE(Start(resumed));
    EXPECT_EQ(HeadlessBattle(resumed).Snapshot(), lastSaved);
}

TEST_F(HeadlessBattleTest, ADamagedSlotOfAnyPartRefusesTheResume) {
    {
        Manage battle;
        ASSERT_TRUE(Start(battle));
        HeadlessBattle play(battle);
        ASSERT_EQ(play.Run(3), 3U);
        ASSERT_TRUE(play.TurnStart());
    }
    const std::map<std::filesystem::path, std::string> whole = SetOnDisk();
    for (const int slot : {save::Battle::NormalMode, save::Battle::ParticipantMember, save::Battle::BoardState,
                           save::Battle::BoardCell, save::Battle::CellEffect, save::Battle::CellGimmick}) {
        // Undoes the damage of the round before, so that exactly one slot is bad in each round.
        PutBack(whole);
        const save::Battle& saved = *save::ControllerSingleton::GetInstance()->GetBattle();
        // One appended byte is the whole damage. The reference into the save controller is used
        // only here, because OpenSave destroys that controller below.
        std::ofstream(saved.GetGeneralInformation().fileList.at(slot).GetMD5FullPath(),
                      std::ios::binary | std::ios::app)
            << 'x';
        ForgetProcess();
        OpenSave(true);
        Manage resumed;
        EXPECT_FALSE(Start(resumed)) << "slot " << slot;
    }
    // The counter-check: the same files without the extra byte resume, so the refusals above came
    // from the damage and not from something the rounds left behind.
    PutBack(whole);
    ForgetProcess();
    OpenSave(true);
    Manage resumed;
    EXPECT_TRUE(Start(resumed)) << "the whole set resumes";
}

TEST_F(HeadlessBattleTest, AGimmickMasterGoneSinceTheSaveRefusesTheResume) {
    {
        Manage battle;
        ASSERT_TRUE(Start(battle));
        HeadlessBattle play(battle);
        ASSERT_EQ(play.Run(2), 2U);
        LaySkillTraces(play);
        ASSERT_TRUE(play.TurnStart());
    }
    // The traces were laid before the turn start that saved, so the set names this master. Its
    // file goes first and the registries after it, which leaves no loaded copy to fall back on.
    std::filesystem::remove(writable() + "master_data/m_gimmick_main/" + std::to_string(kDamageFloor) + ".dat");
    ForgetProcess();
    OpenSave(true);
    Manage resumed;
    EXPECT_FALSE(Start(resumed));
}

TEST_F(HeadlessBattleTest, TheTutorialSavesNothing) {
    // Replaces the player row that SetUp wrote with scene 10, under which battles do save.
    SetTutorialScene(3);
    Manage battle;
    ASSERT_TRUE(Start(battle));
    HeadlessBattle play(battle);
    ASSERT_TRUE(play.TurnStart());
    EXPECT_EQ(play.Saves(), 1U); // reported as done
    EXPECT_FALSE(save::ControllerSingleton::GetInstance()->GetBattle()->HasInterruptionFileExist());
}

} // namespace
} // namespace reversi::battle::testing
