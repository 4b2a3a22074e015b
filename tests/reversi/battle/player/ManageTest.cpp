/*
 * Builds small sets of battle participants and checks how they are set up from stage records,
 * written to a battle save and read back. The set-up tests hand stage records to
 * CreateComHierarchy and look at the groups it leaves. The save tests fill one manager through
 * Build, call SaveInterruption and then SaveGeneralInformation, and load the result into a second
 * manager that Build has given the same shape. The save set, the effect masters and the enemy
 * records live in singletons that outlast a test, so the fixture resets them, and a load is
 * refused until the open set has its restoreFlag raised.
 */
#include "reversi/battle/player/Manage.h"

#include "lib/orm/GameDataManager.h"
#include "lib/orm/MEnemyAi.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/MStageEnemyDeck.h"
#include "lib/orm/MStageEnemyUnit.h"
#include "lib/orm/MUnitBattleEffect.h"
#include "lib/orm/MUnitMain.h"
#include "reversi/battle/MasterRecords.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/battle/enemy/ComSingleton.h"
#include "reversi/battle/enemy/stage/DeckSingleton.h"
#include "reversi/battle/enemy/stage/UnitSingleton.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyUnit.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/acquisition/Manage.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/unit/SkillSingleton.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::battle::player {
namespace {

using Id = Object::E_Player_Id;
using EffectSource = effect::data::EffectSource;
// MakeMember gives the human side kFirst and the computer side kSecond, so a lookup by state can
// tell the two sides apart.
constexpr auto kFirst = console::board::cell::Cell::First;
constexpr auto kSecond = console::board::cell::Cell::Second;
constexpr unsigned kAi = 7;
constexpr unsigned kEnemyUnit = 10;
// The stored enemy unit, the stage's routine map and the hand-built enemy units share this number;
// a unit gets the routines filed under its own group.
constexpr unsigned kRoutineGroup = 9;

// A manager whose groups the test builds by hand.
class HandBuilt : public Manage {
public:
    using Manage::AppendGroup;
    using Manage::CreateComHierarchy;
};

// Stores the effect masters and the save version for its tests and builds members without reading
// a stage. Enemy masters are left to WriteEnemy, so a test decides itself which enemy deck exists.
class ParticipantsManager : public battle::testing::MasterRecords {
protected:
    void SetUp() override {
        MasterRecords::SetUp();
        lib::orm::GameDataManager::resetInstance();
        auto setting = std::make_unique<lib::orm::MServiceSetting>();
        setting->setBattleSavedataVersion(1);
        lib::orm::GameDataManager::Rows rows;
        rows.push_back(std::move(setting));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", std::move(rows));
        // The value equals the id, and effects 1 and 2 share a type while effect 3 has another.
        // The five turns keep them running, as no test here lets a turn pass.
        for (const unsigned id : {1U, 2U, 3U}) {
            lib::orm::MUnitBattleEffect effect;
            effect.setMUnitBattleEffectId(id);
            effect.setEffectType(id == 3 ? 20 : 10);
            effect.setOverrideType(1);
            effect.setValue(static_cast<int>(id));
            effect.setContinuousTurn(5);
            WriteRecord(effect, id);
        }
    }
    // The singletons keep what they read, so a record written by one test could otherwise be seen
    // by the next. The base class goes last, the reverse of SetUp.
    void TearDown() override {
        save::ControllerSingleton::Destroy();
        effect::data::master::ControllerSingleton::Destroy();
        enemy::ComSingleton::GetInstance()->Clear();
        enemy::stage::DeckSingleton::GetInstance()->Clear();
        enemy::stage::UnitSingleton::GetInstance()->Clear();
        unit::MasterUnitSingleton::Destroy();
        unit::LeaderSkillSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        MasterRecords::TearDown();
    }

