/*
 * Runs leader skills from start to finish and checks what they leave on both sides: raised hit
 * points, lasting effects, instant damage and attack boosts. A test fills the master record with
 * effect ids and rates, Lead puts a unit carrying it into the man's first slot, and Run executes
 * the computation for that unit. The bind test goes further, letting an enemy skill suspend the
 * leader's boost and stepping through turns until it returns.
 */
#include "reversi/battle/compute/skill/Leader.h"

#include "reversi/battle/compute/skill/SkillFixture.h"
#include "reversi/battle/compute/skill/Unit.h"
#include "reversi/battle/effect/ManageProcessor.h"
#include "reversi/unit/MasterLeaderSkill.h"

namespace reversi::battle::compute::skill::testing {
namespace {

// A unit whose leader skill is given by hand.
class LeaderUnit : public PlayerUnit {
public:
    // Keeps a plain pointer to the given master, which therefore has to outlive the unit's use of
    // it. A null master stands for a unit without a leader skill and goes with id 0.
    LeaderUnit(Object* holder, const unit::MasterLeaderSkill* given) : PlayerUnit(holder, 1) {
        Values values;
        values.hp = 1000;
        values.leaderSkillId = given ? given->getMUnitLeaderskillId() : 0;
        values.leaderSkill = given;
        SetValues(values);
    }
};

class LeaderSkills : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        Build({"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"});
        man = AddMan({{.hp = 1000}});
        enemy = AddEnemy({{.hp = 800}});
        master.setMUnitLeaderskillId(5);
    }
    // Ownership of the new unit moves into the deck, so the pointer is read back from the slot.
    // The parameters and the group are set up after the replacement so that they are based on the
    // new unit.
    PlayerUnit* Lead(const unit::MasterLeaderSkill* skill) {
        man->GetDeck()->SetUnit(1, 1, std::make_unique<LeaderUnit>(man, skill));
        man->SetParameter(1);
        men.InitGroupPlayer(true);
        return man->GetDeck()->GetDeckSlot(1, 1);
    }
    void Run(PlayerUnit* unit) {
        // Clears the previous run, which lets one test call Run several times on the same object.
        compute.Destroy();
        auto data = std::make_unique<Leader::PracticeData>();
        data->unit = unit;
        data->takeType = EffectSource::TakeOtherLeaderSkill;
        ASSERT_TRUE(compute.Init(board.get(), man, enemy, std::move(data)));
        compute.Exec();
    }

    Object* man = nullptr;
    EnemyObject* enemy = nullptr;
    unit::MasterLeaderSkill master;
    Leader compute;
};

TEST_F(LeaderSkills, AHitPointLeaderSkillRaisesThePoolMaximumAndRefillsTheMember) {
    WriteEffect(1, {.type = Data::HitPointUp, .player = 1, .scope = 6, .value = 500, .continuousType = 4});
    WriteEffect(2, {.type = Data::DefenseDown, .player = 2, .scope = 7, .value = 30, .continuousType = 4});
    master.setMUnitBattleEffectId1(1);
    master.setEffectSuccessRate1(1000);
    master.setMUnitBattleEffectId2(2);
    master.setEffectSuccessRate2(1000);
    master.setMUnitBattleEffectId3(0);
    master.setEffectSuccessRate3(1000); // no record: rolled, then left out
    PlayerUnit* unit = Lead(&master);
    // Damage taken before the run separates a refill from a mere rise of the maximum: the member
    // stands at 900 and must end at 1500, not 1400.
    man->SubHp(100, false);
    Run(unit);
    // Three rates of 1000 cost three draws, as the slot with effect id 0 is rolled too.
    EXPECT_EQ(PopCount(), 3);
    EXPECT_EQ(man->GetMaxHp(false), 1500);
    EXPECT_EQ(man->GetHp(true), 1500) << "refilled";
    const auto kept = man->GetEffectManage()->GetAllList();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->GetTakeSkillType(), EffectSource::TakeOtherLeaderSkill);
    EXPECT_EQ(enemy->GetEffectManage()->GetAllList().size(), 1u) << "a lasting debuff stays";
    // Owners are listed in the order the effects reached them: the man by the first, the enemy by
    // the second.
    EXPECT_EQ(compute.GetImpaingOwnerList(), (AbstractSkillAria::OwnerList{man, enemy}));
}

