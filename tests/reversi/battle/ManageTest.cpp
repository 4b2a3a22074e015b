/*
 * Starts battles from the participants fixture's stage and checks which mode runs, what a refused
 * mode change leaves in place, what happens to a dead enemy, and how player ids map to indexes.
 * Those tests call Init before they touch modes or players. The one-shot flags are tested on a
 * battle that was never initialised.
 */
#include "reversi/battle/Manage.h"

#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/ParticipantsFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace reversi::battle {
namespace {

using GameMode = Manage::E_Game_Mode;

class BattleManage : public player::testing::ParticipantsSetUp {
protected:
    void SetUp() override {
        ParticipantsSetUp::SetUp();
        // Set after the base SetUp has run, so that this is the value Init finds in the stage.
        stage.stageStart.vFloorMap[1].setBoardMax(1);
    }
    // One participant under key 1. The number in the pair, 77 here, is the player id that
    // GetMultiPlayIndex searches for.
    bool InitSolo(Manage& battle) const {
        return battle.Init(stage, assistor, Manage::E_Quest_Play_Mode::Solo, Manage::E_Multi_Type::AllUsers,
                           {{1, {"room", 77}}});
    }
};

TEST_F(BattleManage, ASoloBattleStartsInTheNormalModeWithTheHumanMovingFirst) {
    Manage battle;
    ASSERT_TRUE(InitSolo(battle));
    EXPECT_TRUE(battle.IsSolo());
    EXPECT_FALSE(battle.IsMulti());
    EXPECT_TRUE(battle.GetManFirst());
    EXPECT_EQ(battle.GetRunningModeId(), GameMode::Normal);
    ASSERT_NE(battle.GetRunningNormalMode(), nullptr);
    // Each typed accessor answers for its own mode and gives null while another mode is running.
    EXPECT_EQ(battle.GetRunningCrazyBeatMode(), nullptr);
    EXPECT_EQ(battle.GetPlayerManage()->GetManPlayer()->GetState(), console::board::cell::Cell::First);
    EXPECT_EQ(battle.GetRunningNormalMode()->GetCompute(mode::Normal::FloorChangeCompute) != nullptr, true);
    // No mode is registered under 2. GetMode throws for it, while ModeChange refuses the same
    // value by returning false.
    EXPECT_THROW(battle.GetMode(static_cast<GameMode>(2)), std::out_of_range);
    EXPECT_EQ(battle.GetMultiPlayAdapter(), nullptr);
}

TEST_F(BattleManage, LeavingTheNormalModeKeepsItsBoardAndComputes) {
    Manage battle;
    ASSERT_TRUE(InitSolo(battle));
    mode::Normal* normal = battle.GetRunningNormalMode();
    const auto* board = normal->GetBoard();
    // No beat layouts exist here: the interlude cannot start, and the battle goes back to the normal mode.
    EXPECT_FALSE(battle.ModeChange(GameMode::CrazyBeat));
    EXPECT_FALSE(battle.ModeChange(static_cast<GameMode>(2)));
    ASSERT_TRUE(battle.ModeChange(GameMode::Normal));
    // Pointers taken before the refused changes must still match: going back to the normal mode
    // reuses the same mode object and board instead of building new ones.
    EXPECT_EQ(battle.GetRunningNormalMode(), normal);
    EXPECT_EQ(normal->GetBoard(), board);
    EXPECT_NE(normal->GetCompute(mode::Normal::CellFlipDuring), nullptr);
}

TEST_F(BattleManage, ADeadEnemyWithoutAnotherIsNotReplaced) {
    Manage battle;
    ASSERT_TRUE(InitSolo(battle));
    // An empty result covers two cases: nobody has died, as here, or the dead enemy has no
    // successor, as below.
    EXPECT_TRUE(battle.CheckPlayerDiedAndReplace().empty());
    player::Object* com = battle.GetPlayerManage()->GetComPlayer();
    com->SubHp(com->GetHp(false), false);
    ASSERT_TRUE(com->IsDied());
    EXPECT_TRUE(battle.CheckPlayerDiedAndReplace().empty());
    // The dead enemy stays the current com player, so callers still get an object here and have to
    // check IsDied themselves.
    EXPECT_EQ(battle.GetPlayerManage()->GetComPlayer(), com);
}

TEST_F(BattleManage, EveryOneShotFlagIsReadOnce) {
    Manage battle;
    using Set = void (Manage::*)(bool);
    using Read = bool (Manage::*)();
    // CheckCancelGoodJob belongs here despite its name: like the Consume methods, it clears the
    // flag it reads.
    const std::vector<std::pair<Set, Read>> flags = {
        {&Manage::setTurnChangeFlag, &Manage::ConsumeTurnChangeFlag},
        {&Manage::setSkillFinishFlag, &Manage::ConsumeSkillFinishFlag},
        {&Manage::setCrazybeatFinishFlag, &Manage::ConsumeCrazybeatFinishFlag},
        {&Manage::setMultiWinFinish, &Manage::ConsumeMultiWinFinish},
        {&Manage::SetCancelGoodJob, &Manage::CheckCancelGoodJob},
    };
    for (const auto& [set, read] : flags) {
        EXPECT_FALSE((battle.*read)());
        (battle.*set)(true);
        EXPECT_TRUE((battle.*read)());
        EXPECT_FALSE((battle.*read)());
    }
    // Holds without Init, and after every flag above has been set and read.
    EXPECT_TRUE(battle.IsInMultiPlayTurnProgress());
}

TEST_F(BattleManage, AnUnknownPlayerIdIndexesLikeTheFirstPlayer) {
    Manage battle;
    // The keys skip 3 on purpose: the index is the place in key order, not the key minus one, so
    // id 9 under key 4 gets index 2.
    ASSERT_TRUE(battle.Init(stage, assistor, Manage::E_Quest_Play_Mode::Solo, Manage::E_Multi_Type::AllUsers,
                            {{1, {"a", 5}}, {2, {"b", 6}}, {4, {"c", 9}}}));
    EXPECT_EQ(battle.GetPlayerCount(), 3);
    EXPECT_EQ(battle.GetMultiPlayIndex(9), 2);
    EXPECT_EQ(battle.GetMultiPlayIndex(6), 1);
    // An unknown id gives 0 and no error, so the result alone can't tell it from the first player.
    EXPECT_EQ(battle.GetMultiPlayIndex(1234), 0);
}

} // namespace
} // namespace reversi::battle