    // Destroys the controller before loading, so the returned set holds what was stored and not
    // what was still in memory. The reference belongs to the controller: the next call here makes
    // an earlier one dangle, so finish writing through it first.
    static save::Battle& OpenBattleSave() {
        save::ControllerSingleton::Destroy();
        EXPECT_TRUE(save::ControllerSingleton::GetInstance()->Load(1, save::ControllerSingleton::E_Type::Battle));
        return *save::ControllerSingleton::GetInstance()->GetBattle();
    }
    // Slot 1 yields unit 101 and slot 2 unit 102. An enemy unit takes its values through
    // SetDataFromMasterUnit and also gets one routine with index 3, the key under which the save
    // test finds it again.
    static std::unique_ptr<Unit> MakeUnit(Object* owner, int32_t slot, bool enemy) {
        unit::MasterUnitMain master;
        master.setMUnitMainId(static_cast<uint32_t>(100 + slot));
        master.setHp(100);
        master.setAttack(10);
        if (!enemy) return std::make_unique<Unit>(master, owner, slot);
        auto unit = std::make_unique<EnemyUnit>(owner, slot);
        unit->SetDataFromMasterUnit(master);
        lib::orm::VEnemyRoutine routine;
        routine.setRoutineGroupId(kRoutineGroup);
        routine.setIndexOfGroup(3);
        unit->SetRoutine({routine});
        return unit;
    }
    // The order matters: the units go into deck 1 first, then the stack is made from that deck,
    // and SetParameter sums the deck's values last. Two units of 100 hit points give a member 200.
    static std::unique_ptr<Object> MakeMember(Id side, const std::vector<int32_t>& slots) {
        auto player = std::make_unique<Object>(side);
        player->SetIsCom(side == Id::Com);
        player->SetState(side == Id::Com ? kSecond : kFirst);
        player->SetDeckNumber(1);
        for (const int32_t slot : slots)
            player->GetDeck()->SetUnit(1, slot, MakeUnit(player.get(), slot, side == Id::Com));
        player->GetDeck()->SetStackUnitList(1);
        player->SetParameter(1);
        return player;
    }
    // Two human members of two units each and one computer member, as a stage start would leave them.
    static void Build(HandBuilt& manage) {
        Group& man = *manage.AppendGroup(Id::Man);
        manage.EntryData(Id::Man, MakeMember(Id::Man, {1, 2}), 0);
        manage.EntryData(Id::Man, MakeMember(Id::Man, {1, 2}), 0);
        // The sequence holds indexes into the members entered above, so it follows the entries.
        // The shared hit point pool is also set up here, once both members have their own values.
        man.SetMovableSequence({0, 1});
        man.InitGroupPlayer(true);
        Group& com = *manage.AppendGroup(Id::Com);
        manage.EntryData(Id::Com, MakeMember(Id::Com, {1}), 0);
        com.SetMovableSequence({0});
        // Popping makes the first waiting group of a side the current one, which GetManGroup,
        // GetComGroup and GetComPlayer rely on.
        manage.PopHierarchy(Id::Man);
        manage.PopHierarchy(Id::Com);
    }
    // The owner's effect manager takes over the source, so the returned pointer lives no longer
    // than the effect does. The granter may be null; otherwise it is the unit that GetPracticeUnit
    // reports.
    static EffectSource* Grant(effect::AbstractOwner& owner, uint32_t effectId, effect::AbstractOwner* granter) {
        auto* record = effect::data::master::ControllerSingleton::GetInstance()->GetEffectById(effectId);
        return owner.GetEffectManage()->Add(
            std::make_unique<EffectSource>(record, kFirst, EffectSource::TakeSkill, granter), true);
    }
    // Keeps the manager's list order, so a comparison with the result checks the order as well as
    // the ids.
    static std::vector<uint32_t> EffectIds(const effect::AbstractOwner& owner) {
        std::vector<uint32_t> ids;
        for (const EffectSource* source : owner.GetEffectManage()->GetAllList()) ids.push_back(source->GetEffectId());
        return ids;
    }

