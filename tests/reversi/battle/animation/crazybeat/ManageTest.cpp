/*
 * Checks the plan that plays back an attack the model has already worked out. SaveTargetPlayer
 * records the enemies and their hit points before the attack, the model's results are then set on
 * the enemies, and CreateAttackData turns the combos into attacks per unit with counts of hits,
 * removals and drops. During playback, AddDamageSavedTargetPlayer lowers the recorded hit points
 * and IncrementExecAnimationCnt counts finished hits until the plan is done. The saved values are
 * separate from the enemies' real ones, which already hold the outcome.
 */
#include "reversi/battle/animation/crazybeat/Manage.h"

#include "reversi/battle/compute/ComputeFixture.h"
#include "reversi/battle/compute/battle/ResultCrazyBeat.h"

#include <gtest/gtest.h>

namespace reversi::battle::animation::crazybeat::testing {
namespace {

using compute::battle::E_Attack_Type;
using compute::battle::ResultCombo;
using compute::battle::ResultCrazyBeat;
using compute::battle::ResultCrazyComboBattle;
using compute::battle::ResultDamage;
using player::EnemyObject;
using player::Object;
using Point = Manage::Point;

ResultDamage Hit(Object* player, uint32_t damage, int32_t deadLock = ResultDamage::kNoDeadLock) {
    ResultDamage hit;
    hit.player = player;
    hit.damage = damage;
    hit.deadLock = deadLock;
    return hit;
}

ResultCombo Combo(E_Attack_Type type, std::vector<ResultDamage> hits) {
    ResultCombo combo;
    combo.attackType = type;
    combo.damageList = std::move(hits);
    return combo;
}

class BeatPlan : public compute::testing::ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        man = AddMan({{}});
        first = AddEnemy({{}});
        second = AddEnemy({{}});
    }
    // The enemies' hit points after the model's attack, then the plan built from `battles`.
    void Plan(int32_t firstAfter, int32_t secondAfter, std::vector<ResultCrazyComboBattle> battles) {
        // Must come before SetHp: the saved 1000 is where the shown hit points start, and saving
        // later would start them at the outcome.
        plan.SaveTargetPlayer(enemies.GetQueueList());
        first->SetHp(firstAfter, false);
        second->SetHp(secondAfter, false);
        result.comboBattles = std::move(battles);
        // Unit 0 attacks from (10, 20) and unit 1 from (30, 40). Only the first enemy gets a
        // screen position, which leaves the second to test the fallback.
        plan.CreateAttackData(enemies.GetAliveQueueList(), result, {{10, 20}, {30, 40}},
                              {{first->GetNumberOfGroup(), {100, 500}}});
    }
    // An enemy whose record drops `effectType`.
    EnemyObject* AddDroppingEnemy(uint32_t effectType) {
        // The effect type is read from the record passed to the constructor, so this enemy is
        // built by hand instead of through AddEnemy.
        lib::orm::VStagePlayerEnemy record;
        record.setEffectType(effectType);
        auto enemy = std::make_unique<EnemyObject>(nullptr, record, Object::E_Player_Id::Com);
        // Taken before the move below, which leaves `enemy` empty.
        EnemyObject* added = enemy.get();
        added->SetDeckNumber(1);
        added->SetState(compute::testing::kCom);
        AddUnit(*added, 1, {});
        enemies.Add(std::move(enemy));
        added->SetParameter(1);
        return added;
    }
    static ResultCrazyComboBattle Battle(std::vector<ResultCombo> combos) {
        ResultCrazyComboBattle battle;
        battle.comboList = std::move(combos);
        return battle;
    }

    Object* man = nullptr;
    EnemyObject* first = nullptr;
    EnemyObject* second = nullptr;
    ResultCrazyBeat result;
    Manage plan{nullptr};
};

TEST_F(BeatPlan, EveryHitOnAnEnemyIsPlannedAndAReflectedHitIsNot) {
    // The first enemy ends at 900 because 1000 - 60 - 40 = 900; the hit of 0 leaves the second at
    // 1000. The hits on `man` are the reflected ones.
    Plan(900, 1000,
         {Battle({Combo(E_Attack_Type::Single, {Hit(first, 60, 2), Hit(man, 15)}),
                  Combo(E_Attack_Type::Whole, {Hit(first, 40), Hit(second, 0)})}),
          Battle({Combo(E_Attack_Type::Single, {Hit(man, 30)})})});

    const auto& byUnit = plan.GetPlan();
    // One entry per combo battle, keyed by its position in the list, even for the unit whose hit
    // was reflected.
    ASSERT_EQ(byUnit.size(), 2u);
    const auto& attacks = byUnit.at(0);
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_EQ(attacks[0].attackType, 1);
    // The 15 that came back to the man is not part of the total.
    EXPECT_EQ(attacks[0].totalDamage, 60);
    EXPECT_EQ(attacks[0].attackerPosition, Point(10, 20));
    ASSERT_EQ(attacks[0].targetPositions.size(), 1u);
    EXPECT_EQ(attacks[0].targetPositions[0], Point(100, 500));
    EXPECT_EQ(attacks[0].destinationPoints.size(), 1u);
    EXPECT_EQ(attacks[0].deadLocks.at(first), 2);
    EXPECT_EQ(attacks[0].damages.count(man), 0u);
    // An enemy without a screen position is aimed at (0, 0).
    EXPECT_EQ(attacks[1].targetPositions, (std::vector<Point>{{100, 500}, {0, 0}}));
    EXPECT_EQ(attacks[1].totalDamage, 40);
    // A unit whose every hit came back is planned with no target.
    EXPECT_TRUE(byUnit.at(1)[0].targetPositions.empty());
    EXPECT_EQ(byUnit.at(1)[0].attackerPosition, Point(30, 40));

    // The hits of 60 and 40 on the first enemy and the hit of 0 on the second: a hit without
    // damage is still shown and counted.
    EXPECT_EQ(plan.plannedDamageShowCount, 3);
    EXPECT_EQ(plan.GetAttackAnimationCntForTargetPlayer(first), 2);
    EXPECT_EQ(plan.GetAttackAnimationCntForTargetPlayer(second), 1);
    EXPECT_EQ(plan.GetAttackAnimationCntForTargetPlayer(man), 0);
    EXPECT_EQ(plan.plannedRemovedCount, 0);
    // The attacker never counts towards the end: it is not a saved target.
    plan.IncrementExecAnimationCnt(first);
    EXPECT_TRUE(plan.IsCompletedAnimationForTargetPlayer(first));
    plan.IncrementExecAnimationCnt(first);
    plan.IncrementExecAnimationCnt(second);
    // Two finished hits on the first enemy and one on the second match the three that were
    // planned.
    EXPECT_TRUE(plan.IsLastAttackAnimation());
}

