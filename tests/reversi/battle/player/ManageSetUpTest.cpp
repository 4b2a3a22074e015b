/*
 * Checks how the participants of a battle are made from the service's data, by Manage for a solo
 * battle and by MultiManage for several players. Each test adjusts the data the fixture has
 * prepared, calls Init and looks at the resulting groups. Init leaves the groups in a list of
 * hierarchies; the solo tests bring one forward with PopHierarchy before they ask for the current
 * player, while the multiplayer tests read the list directly.
 */
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/MEnemyAi.h"
#include "lib/orm/MStageEnemyDeck.h"
#include "lib/orm/MStageEnemyUnit.h"
#include "lib/orm/TPlayerDeck.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerMultiplayUnit.h"
#include "reversi/battle/enemy/ComSingleton.h"
#include "reversi/battle/enemy/stage/DeckSingleton.h"
#include "reversi/battle/enemy/stage/UnitSingleton.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/MultiManage.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitRecords.h"
#include "reversi/quest/data/assistor/local/Assistor.h"
#include "reversi/quest/data/stage/local/Stage.h"

#include "reversi/battle/player/ParticipantsFixture.h"

namespace reversi::battle::player {
namespace {

using player::testing::Id;
using player::testing::kEnemyDeck;
using player::testing::Mode;
using player::testing::ParticipantsSetUp;

TEST_F(ParticipantsSetUp, ASoloBattleFightsWithThePlayersCurrentDeckAndTheAssistor) {
    Manage manage;
    // Of this entry only the id 5 shows up again, as the person in control. The name and the main
    // id come from the player's own record, hence "Hero" and 77 and not "room name".
    ASSERT_TRUE(manage.Init(stage, assistor, Mode::Solo, 1, {{1, {"room name", 5}}}));
    manage.PopHierarchy(Id::Man);
    manage.PopHierarchy(Id::Com);
    ASSERT_NE(manage.GetManPlayer(), nullptr);
    const Object& man = *manage.GetManPlayer();
    EXPECT_EQ(man.GetPlayerName(), "Hero");
    EXPECT_EQ(man.GetTPlayerMainId(), 77);
    EXPECT_EQ(man.GetControlTPlayerMainId(), 5);
    EXPECT_EQ(man.GetDeckNumber(), 2u);
    const Deck& deck = *man.GetDeck();
    EXPECT_EQ(deck.GetDeckSlot(2, 1)->GetBasicAttack(), 110);
    ASSERT_NE(deck.GetAssistorUnit(2), nullptr);
    EXPECT_EQ(deck.GetAssistorUnit(2)->GetMasterUnitId(), 12u);
    // The assistor does not go first: the player's own slot 1 is at the front of the stack.
    EXPECT_EQ(deck.GetStackSlotList().front(), 1);
    EXPECT_GT(manage.GetManGroup()->GetGroupPlayer()->GetMaxHp(true), 0) << "the pool is filled";
    // The first colour on the board belongs to the player and the second to the computer.
    EXPECT_EQ(manage.GetPlayerFromState(console::board::cell::Cell::First), &man);
    EXPECT_EQ(manage.GetPlayerFromState(console::board::cell::Cell::Second), manage.GetComPlayer());
    // The limit is read through a static call and so belongs to no single manager. Init sets it
    // for the kind of battle, and the multiplayer test expects a different value.
    EXPECT_EQ(technic::Manage::GetMaxTechnicPoint(), Manage::SOLO_MAX_TECHNIC_POINT);
}

TEST_F(ParticipantsSetUp, AMissingAssistorOrTutorialUnitMasterOrNoPlayerFailsTheSetUp) {
    assistor.vAssistorMain.setMUnitMainId(404);
    // Each failing attempt uses a temporary Manage, so nothing half set up is carried into the
    // next one.
    EXPECT_FALSE(Manage().Init(stage, assistor, Mode::Solo, 1, {{1, {}}}));
    // The tutorial stage brings its own assistor unit. The chosen assistor still points to the
    // missing 404, yet Init succeeds as soon as unit 13 is stored.
    stage.mStageMain.setMStageMainId(Manage::TUTORIAL_STAGE_ID);
    EXPECT_FALSE(Manage().Init(stage, assistor, Mode::Solo, 1, {{1, {}}})) << "unit 13 is not stored";
    storeUnit(Manage::TUTORIAL_ASSISTOR_UNIT_ID);
    Manage tutorial;
    ASSERT_TRUE(tutorial.Init(stage, assistor, Mode::Solo, 1, {{1, {}}}));
    tutorial.PopHierarchy(Id::Man);
    ASSERT_NE(tutorial.GetManPlayer(), nullptr);
    EXPECT_EQ(tutorial.GetManPlayer()->GetDeck()->GetAssistorUnit(2)->GetMasterUnitId(), 13u);
    // The tutorial unit is stored by now, so the empty player map is the reason for this failure.
    EXPECT_FALSE(Manage().Init(stage, assistor, Mode::Solo, 1, {})) << "nobody plays";
}

TEST_F(ParticipantsSetUp, ThreePlayersMakeFourParticipantsTheFirstPlayingTwo) {
    SendMultiUnits();
    // This is the id of player C, who therefore leads as well, from whichever position C is given.
    stage.friendLeaderId = 3;
    MultiManage manage;
    ASSERT_TRUE(manage.Init(stage, assistor, Mode::MultiHost, MultiManage::E_Multi_Type::Friends, 3,
                            {{0, {"A", 1}}, {1, {"B", 2}}, {2, {"C", 3}}}));
    EXPECT_EQ(manage.GetMultiType(), MultiManage::E_Multi_Type::Friends);
    EXPECT_EQ(technic::Manage::GetMaxTechnicPoint(), MultiManage::MULTI_MAX_TECHNIC_POINT);
    const Group& group = *manage.GetHierarchies(Id::Man).front();
    ASSERT_EQ(group.GetCount(), 4u);
    std::vector<int64_t> ids;
    std::vector<bool> leads;
    std::vector<int64_t> attacks;
    for (uint32_t i = 0; i < 4; ++i) {
        const Object& member = *group.GetPlayer(i);
        ids.push_back(member.GetTPlayerMainId());
        leads.push_back(member.GetInvokeLeaderSkill());
        EXPECT_EQ(member.GetDeckNumber(), static_cast<uint32_t>(Deck::MULTI_DECK));
        attacks.push_back(member.GetDeck()->GetDeckSlot(Deck::MULTI_DECK, 1)->GetBasicAttack());
    }
    // Three people fill four positions: player 1 takes the third as well, and player 3 moves to
    // the last.
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, 1, 3}));
    // Leading goes by position and not by person alone: player 1 leads from the first position but
    // not from the third.
    EXPECT_EQ(leads, (std::vector<bool>{true, false, false, true})) << "the first and the friend leader";
    // Both positions of player 1 have a unit of their own, 10 and 12, because the rows are taken
    // by position.
    EXPECT_EQ(attacks, (std::vector<int64_t>{10, 11, 12, 13})) << "a unit row per position";
    EXPECT_EQ(group.GetMovableSequence(), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(ParticipantsSetUp, AResumedMultiplayerBattleFightsWithTheSavedUnits) {
    SendMultiUnits();
    const Manage::PlayerDataMap players = {{0, {"A", 1}}, {1, {"B", 2}}};
    // Two people still make four positions, so three saved rows are one too few and Init fails
    // rather than leave a position without a unit.
    ResumeWithSavedUnits(3);
    EXPECT_FALSE(MultiManage().Init(stage, assistor, Mode::MultiGuest, MultiManage::E_Multi_Type::Friends, 2, players))
        << "fewer saved rows than positions";
    ResumeWithSavedUnits(4);
    MultiManage manage;
    ASSERT_TRUE(manage.Init(stage, assistor, Mode::MultiGuest, MultiManage::E_Multi_Type::Friends, 2, players));
    const Group& group = *manage.GetHierarchies(Id::Man).front();
    // The sent row for the last position has an attack of 13, as the test above shows; 23 proves
    // that the saved unit took its place.
    EXPECT_EQ(group.GetPlayer(3)->GetDeck()->GetDeckSlot(Deck::MULTI_DECK, 1)->GetBasicAttack(), 23);
}

} // namespace
} // namespace reversi::battle::player