    // Stores a chain of masters: the deck names the AI and one unit. With deckId 70 it fits the
    // default of EnemyRecord; another id in a stage record finds no deck.
    void WriteEnemy(unsigned deckId) const {
        lib::orm::MEnemyAi ai;
        ai.setMEnemyAiId(kAi);
        WriteRecord(ai, kAi);
        lib::orm::MUnitMain shown;
        shown.setMUnitMainId(1234);
        WriteRecord(shown, 1234);
        lib::orm::MStageEnemyUnit unit;
        unit.setMStageEnemyUnitId(kEnemyUnit);
        // The image text is the same number as the id of the unit main record stored above; change
        // both together.
        unit.setEnemyImage("1234");
        unit.setHp(50);
        unit.setRoutineGroupId(kRoutineGroup);
        WriteRecord(unit, kEnemyUnit);
        lib::orm::MStageEnemyDeck deck;
        deck.setMStageEnemyDeckId(deckId);
        deck.setMEnemyAiId(kAi);
        deck.setMStageEnemyUnitId1(kEnemyUnit);
        WriteRecord(deck, deckId);
    }
    // The sequence counts from 1 within its floor and sets the order of moving, whatever the order
    // of the records.
    static lib::orm::VStagePlayerEnemy EnemyRecord(unsigned floor, unsigned sequence, unsigned deckId = 70) {
        lib::orm::VStagePlayerEnemy record;
        record.setMStageEnemyDeckId(deckId);
        record.setFloorId(floor);
        record.setSequence(sequence);
        return record;
    }
};

// Covers the way from stage records to groups: one group per floor, members in the order of the
// records, and a movable sequence made from the records' sequence numbers.
TEST_F(ParticipantsManager, TheComputerSideHasAGroupPerFloorInTheRecordsSequence) {
    WriteEnemy(70);
    quest::data::stage::local::Stage stage;
    stage.mStageMain.setFloorMax(2);
    lib::orm::VEnemyRoutine routine;
    routine.setRoutineGroupId(kRoutineGroup);
    routine.setIndexOfGroup(1);
    stage.stageStart.vEnemyRoutineMap[kRoutineGroup] = {routine};
    // Floor 1 gets the first and third records as members 0 and 1, with sequences 2 and 1. Member
    // 1 therefore moves first and the movable sequence is 1, 0. The floor 2 record between them
    // must not disturb those indexes.
    stage.stageStart.vStagePlayerEnemyList = {EnemyRecord(1, 2), EnemyRecord(2, 1), EnemyRecord(1, 1)};
    HandBuilt manage;
    ASSERT_TRUE(manage.CreateComHierarchy(stage));
    const auto& groups = manage.GetHierarchies(Id::Com);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->GetCount(), 2u);
    EXPECT_EQ(groups[0]->GetMovableSequence(), (std::vector<int32_t>{1, 0})) << "the second record moves first";
    EXPECT_EQ(groups[1]->GetMovableSequence(), (std::vector<int32_t>{0}));
    const Object& first = *groups[0]->GetPlayer(0);
    EXPECT_EQ(first.GetState(), kSecond);
    EXPECT_EQ(first.GetMaxHp(true), 50);
    const auto* unit = dynamic_cast<const EnemyUnit*>(first.GetDeck()->GetDeckSlot(Deck::COM_DECK, 1));
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->GetRoutineMap().contains(1)) << "the stage's routines of its group";

    // The first pop brings up floor 1, whose first mover is member 1, and leaves floor 2 waiting.
    // The second pop takes floor 2, after which no group waits and HasEmptyHierarchy turns true.
    manage.PopHierarchy(Id::Com);
    EXPECT_EQ(manage.GetComPlayer(), groups[0]->GetPlayer(1));
    EXPECT_EQ(manage.GetPlayerFromState(kSecond), manage.GetComPlayer());
    EXPECT_FALSE(manage.HasEmptyHierarchy(Id::Com));
    manage.PopHierarchy(Id::Com);
    EXPECT_TRUE(manage.HasEmptyHierarchy(Id::Com));
}