TEST_F(BeatPlan, OnlyEnemiesTheModelKilledAreRemovedAndOnlyRealDropsArePlanned) {
    struct Case {
        uint32_t effectType;
        int drops;
    };
    // The enemy is killed in every round, so the effect type alone decides the drop: 1, 7 and 9
    // plan one, while 0, 5 and 10 plan none.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{5, 0}, Case{7, 1}, Case{9, 1}, Case{10, 0}}) {
        SCOPED_TRACE(c.effectType);
        // A new plan per round, so that counts and saved targets of the previous round don't carry
        // over.
        plan = Manage(nullptr);
        EnemyObject* dropping = AddDroppingEnemy(c.effectType);
        // Listed by hand because `enemies` still holds the dropping enemies of earlier rounds.
        plan.SaveTargetPlayer({dropping, second});
        dropping->SetHp(0, false);
        result.comboBattles = {Battle({Combo(E_Attack_Type::Whole, {Hit(dropping, 1000), Hit(second, 600)})})};
        // The second enemy is hit for 600 but is passed as alive, so one removal is planned, not
        // two. Empty position lists are accepted.
        plan.CreateAttackData({second}, result, {}, {});
        EXPECT_EQ(plan.plannedRemovedCount, 1);
        EXPECT_EQ(plan.plannedDropCount, c.drops);
    }
}

TEST_F(BeatPlan, ShownHitPointsFallHitByHitButNeverBelowWhatTheModelLeft) {
    // The second enemy came back from its guts with 1 hit point.
    Plan(0, 1,
         {Battle({Combo(E_Attack_Type::Single, {Hit(first, 700)}), Combo(E_Attack_Type::Single, {Hit(first, 700)}),
                  Combo(E_Attack_Type::Single, {Hit(second, 2000)})})});
    EXPECT_EQ(plan.plannedRemovedCount, 1);

    // 1000 - 700 = 300, so the enemy still stands and the call returns false.
    EXPECT_FALSE(plan.AddDamageSavedTargetPlayer(first, 700));
    EXPECT_EQ(plan.GetSavedTargetPlayerHitpoint(first), 300);
    // 300 - 700 stops at 0. True is returned for the hit that brings the shown value to 0, so a
    // death is reported once.
    EXPECT_TRUE(plan.AddDamageSavedTargetPlayer(first, 700));
    EXPECT_TRUE(plan.IsDeadSavedTargetPlayer(first));
    // Already at 0: nothing changes.
    EXPECT_FALSE(plan.AddDamageSavedTargetPlayer(first, 700));
    EXPECT_EQ(plan.GetSavedTargetPlayerHitpoint(first), 0);

    // 1000 - 2000 would fall below zero, but the model left 1, so the shown value stops at 1 and
    // no death is reported.
    EXPECT_FALSE(plan.AddDamageSavedTargetPlayer(second, 2000));
    EXPECT_EQ(plan.GetSavedTargetPlayerHitpoint(second), 1);
    EXPECT_TRUE(plan.IsAliveSavedTargetPlayer());
}

TEST_F(BeatPlan, AnAttackWithoutCombosGivesAnEmptyPlanThatIsDoneAtOnce) {
    Plan(1000, 1000, {});
    EXPECT_TRUE(plan.GetPlan().empty());
    // With nothing planned there is no hit to wait for, so playback that waits on these answers
    // can end without a single increment.
    EXPECT_TRUE(plan.IsLastAttackAnimation());
    EXPECT_EQ(plan.plannedDamageShowCount, 0);
    EXPECT_EQ(plan.plannedDropCount, 0);
    EXPECT_TRUE(plan.IsSettled());
}

TEST_F(BeatPlan, AnEnemyDeadBeforeThePlayIsNotATarget) {
    // Killed before the save, unlike in the other tests, so the enemy never enters the saved
    // targets.
    second->SetHp(0, false);
    plan.SaveTargetPlayer(enemies.GetQueueList());
    EXPECT_TRUE(plan.HasSavedTargetPlayer(first));
    EXPECT_FALSE(plan.HasSavedTargetPlayer(second));
    result.comboBattles = {Battle({Combo(E_Attack_Type::Whole, {Hit(first, 10), Hit(second, 10)})})};
    plan.CreateAttackData(enemies.GetAliveQueueList(), result, {}, {});
    // The hit of 10 on the dead enemy is dropped from the plan, and its death is not counted as a
    // removal because this attack didn't cause it.
    EXPECT_EQ(plan.plannedDamageShowCount, 1);
    EXPECT_EQ(plan.plannedRemovedCount, 0);
}

} // namespace
} // namespace reversi::battle::animation::crazybeat::testing
