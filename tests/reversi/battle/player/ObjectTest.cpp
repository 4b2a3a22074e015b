/*
 * Checks the arithmetic and the limits of a participant and its units: boosts, hit points, damage
 * cuts, skill counters, rewards and constraints. Most tests grant effects first and then call
 * SetParameter or CalculationHitPoint, because the maximum is worked out in those calls and not at
 * the grant. In a group, the flag passed with hit points picks the value: false means the pool
 * shared by the members, true the member's own.
 */
#include "reversi/battle/player/PlayerFixture.h"

#include "lib/orm/VStagePlayerEnemy.h"
#include "reversi/battle/player/ConstraintBehaviorPutUnitPiece.h"
#include "reversi/battle/effect/ManageProcessor.h"
#include "reversi/battle/enemy/Enemy.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/acquisition/Manage.h"

namespace reversi::battle::player::testing {
namespace {

// Relative values are factors in thousandths: 1500 means times 1.5.
class BoostedValues : public PlayerFixture {};

// The raising effects apply before the lowering ones, and within each the fixed value before the
// factor. With the factor first, the raise would give 100 x 1.5 + 20 = 170 instead of 180.
TEST_F(BoostedValues, UnitsRaiseThenLowerTheirOwnValuesInSinglePrecision) {
    Object player(Object::E_Player_Id::Man);
    std::unique_ptr<Unit> unit = MakeUnit(&player, 1, {.hp = 100, .attack = 100, .defense = 5, .recovery = 10});
    Grant(*unit, {.type = Data::AttackUp, .reference = Data::ValueFixed, .value = 20});
    Grant(*unit, {.type = Data::AttackUp, .reference = Data::ValueRelative, .value = 1500});
    Grant(*unit, {.type = Data::AttackDown, .reference = Data::ValueFixed, .value = 50});
    // A lowering factor is the share that remains, not the share taken away, so 1000 changes
    // nothing.
    Grant(*unit, {.type = Data::AttackDown, .reference = Data::ValueRelative, .value = 1000});
    EXPECT_EQ(unit->GetAttack(), 130); // (100 + 20) x 1.5 = 180, then (180 - 50) x 1.0
    EXPECT_EQ(unit->GetBasicAttack(), 100);

    // The nearest single-precision number to 1.05 is slightly smaller, so the product stays just
    // under 105 and is cut to 104. In double precision the result would be 105, so the type must
    // not be widened.
    Grant(*unit, {.type = Data::HitPointUp, .reference = Data::ValueRelative, .value = 1050});
    EXPECT_EQ(unit->GetHp(), 104) << "100 x 1.05 in single precision";
    Grant(*unit, {.type = Data::DefenseDown, .reference = Data::ValueFixed, .value = 100});
    EXPECT_EQ(unit->GetDefense(), 0) << "never below 0";
    Grant(*unit, {.type = Data::RecoveryUp, .reference = Data::ValueRelative, .value = 1500});
    EXPECT_EQ(unit->GetRecovery(), 15);
}

// A unit's own effect changes that unit before the sum, while a participant's effect changes the
// sum. The defense is 3 x 5 + 1 = 16 and the recovery 3 x 3 = 9.
TEST_F(BoostedValues, ParticipantBoostsTheSumOfItsCurrentDeck) {
    auto player = MakeMan({1, 2, 3}, {.hp = 100, .attack = 10, .defense = 5, .recovery = 3});
    Fill(*player, 2, {1}, {.hp = 999}); // another deck counts for nothing
    // Without a reference the value acts as a fixed one: this unit goes from 100 to 150.
    Grant(*player->GetDeck()->GetDeckSlot(1, 2), {.type = Data::HitPointUp, .value = 50});
    Grant(*player, {.type = Data::HitPointUp, .reference = Data::ValueRelative, .value = 2000});
    Grant(*player, {.type = Data::DefenseUp, .value = 1});
    // Comes after the grants, since the maximum is computed here; it also fills the hit points up
    // to it.
    player->SetParameter(1);
    EXPECT_EQ(player->GetMaxHp(false), 700); // (100 + 150 + 100) x 2
    EXPECT_EQ(player->GetHp(false), 700);
    EXPECT_EQ(player->GetDefense(), 16);
    EXPECT_EQ(player->GetRecovery(), 9);

    // Without refilling only the maximum moves.
    player->SetHp(300, false);
    // The false asks for no refill, so the 300 stay although the maximum is 700.
    player->CalculationHitPoint(1, false);
    EXPECT_EQ(player->GetHp(false), 300);
}

class HitPoints : public PlayerFixture {};

// SubHp returns true for the blow that brings the hit points to 0. It returns false when some
// remain and also when the participant was already dead, so a death is reported once.
TEST_F(HitPoints, StayWithinZeroAndTheMaximum) {
    auto player = MakeMan({1}, {.hp = 10});
    player->SetParameter(1);
    player->AddHp(50, false);
    EXPECT_EQ(player->GetHp(false), 10);
    player->SetHp(-5, false);
    EXPECT_EQ(player->GetHp(false), 0);
    EXPECT_FALSE(player->SubHp(1, false)) << "already dead: nothing changes";

    player->SetHp(5, false);
    // 5 - 8 would be -3; the value stops at 0 and the call reports the death.
    EXPECT_TRUE(player->SubHp(8, false));
    EXPECT_EQ(player->GetHp(false), 0);
    EXPECT_TRUE(player->IsDied());
}

// The boost lasts one turn. When the digestion ends it, the maximum falls from 150 to 100 without
// another SetParameter, and the hit points must not be left to a later recalculation.
TEST_F(HitPoints, AnEndedBoostLowersTheMaximumAtTheDigestion) {
    auto player = MakeMan({1}, {.hp = 100});
    Grant(*player, {.type = Data::HitPointUp, .value = 50, .continuousTurn = 1});
    player->SetParameter(1);
    EXPECT_EQ(player->GetMaxHp(false), 150);
    effect::ManageProcessor::CheckDigestion(effect::testing::kFirst);
    EXPECT_EQ(player->GetMaxHp(false), 100);
}

TEST_F(HitPoints, RatioBandsAndStrength) {
    auto player = MakeMan({1}, {.hp = 100});
    // Asked before SetParameter, when the maximum is still 0; the ratio must be 0 and not a
    // division by zero.
    EXPECT_EQ(player->GetRemainHitPointRatio(), 0.0F) << "no maximum yet";
    player->SetParameter(1);
    struct Case {
        int32_t hp;
        Object::E_HitPoint_State state;
    };
    // With a maximum of 100 the lower bounds belong to their band: 50 is still half and 30 still
    // few, while 29 is low.
    for (const Case& c : {Case{100, Object::HitPointFull}, Case{50, Object::HitPointHalf},
                          Case{30, Object::HitPointFew}, Case{29, Object::HitPointLow}, Case{0, Object::HitPointLow}}) {
        player->SetHp(c.hp, false);
        EXPECT_EQ(player->CheckHitPointStateDistinction(), c.state) << c.hp;
    }
    // The loop has left the player with 0 hit points, so the 100 in the comparison is the maximum,
    // not the current value. Two units of 40 reach the bound of 80 exactly and count as strong;
    // two of 39 make 78 and do not.
    auto strong = MakeMan({1, 2}, {.attack = 40});
    auto weak = MakeMan({1, 2}, {.attack = 39});
    EXPECT_EQ(player->GetTargetStrength(strong.get()), 1) << "80 attack against 0.8 x 100";
    EXPECT_EQ(player->GetTargetStrength(weak.get()), 0);
}

// Follows one pool through damage, healing, a boost and death, calling different members to show
// that it does not matter which one is asked.
TEST_F(HitPoints, FourHumansShareOnePoolThatALeaderSkillRaises) {
    Group group(0);
    // The group takes ownership of the members; these plain pointers are valid as long as the
    // group lives.
    std::vector<Object*> members;
    for (int i = 0; i < 4; ++i) {
        auto member = MakeMan({1}, {.hp = 100});
        member->SetTPlayerMainId(i + 1);
        members.push_back(member.get());
        group.Add(std::move(member));
    }
    // The members' own maximums must be known before the group player is set up, because the pool
    // is their sum: 4 x 100 = 400.
    for (Object* member : members) member->SetParameter(1);
    group.InitGroupPlayer(true);
    for (Object* member : members) EXPECT_EQ(member->GetHp(false), 400);

    EXPECT_FALSE(members[2]->SubHp(150, false));
    for (Object* member : members) EXPECT_EQ(member->GetHp(false), 250);
    EXPECT_EQ(members[2]->GetHp(true), 100) << "a member's own value is not the pool";
    // 250 + 1000 is cut to the pool's maximum of 400, and another member reads the same value.
    members[0]->AddHp(1000, false);
    EXPECT_EQ(members[3]->GetHp(false), 400);

    // The leader skill raises its holder's part alone, from 100 to 150, so the pool's maximum is 3
    // x 100 + 150 = 450.
    GrantLeader(*members[1], {.type = Data::HitPointUp, .reference = Data::ValueRelative, .value = 1500});
    members[1]->CalculationHitPoint(1, false);
    EXPECT_EQ(members[0]->GetMaxHp(false), 450);
    EXPECT_EQ(members[0]->GetHp(false), 400) << "the pool is not refilled";

    // The blow through the last member empties the pool and reports the death; a further hit
    // through the first one finds it already dead.
    EXPECT_TRUE(members[3]->SubHp(1000, false));
    EXPECT_FALSE(members[0]->SubHp(1, false)) << "the pool is dead for everyone";
    for (Object* member : members) {
        EXPECT_TRUE(member->IsDied());
        EXPECT_EQ(member->GetHp(false), 0);
    }
    EXPECT_TRUE(group.HasAnnihilation());
    EXPECT_EQ(group.GetAliveQueueList().size(), 0u);
}

class ReceivedDamage : public PlayerFixture {
protected:
    // Grants a cut and then turns its master data into one that is invoked on received damage. A
    // trigger of 0 sets no condition; 2 compares the value with the attacker's race and 3 with its
    // element.
    void Cut(Object& player, uint32_t reference, int32_t value, uint32_t trigger = 0, uint32_t triggerValue = 0) {
        EffectSource* source = Grant(player, {.type = Data::DamageCut, .reference = reference, .value = value});
        Data* data = source->GetMasterData();
        data->setInvocationType(Data::OnDamageReceived);
        data->setTargetTriggerType(trigger);
        data->setTargetTriggerValue(triggerValue);
    }
};

// The arguments are the damage, the attacker's element and the attacker's race, in that order.
TEST_F(ReceivedDamage, CutsThatHoldAgainstTheAttackerLowerTheDamageToAtLeastOne) {
    Object none(Object::E_Player_Id::Man);
    EXPECT_EQ(none.CalculationReceivedDamage(100, 1, 1), 100);

    Object fixedAll(Object::E_Player_Id::Man);
    Cut(fixedAll, Data::ValueFixed, 100);
    // 100 - 100 would be 0, but a hit costs at least 1.
    EXPECT_EQ(fixedAll.CalculationReceivedDamage(100, 1, 1), 1);

    Object both(Object::E_Player_Id::Man);
    Cut(both, Data::ValueFixed, 30);
    Cut(both, Data::ValueRelative, 500);
    // The fixed cut comes first: (100 - 30) x 0.5 = 35. The other order would give 100 x 0.5 - 30
    // = 20.
    EXPECT_EQ(both.CalculationReceivedDamage(100, 1, 1), 35);

    Object triggered(Object::E_Player_Id::Man);
    Cut(triggered, Data::ValueFixed, 40, 2, 7); // only against race 7
    Cut(triggered, Data::ValueFixed, 5, 3, 4);  // only against element 4
    EXPECT_EQ(triggered.CalculationReceivedDamage(100, 1, 3), 100);
    // Element 4 and race 7 meet both conditions, so the cuts add up: 100 - 40 - 5 = 55. In the
    // next call the race is 3 and only the 5 is taken off.
    EXPECT_EQ(triggered.CalculationReceivedDamage(100, 4, 7), 55);
    EXPECT_EQ(triggered.CalculationReceivedDamage(100, 4, 3), 95);
}

class SkillCounter : public PlayerFixture {};

// The counter runs down from the skill point to 0, where the skill is ready. Adding stops at 4 and
// subtracting stops at 0, so the unsigned value cannot wrap around.
TEST_F(SkillCounter, CountsWithinItsBoundsAndASilenceBlocksTheReservation) {
    Object player(Object::E_Player_Id::Man);
    std::unique_ptr<Unit> unit = MakeUnit(&player, 1);
    unit->SetSkillPoint(4);
    unit->InitSkillPoint();
    unit->SubSkillPoint(1);
    EXPECT_EQ(unit->GetSkillCounter(), 3u);
    unit->AddSkillPoint(5);
    EXPECT_EQ(unit->GetSkillCounter(), 4u);
    unit->SetSkillCounter(3);
    unit->SubSkillPoint(5);
    EXPECT_EQ(unit->GetSkillCounter(), 0u);
    EXPECT_TRUE(unit->SetSkillTriggerReservation(true));
    EXPECT_TRUE(unit->HasSkillTriggerReservation());

    // Granted while a reservation stands. Afterwards a new reservation is refused and the earlier
    // one no longer counts.
    Grant(*unit, {.type = Data::Silence});
    EXPECT_FALSE(unit->HasUsableSkill());
    EXPECT_FALSE(unit->SetSkillTriggerReservation(true));
    EXPECT_FALSE(unit->HasSkillTriggerReservation());
    // Resetting starts the countdown again at 4, and boosting ends it at once.
    unit->ResetSkillPoint();
    EXPECT_EQ(unit->GetSkillCounter(), 4u);
    unit->BoostSkillPoint();
    EXPECT_EQ(unit->GetSkillCounter(), 0u);
    EXPECT_EQ(unit->GetCellImagePath(false), "unit/101/piece_enemy.png");
}

class Rewards : public PlayerFixture {};

// The experience is 10 from each of two enemies. The money is 20 gold from each, 5 from the first
// enemy's reward and 100 from the treasure, 145 in total.
TEST_F(Rewards, DefeatedEnemiesAndTreasuresFillTheAcquisition) {
    Object player(Object::E_Player_Id::Man);
    lib::orm::VStagePlayerEnemy record;
    record.setExp(10);
    record.setGold(20);
    // With effect type 1 the reward is money: the object number 5 goes to the purse and nothing
    // counts as a drop.
    record.setEffectType(1);
    record.setObjectNum(5);
    const EnemyObject money(nullptr, record, Object::E_Player_Id::Com);
    EXPECT_FALSE(money.HasDropReward());
    EXPECT_TRUE(money.IsCom() && money.HasAutoPilot());
    EXPECT_FALSE(EnemyObject(nullptr, record, Object::E_Player_Id::Com).Load()) << "no enemy deck";
    player.DefeatPlayer(&money);
    // Now the reward is an item, so type 7 lands in the item list and the object number is not
    // added to the money.
    record.setEffectType(7);
    record.setMStageEnemyRewardId(3);
    const EnemyObject item(nullptr, record, Object::E_Player_Id::Com);
    EXPECT_TRUE(item.HasDropReward());
    player.DefeatPlayer(&item);
    const Object human(Object::E_Player_Id::Man);
    player.DefeatPlayer(&human); // no reward from a human

    lib::orm::VTreasure treasure;
    treasure.setEffectType(2);
    treasure.setObjectNum(100);
    EXPECT_TRUE(player.AddTreasure(treasure));
    const acquisition::Manage& gained = *player.GetAcquisitionManage();
    EXPECT_EQ(gained.GetExp(), 20u);
    EXPECT_EQ(gained.GetMoney(), 5u + 20u + 20u + 100u);
    EXPECT_EQ(gained.GetItemList(), std::vector<uint32_t>{7});
    EXPECT_EQ(player.GetTreasures().size(), 1u);
    EXPECT_EQ(human.GetTypeName(), "人間(0)");
    EXPECT_EQ(item.GetTypeName(), "COM(0)");
}

class Constraints : public PlayerFixture {};

// A term of 2 turns begun in turn 3 covers turns 3 and 4, so it ends at the call for turn 4. A
// term of 1 begun in turn 5 ends in turn 5.
TEST_F(Constraints, ATurnTermEndsAfterItsLastTurnAndOtherTermsStay) {
    Object player(Object::E_Player_Id::Man);
    const auto dissolution = E_Constraint_Behavior_Dissolution_Type::None;
    player.AppendConstraintBehavior(std::make_unique<ConstraintBehaviorPutUnitPiece>(
        static_cast<E_Constraint_Behavior_Term_Type>(1), 1, dissolution, 3));
    player.AppendConstraintBehavior(
        std::make_unique<ConstraintBehaviorPutUnitPiece>(E_Constraint_Behavior_Term_Type::Turn, 2, dissolution, 3));
    const auto putUnitPiece = static_cast<uint32_t>(E_Constraint_Behavior_Type::PutUnitPiece);
    // The query goes by type alone, so it stays true as long as one of the two constraints is
    // left.
    EXPECT_TRUE(player.IsExistConstraintBehavior(putUnitPiece));
    EXPECT_FALSE(player.IsExistConstraintBehavior(2));
    player.DissolveConstraintBehavior(0, 3);
    player.DissolveConstraintBehavior(0, 4); // the turn term's last turn: it goes
    player.DissolveConstraintBehavior(0, 3);
    EXPECT_TRUE(player.IsExistConstraintBehavior(putUnitPiece)) << "the other term is never dissolved";
    player.AppendConstraintBehavior(
        std::make_unique<ConstraintBehaviorPutUnitPiece>(E_Constraint_Behavior_Term_Type::Turn, 1, dissolution, 5));
    player.DissolveConstraintBehavior(0, 5);
    EXPECT_TRUE(player.IsExistConstraintBehavior(putUnitPiece));

    // With the turn term as its only constraint, this player shows the removal itself, which the
    // other term hides above: still there after turn 3, gone after turn 4.
    Object tutorial(Object::E_Player_Id::Man);
    tutorial.AppendConstraintBehavior(
        std::make_unique<ConstraintBehaviorPutUnitPiece>(E_Constraint_Behavior_Term_Type::Turn, 2, dissolution, 3));
    tutorial.DissolveConstraintBehavior(0, 3);
    EXPECT_TRUE(tutorial.IsExistConstraintBehavior(putUnitPiece));
    tutorial.DissolveConstraintBehavior(0, 4);
    EXPECT_FALSE(tutorial.IsExistConstraintBehavior(putUnitPiece));
}

// Removal goes by type and ignores terms, so both constraints go at once, though no turn has
// ended.
TEST_F(Constraints, TheEndOfTheBeatModeDropsEveryPutConstraintWhateverItsTerm) {
    Object player(Object::E_Player_Id::Man);
    const auto dissolution = E_Constraint_Behavior_Dissolution_Type::None;
    player.AppendConstraintBehavior(std::make_unique<ConstraintBehaviorPutUnitPiece>(
        static_cast<E_Constraint_Behavior_Term_Type>(0), 0, dissolution, 7));
    player.AppendConstraintBehavior(
        std::make_unique<ConstraintBehaviorPutUnitPiece>(E_Constraint_Behavior_Term_Type::Turn, 1, dissolution, 7));
    const auto putUnitPiece = static_cast<uint32_t>(E_Constraint_Behavior_Type::PutUnitPiece);
    player.RemoveConstraintBehavior(2);
    EXPECT_TRUE(player.IsExistConstraintBehavior(putUnitPiece)) << "another type leaves them";
    player.RemoveConstraintBehavior(putUnitPiece);
    EXPECT_FALSE(player.IsExistConstraintBehavior(putUnitPiece));
}

} // namespace
} // namespace reversi::battle::player::testing
