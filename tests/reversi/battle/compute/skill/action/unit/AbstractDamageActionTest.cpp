/*
 * Applies single damage, recovery and debuff actions to participants and checks the amounts
 * against hand-worked figures. A helper writes an effect record, wraps it in a source, binds the
 * action to its target and executes it for real, then hands back the first entry the action added.
 * Entries and sources pile up over a test, so totals for an owner can be compared with the hit
 * points lost. Targets of the wrong kind, dead targets and missing practice units have to be
 * refused.
 */
#include "reversi/battle/compute/skill/action/unit/AbstractDamageAction.h"

#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/compute/skill/SkillFixture.h"
#include "reversi/battle/compute/skill/action/unit/AttackPercentageDamage.h"
#include "reversi/battle/compute/skill/action/unit/Debuffer.h"
#include "reversi/battle/compute/skill/action/unit/DirectDamage.h"
#include "reversi/battle/compute/skill/action/unit/DoNothing.h"
#include "reversi/battle/compute/skill/action/unit/FixDirectDamage.h"
#include "reversi/battle/compute/skill/action/unit/HitPointPercentageDamage.h"
#include "reversi/battle/compute/skill/action/unit/HitPointRecovery.h"
#include "reversi/battle/compute/skill/action/unit/HitPointRecoveryByRecoveryPoint.h"
#include "reversi/battle/compute/skill/action/unit/HitpointFewPercentageDamage.h"
#include "reversi/battle/compute/skill/action/unit/SuicideBombing.h"

namespace reversi::battle::compute::skill::testing {
namespace {

using namespace action::unit;

// The human has attack 200, 1000 hit points and recovery 40, the figures from which the expected
// amounts are worked out. Enemies are added by each test with the values it needs.
class UnitActions : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        Build({"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"});
        man = AddMan({{.attack = 200, .hp = 1000, .recovery = 40}});
        unit = man->GetDeck()->GetDeckSlot(1, 1);
    }
    // Runs the action of the effect on the target; the damage entry it appended, or null.
    template <class Action>
    const action::ResultDamage* Run(effect::AbstractOwner* target, const Effect& effect, bool* answer = nullptr,
                                    PlayerUnit* practice = nullptr) {
        Action action(&result);
        // An action may append more than one entry, so the size beforehand marks where its first
        // one will be.
        const size_t before = result.GetActions().size();
        Data* record = WriteEffect(++ids, effect);
        // Kept until the fixture ends, not just for the call, because a later step may execute the
        // latest source again.
        sources.push_back(SourceOf(record, practice ? practice : unit));
        // Exec runs only when Init has accepted the target, so a false answer can come from either
        // of the two.
        const bool ok =
            action.Init(target, practice ? practice : unit, board.get()) && action.Exec(sources.back().get(), true);
        if (answer) *answer = ok;
        // Null means that the action appended nothing, as when the target is a cell.
        if (result.GetActions().size() == before) return nullptr;
        return dynamic_cast<const action::ResultDamage*>(result.GetActions()[before].get());
    }

    Object* man = nullptr;
    PlayerUnit* unit = nullptr;
    ResultBattle result;
    uint32_t ids = 0;
    std::vector<std::unique_ptr<EffectSource>> sources;
};

// Defence of 150 is taken off last and the outcome is held at 1 or more: 100 would fall to -50 and
// gives 1, while 400 gives 250.
TEST_F(UnitActions, DamageStepsComeInEachTypesOrder) {
    EnemyObject* enemy = AddEnemy({{.defense = 150, .hp = 5000}});
    EXPECT_EQ(Run<DirectDamage>(enemy, {.type = Data::DirectDamage, .value = 100})->value, 1) << "defence last";
    EXPECT_EQ(Run<DirectDamage>(enemy, {.type = Data::DirectDamage, .value = 400})->value, 250);
    // (200 + 100) x 1, less 150 defence.
    EXPECT_EQ(Run<AttackPercentageDamage>(enemy, {.type = Data::AttackPercentageDamage, .value = 100})->value, 150);
    // Fixed damage has no such minimum: 0 stays 0.
    EXPECT_EQ(Run<FixDirectDamage>(enemy, {.type = Data::FixDirectDamage, .value = 0})->value, 0);
    EXPECT_EQ(enemy->GetHp(false), 5000 - 1 - 250 - 150);
    // 1, 250, 150 and 0 add up to 401, the same amount the enemy has lost.
    EXPECT_EQ(result.GetDamageForOwner(enemy), 401);
    bool answer = true;
    AttackPercentageDamage unbound(&result);
    EXPECT_FALSE(unbound.Init(enemy, nullptr, board.get())) << "the attack needs its practice unit";
    // The target is the human's own participant, so the side of the target plays no part in
    // acceptance.
    Run<AttackPercentageDamage>(man, {.type = Data::AttackPercentageDamage}, &answer);
    EXPECT_TRUE(answer) << "a participant of either side";
    EXPECT_EQ(Run<DirectDamage>(board->GetBattleCell(Point("a1")), {.type = Data::DirectDamage}, &answer), nullptr);
    EXPECT_FALSE(answer) << "a cell is no participant";
}