// Three ways to fail, each with the enemy masters in place, so that the stage records alone are at
// fault. In the first, floor 3 of 4 has no enemy.
TEST_F(ParticipantsManager, AFloorWithoutEnemiesOrASequenceOutsideItsFloorFailsTheSetUp) {
    WriteEnemy(70);
    quest::data::stage::local::Stage stage;
    stage.mStageMain.setFloorMax(4);
    stage.stageStart.vStagePlayerEnemyList = {EnemyRecord(1, 1), EnemyRecord(2, 1), EnemyRecord(4, 1)};
    EXPECT_FALSE(HandBuilt().CreateComHierarchy(stage));

    // Floor 1 has two enemies, so its sequences may be 1 and 2; the 3 lies outside.
    stage.mStageMain.setFloorMax(1);
    stage.stageStart.vStagePlayerEnemyList = {EnemyRecord(1, 1), EnemyRecord(1, 3)};
    EXPECT_FALSE(HandBuilt().CreateComHierarchy(stage));
    stage.stageStart.vStagePlayerEnemyList = {EnemyRecord(1, 1, 404)};
    EXPECT_FALSE(HandBuilt().CreateComHierarchy(stage)) << "an enemy deck that cannot be loaded";
}

// Four board positions are shared out among the players. With two players they alternate, so
// position 2 is player 0's second unit; with three, player 0 has positions 0 and 2 and the others
// one each. Unit indexes count from 1, and a single player yields 0 for both.
TEST_F(ParticipantsManager, MultiplayerPositionsMapToPlayersAndUnits) {
    struct Case {
        int players;
        std::vector<int> player;
        std::vector<int> unit;
    };
    for (const Case& c : std::vector<Case>{{2, {0, 1, 0, 1}, {1, 1, 2, 2}},
                                           {3, {0, 1, 0, 2}, {1, 1, 2, 1}},
                                           {4, {0, 1, 2, 3}, {1, 1, 1, 1}},
                                           {1, {0, 0, 0, 0}, {0, 0, 0, 0}}}) {
        for (int position = 0; position < 4; ++position) {
            EXPECT_EQ(Manage::GetPlayerIndex(position, c.players), c.player[static_cast<size_t>(position)]);
            EXPECT_EQ(Manage::GetUnitIndex(position, c.players), c.unit[static_cast<size_t>(position)]);
        }
    }
    using Mode = Manage::E_Quest_Play_Mode;
    // The counts agree with the table: among three players one brings two units and the others
    // one. Five players are out of range and give 0 instead of an error.
    EXPECT_EQ(Manage::GetUnitCount(Mode::Solo, 1), 4u);
    EXPECT_EQ(Manage::GetUnitCount(Mode::MultiHost, 3), 2u);
    EXPECT_EQ(Manage::GetUnitCount(Mode::MultiGuest, 3), 1u);
    EXPECT_EQ(Manage::GetUnitCount(Mode::MultiHost, 5), 0u);
}