TEST_F(LeaderSkills, AnInstantEffectGoesAfterItsRun) {
    // With continuousType left at 0 the effect does not last: its damage stays in the result, but
    // the enemy's effect list is empty afterwards.
    WriteEffect(1, {.type = Data::FixDirectDamage, .player = 2, .scope = 7, .value = 30});
    master.setMUnitBattleEffectId1(1);
    master.setEffectSuccessRate1(1000);
    Run(Lead(&master));
    EXPECT_TRUE(enemy->GetEffectManage()->GetAllList().empty());
    EXPECT_EQ(compute.GetResult()->GetDamageForOwner(enemy), 30);
}

// An enemy's skill binds the leader's side for two of the enemy's turns. The leader's attack-up stops counting
// at once; a skill's attack-up goes on counting; the leader's returns at the turn start where the bind's second
// enemy turn is digested, not one turn early or late.
TEST_F(LeaderSkills, ABindSuspendsTheLeaderAttackUpAndItReturnsOnTheTurnTheBindEnds) {
    WriteEffect(1, {.type = Data::AttackUp, .player = 1, .scope = 6, .value = 200, .continuousType = 4});
    Data* skillBuff = WriteEffect(2, {.type = Data::AttackUp, .player = 1, .scope = 7, .value = 50});
    WriteEffect(3, {.type = Data::Bind, .player = 2, .scope = 7, .continuousType = 1, .continuousTurn = 2});
    master.setMUnitBattleEffectId1(1);
    master.setEffectSuccessRate1(1000);
    PlayerUnit* leader = Lead(&master);
    Run(leader);
    // Added by hand as a skill's effect, so that two boosts of the same type differ in their
    // source, which decides whether the bind suspends them.
    man->GetEffectManage()->Add(std::make_unique<EffectSource>(skillBuff, kMan, EffectSource::TakeSkill, leader),
                                false);
    constexpr int64_t kBase = 100;
    // 100 + 200 from the leader + 50 from the skill = 350.
    ASSERT_EQ(man->CalculationBoostAttack(kBase), 350);

    // The enemy's turn: its unit's skill binds the man.
    board->TurnChange();
    ASSERT_EQ(board->GetCurrentState(), kCom);
    PlayerUnit* binder = enemy->GetDeck()->GetDeckSlot(1, 1);
    ASSERT_NE(binder, nullptr);
    GiveSkill(binder, {{3, 1000}});
    skill::Unit enemySkill;
    auto data = std::make_unique<skill::Unit::PracticeData>();
    data->unit = binder;
    // The enemy is the practice side here, so the bind record's player 2 means the man.
    ASSERT_TRUE(enemySkill.Init(board.get(), enemy, man, std::move(data)));
    enemySkill.Exec();
    ASSERT_TRUE(man->GetEffectManage()->HasBindEffect());
    EXPECT_EQ(man->CalculationBoostAttack(kBase), 150) << "only the skill's attack-up counts";

    // Each turn start digests the effects of the side to move, as the mode's turn change does.
    const struct {
        E_State toMove;
        int64_t attack;
    } turns[] = {{kMan, 150}, {kCom, 150}, {kMan, 150}, {kCom, 350}, {kMan, 350}};
    // The bind was cast during the enemy's turn, so the first change goes to the man. The enemy's
    // turn starts are the second and fourth steps; the bind lasts through the second and ends at
    // the fourth, where attack goes from 150 back to 350.
    for (const auto& turn : turns) {
        board->TurnChange();
        ASSERT_EQ(board->GetCurrentState(), turn.toMove);
        effect::ManageProcessor::CheckDigestion(board->GetCurrentState());
        EXPECT_EQ(man->CalculationBoostAttack(kBase), turn.attack) << "turn of side " << static_cast<int>(turn.toMove);
    }
    EXPECT_FALSE(man->GetEffectManage()->HasBindEffect());
}

TEST_F(LeaderSkills, NoLeaderSkillDoesNothing) {
    WriteEffect(1, {.type = Data::FixDirectDamage, .value = 30});
    PlayerUnit* unit = Lead(nullptr);
    // Effect 1 exists, but no leader skill refers to it, so nothing is rolled and the enemy keeps
    // its 800 hit points.
    Run(unit);
    EXPECT_EQ(PopCount(), 0);
    EXPECT_EQ(enemy->GetHp(false), 800);
    // A null unit is accepted too: Init still succeeds and Exec has no effect on the enemy.
    Run(nullptr);
    EXPECT_EQ(enemy->GetHp(false), 800);
}

} // namespace
} // namespace reversi::battle::compute::skill::testing