TEST_F(UnitActions, ShareDamagesReadHitPoints) {
    EnemyObject* enemy = AddEnemy({{.hp = 801}});
    // A relative value counts in thousandths: 801 x 500 / 1000 is 400.5, and the fraction is
    // dropped.
    EXPECT_EQ(Run<HitPointPercentageDamage>(
                  enemy, {.type = Data::HitPointPercentageDamage, .value = 500, .reference = Data::ValueRelative})
                  ->value,
              400);
    // Doubled only while the practice owner is at full hit points.
    EXPECT_EQ(Run<HitpointFewPercentageDamage>(enemy, {.type = Data::HitPointFewPercentageDamage, .value = 50})->value,
              100);
    // A single lost hit point ends the doubling, so the same effect falls from 100 to 50. It is
    // the practising side's health that counts, not the target's.
    man->SubHp(1, false);
    EXPECT_EQ(Run<HitpointFewPercentageDamage>(enemy, {.type = Data::HitPointFewPercentageDamage, .value = 50})->value,
              50);
    EXPECT_EQ(enemy->GetHp(false), 801 - 400 - 100 - 50);
}

TEST_F(UnitActions, AKillingHitBooksTheDefeatAndSuicideLeavesOneHitPoint) {
    // The second argument is the experience the enemy yields when defeated, which the test finds
    // again in the human's gains.
    EnemyObject* enemy = AddEnemy({{.hp = 300}}, 25);
    const action::ResultDamage* hit = Run<SuicideBombing>(enemy, {.type = Data::SuicideBombing, .value = 500});
    ASSERT_NE(hit, nullptr);
    // One bombing appends two entries: the hit on the enemy first, then the bomber's own loss of
    // 1000 - 1 = 999.
    ASSERT_EQ(result.GetActions().size(), 2u);
    EXPECT_EQ(result.GetActions()[1]->owner, man);
    EXPECT_EQ(result.GetActions()[1]->value, 999);
    EXPECT_TRUE(enemy->IsDied());
    EXPECT_EQ(man->GetHp(false), 1);
    EXPECT_EQ(man->GetAcquisitionManage()->GetExp(), 25u) << "booked before the bomber fell to 1";
    // The bomber is already at 1 hit point, so its own entry is still written but with a loss of
    // 0.
    Run<SuicideBombing>(AddEnemy({{}}), {.type = Data::SuicideBombing, .value = 5});
    EXPECT_EQ(result.GetActions().back()->value, 0);
    EXPECT_EQ(man->GetHp(false), 1);
}

TEST_F(UnitActions, RecoveriesHealTheAliveOnly) {
    man->SubHp(500, false);
    const action::ResultDamage* healed =
        Run<HitPointRecovery>(man, {.type = Data::HitPointRecovery, .value = 30, .reference = Data::ValueFixed});
    EXPECT_EQ(healed->recovery, 30);
    // Heals by the effect's value of 7; the participant's recovery of 40 is not added. From 500
    // hit points the two recoveries lead to 537.
    EXPECT_EQ(Run<HitPointRecoveryByRecoveryPoint>(man, {.type = Data::RecoveryByRecoveryPoint, .value = 7})->recovery,
              7);
    EXPECT_EQ(man->GetHp(false), 537);
    EnemyObject* dead = AddEnemy({{}});
    dead->SubHp(dead->GetHp(false), false);
    // Starts as true, so the false expected below can only have been written by the run.
    bool answer = true;
    Run<HitPointRecovery>(dead, {.type = Data::HitPointRecovery, .value = 30}, &answer);
    EXPECT_FALSE(answer);
    HitPointRecovery preview(&result);
    preview.Init(dead, unit, board.get());
    // Uses the source kept from the run just before, with a new action bound to the same dead
    // enemy.
    EXPECT_FALSE(preview.Exec(sources.back().get(), false)) << "also in a preview";
}

TEST_F(UnitActions, AnImmuneTargetResistsTheDebuff) {
    EnemyObject* enemy = AddEnemy({{}});
    Grant(*enemy, {.type = Data::AbnormalStateImmunity});
    Data* record = WriteEffect(60, {.type = Data::AttackDown, .value = 10});
    // Immunity doesn't stop the effect from being attached. It is the action that notices the
    // immunity, removes the source from the enemy and records the resistance.
    EffectSource* debuff = enemy->GetEffectManage()->Add(SourceOf(record, unit), false);
    ASSERT_NE(debuff, nullptr);
    Debuffer action(&result);
    ASSERT_TRUE(action.Init(enemy, unit, board.get()));
    EXPECT_TRUE(action.Exec(debuff, true));
    // After the removal the pointer serves only for comparison and must not be followed.
    EXPECT_FALSE(enemy->GetEffectManage()->HasHold(debuff));
    const auto* entry = dynamic_cast<const action::ResultDamage*>(result.GetActions().back().get());
    EXPECT_EQ(entry->resisted, 1u);
    EXPECT_EQ(entry->deadLock, 1);

    Debuffer unbound(&result);
    EXPECT_FALSE(unbound.Init(enemy, nullptr, board.get())) << "a debuff needs its practice unit";
    DoNothing nothing(&result);
    ASSERT_TRUE(nothing.Init(board->GetBattleCell(Point("a1")), unit, board.get()));
    // This source is never attached to an owner; the action has to accept it all the same, even
    // with a cell as its target.
    const auto still = SourceOf(record, unit);
    EXPECT_TRUE(nothing.Exec(still.get(), true)) << "any owner";
}

} // namespace
} // namespace reversi::battle::compute::skill::testing