// Changes one value of each kind, saves, and expects the values in a second manager. The chosen
// numbers differ from what Build leaves, so a value that was not loaded shows up.
TEST_F(ParticipantsManager, ASavedBattleComesBackIntoAFreshSetUp) {
    save::Battle& battle = OpenBattleSave();
    {
        // The inner scope destroys the saved manager before the new one is built, so the two share
        // no participants.
        HandBuilt manage;
        Build(manage);
        Group& man = *manage.GetManGroup();
        man.SetSequencePosition(1);
        man.SetTurn(4);
        // The pool and the member's own hit points are saved in different slots; 123 here and 7
        // below reveal a mix-up.
        man.GetGroupPlayer()->SetHp(123, true);
        Object& first = *man.GetPlayer(0);
        Object& second = *man.GetPlayer(1);
        first.SetHp(7, true);
        lib::orm::VTreasure treasure;
        treasure.setMStageTreasureId(55);
        first.AddTreasure(treasure);
        first.GetAcquisitionManage()->AddExp(30);
        first.GetTechnicManage()->AddTechnicPoint(12);
        second.SetAutoPilot(true);
        // One turn of the stack moves slot 1 from the top to the back, so slot 2 is on top and the
        // list reads 2, 1, 2, 1 after the load.
        first.GetDeck()->PopAndPushStackUnitList(1);
        first.GetDeck()->GetDeckSlot(1, 2)->SetSkillCounter(3);
        // The granter is a unit of the other member, so loading has to find it among the new
        // participants and cannot look at the effect's owner alone. The next grant has no granter,
        // the null case.
        Grant(first, 1, second.GetDeck()->GetDeckSlot(1, 2));
        Grant(*first.GetDeck()->GetDeckSlot(1, 1), 2, nullptr);
        auto* enemyUnit = dynamic_cast<EnemyUnit*>(manage.GetComPlayer()->GetDeck()->GetDeckSlot(1, 1));
        // Raises the use count of the routine with index 3 to 1, which must return with the enemy
        // unit.
        enemyUnit->GetRoutineMap().at(3)->CountUpLimitNum();
        manage.GetComGroup()->SetTurn(9);
        // Both calls must succeed before the set is opened again, since reopening drops what was
        // not stored.
        ASSERT_TRUE(manage.SaveInterruption());
        ASSERT_TRUE(battle.SaveGeneralInformation());
    }

    HandBuilt resumed;
    // Loading fills in participants that already exist, so the new manager needs the same groups,
    // members and slots as the saved one.
    Build(resumed);
    Object& second = *resumed.GetManGroup()->GetPlayer(1);
    Grant(second, 3, nullptr); // granted by the set-up, used up before the save
    EXPECT_FALSE(resumed.LoadFromInterruption()) << "the set is not resuming";
    // The manager was built before this reopening and still loads from the new set, so it looks
    // the set up at the time of the call.
    OpenBattleSave().restoreFlag = true;
    ASSERT_TRUE(resumed.LoadFromInterruption());

    const Group& man = *resumed.GetManGroup();
    EXPECT_EQ(man.GetSequencePosition(), 1u);
    EXPECT_EQ(man.GetTurn(), 4);
    EXPECT_EQ(man.GetGroupPlayer()->GetHp(true), 123) << "the pool from the group player's slot";
    const Object& first = *man.GetPlayer(0);
    EXPECT_EQ(first.GetHp(true), 7) << "the member's own value from the members' slot";
    ASSERT_EQ(first.GetTreasures().size(), 1u);
    EXPECT_EQ(first.GetTreasures()[0].getMStageTreasureId(), 55u);
    EXPECT_EQ(first.GetAcquisitionManage()->GetExp(), 30u);
    EXPECT_EQ(first.GetTechnicManage()->GetTechnicPoint(), 12u);
    // The autopilot was on when the battle was saved; it is switched off for a human on return.
    EXPECT_FALSE(second.HasAutoPilot()) << "a human plays itself again";
    EXPECT_EQ(first.GetDeck()->GetStackSlotList(), (std::vector<int32_t>{2, 1, 2, 1}));
    EXPECT_EQ(first.GetDeck()->TopStackUnitList(), first.GetDeck()->GetDeckSlot(1, 2));
    EXPECT_EQ(first.GetDeck()->GetDeckSlot(1, 2)->GetSkillCounter(), 3u);
    EXPECT_EQ(EffectIds(first), std::vector<uint32_t>{1});
    // Compared as a pointer: the granter must be the unit of the new manager, not merely one with
    // the same id.
    EXPECT_EQ(first.GetEffectManage()->GetAllList()[0]->GetPracticeUnit(), second.GetDeck()->GetDeckSlot(1, 2));
    EXPECT_EQ(EffectIds(*first.GetDeck()->GetDeckSlot(1, 1)), std::vector<uint32_t>{2});
    EXPECT_TRUE(EffectIds(second).empty()) << "an owner saved without effects loses the set-up's";
    const auto* enemyUnit = dynamic_cast<EnemyUnit*>(resumed.GetComPlayer()->GetDeck()->GetDeckSlot(1, 1));
    EXPECT_EQ(enemyUnit->GetRoutineMap().at(3)->GetLimitNum(), 1);
    EXPECT_EQ(resumed.GetComGroup()->GetTurn(), 9);
}

// Elements are read by position, and those beyond the end of the record leave the member as the
// set-up made it.
TEST_F(ParticipantsManager, AShortParticipantRecordSetsOnlyItsLeadingMembers) {
    save::Battle& battle = OpenBattleSave();
    {
        HandBuilt manage;
        Build(manage);
        ASSERT_TRUE(manage.SaveInterruption());
    }
    // The human side's first member as an older writer left it: seven elements, up to maxHitPoint.
    msgpack::sbuffer record;
    msgpack::packer<msgpack::sbuffer> fields(record);
    // The count must match the number of values packed below, and their order is what gives them
    // meaning.
    fields.pack_array(7);
    fields.pack(static_cast<int32_t>(Id::Man));
    fields.pack_false();
    fields.pack(3u); // deckNumber
    fields.pack(1);  // targetNumberOfGroup
    fields.pack(-1); // state
    fields.pack(40); // hitPoint
    fields.pack(60); // maxHitPoint
    msgpack::sbuffer slot;
    msgpack::packer<msgpack::sbuffer> map(slot);
    // The slot is a map with one entry, key 0, whose value is an array of one member. That member
    // is an already packed record, wrapped as raw bytes.
    map.pack_map(1);
    map.pack(0);
    map.pack_array(1);
    // The header carries the length and must come directly before the body.
    map.pack_v4raw(static_cast<uint32_t>(record.size()));
    map.pack_v4raw_body(record.data(), static_cast<uint32_t>(record.size()));
    // Replaces the members' slot alone; the other slots remain as SaveInterruption wrote them.
    ASSERT_TRUE(battle.Save(save::Battle::ParticipantMember, slot));
    ASSERT_TRUE(battle.SaveGeneralInformation());

    OpenBattleSave().restoreFlag = true;
    HandBuilt resumed;
    Build(resumed);
    Object& first = *resumed.GetManGroup()->GetPlayer(0);
    // The name and the turn order place are not among the seven elements. They are set before the
    // load so that an overwrite with defaults would show.
    first.SetPlayerName("kept");
    first.SetTurnOrderPlace(9);
    ASSERT_TRUE(resumed.LoadPlayer());
    EXPECT_EQ(first.GetDeckNumber(), 3u);
    EXPECT_EQ(first.GetTargetNumberOfGroup(), 1);
    // Build left deck 1 and a maximum of 200, so the 3 and the 60 can only come from the record.
    EXPECT_EQ(first.GetMaxHp(true), 60);
    EXPECT_EQ(first.GetHp(true), 40);
    EXPECT_EQ(first.GetPlayerName(), "kept");
    EXPECT_EQ(first.GetTurnOrderPlace(), 9);
}

// Each step reports its own failure: one test of an effect without its master, and one of a save
// set of the wrong type.
TEST_F(ParticipantsManager, AMissingEffectMasterOrAnotherKindOfSetRefusesTheStep) {
    save::Battle& battle = OpenBattleSave();
    {
        HandBuilt manage;
        Build(manage);
        Grant(*manage.GetManPlayer(), 1, nullptr);
        ASSERT_TRUE(manage.SaveInterruption());
        ASSERT_TRUE(battle.SaveGeneralInformation());
    }
    // The controller goes first, so that the next lookup reads the masters again and finds effect
    // 1 gone.
    effect::data::master::ControllerSingleton::Destroy();
    EraseRecord<lib::orm::MUnitBattleEffect>(1);
    OpenBattleSave().restoreFlag = true;
    HandBuilt resumed;
    Build(resumed);
    // Groups and members do not need the effect masters and still load; the effect step alone
    // refuses.
    EXPECT_TRUE(resumed.LoadGroup());
    EXPECT_TRUE(resumed.LoadPlayer());
    EXPECT_FALSE(resumed.LoadPlayerEffect());

    // A set opened as Result is no battle save, so SaveInterruption returns false.
    save::ControllerSingleton::Destroy();
    ASSERT_TRUE(save::ControllerSingleton::GetInstance()->Load(1, save::ControllerSingleton::E_Type::Result));
    EXPECT_FALSE(resumed.SaveInterruption());
}

} // namespace
} // namespace reversi::battle::player
