/*
 * Tests how a flip move becomes attacks and damage: the choice of target, the unison units that
 * close the flipped lines, the number of hits, the damage chain and the barriers on squares.
 * CellFlipFinish serves as the concrete compute. The fixture's board lets d4 flip six discs on two
 * lines, and Start runs Init, which records the living enemies, so enemies must be added or
 * defeated before it. Tests that need combos call Play before Start, then either run Exec or call
 * a single step directly.
 */
#include "reversi/battle/compute/battle/CellFlipFinish.h"

#include "reversi/battle/compute/ComputeFixture.h"

namespace reversi::battle::compute::battle {
namespace {

using namespace compute::testing;

// d4 flips e4-g4 towards h4 and d5-d7 towards d8: six combos on two lines.
const Rows kTwoLines = {"........", "........", "........", "....xxxo", "...x....", "...x....", "...x....", "...o...."};

class CellFlips : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        Build(kTwoLines);
        man = AddMan({{.attack = 1000}, {.attack = 200}});
        placed = man->GetDeck()->GetDeckSlot(1, 1);
        partner = man->GetDeck()->GetDeckSlot(1, 2);
        enemy = AddEnemy({{.attack = 50}});
        // Tutorial mode switches off the random amplitude, so the damage figures below are exact.
        compute.SetTutorial(true);
    }
    bool Start() { return compute.Init(board.get(), man, enemy); }

    CellFlipFinish compute;
    Object* man = nullptr;
    Unit* placed = nullptr;
    Unit* partner = nullptr;
    EnemyObject* enemy = nullptr;
};

// A number picks that position in the queue if the enemy there is alive; otherwise the strongest
// living enemy is taken, and the earlier one on a tie. With everybody dead the last of the queue
// is returned, and null only for an empty queue.
TEST_F(CellFlips, AutomaticTargetsAreTheStrongestLivingThenTheLastOfTheQueue) {
    EnemyObject* strong = AddEnemy({{.attack = 300}});
    EnemyObject* tied = AddEnemy({{.attack = 300}});
    const AbstractCellFlip::Targets all{enemy, strong, tied};
    EXPECT_EQ(AbstractCellFlip::SelectTargetPlayer(0, all), enemy);
    EXPECT_EQ(AbstractCellFlip::SelectTargetPlayer(2, all), tied);
    EXPECT_EQ(AbstractCellFlip::SelectTargetPlayer(-1, all), strong);
    EXPECT_EQ(AbstractCellFlip::SelectTargetPlayer(7, all), strong); // nobody has that number
    enemy->SetHp(0, false);
    EXPECT_EQ(AbstractCellFlip::SelectTargetPlayer(0, all), strong);
    strong->SetHp(0, false);
    tied->SetHp(0, false);
    EXPECT_EQ(AbstractCellFlip::SelectTargetPlayer(-1, all), tied);
    EXPECT_EQ(AbstractCellFlip::SelectTargetPlayer(-1, {}), nullptr);
}

TEST_F(CellFlips, AliveTargetsAreTakenWhenTheRunBegins) {
    EnemyObject* dead = AddEnemy({{}});
    EnemyObject* third = AddEnemy({{}});
    // Has to happen before Start, because the list is made from the enemies alive at that moment.
    dead->SetHp(0, false);
    ASSERT_TRUE(Start());
    EXPECT_EQ(compute.GetBeginAliveTargetPlayerList(), (AbstractCellFlip::Targets{enemy, third}));
    EXPECT_EQ(compute.GetSimulationTargetPlayerList(), compute.GetBeginAliveTargetPlayerList());
    EXPECT_EQ(compute.GetAttackMode(), AbstractCellFlip::E_Attack_Mode::Normal);
}

TEST_F(CellFlips, UnisonUnitsCloseTheLinesInDirectionOrderFromPlanOrLastMove) {
    // h4 and d8 already hold the human side's discs that close the two lines, so the units
    // standing there are the ones to be picked up.
    Stand("h4", partner);
    Stand("d8", placed);
    const Point d4("d4");
    // FlipPlan works out the lines of a move not yet played, while LastMove reads the flips of the
    // last one and is therefore empty until Play. After the move both must give the same list.
    const auto planned =
        AbstractCellFlip::GetUnisonUnitList(board.get(), d4, AbstractCellFlip::E_Unison_Pickup_Mode::FlipPlan);
    EXPECT_TRUE(
        AbstractCellFlip::GetUnisonUnitList(board.get(), d4, AbstractCellFlip::E_Unison_Pickup_Mode::LastMove).empty());
    Play(*man, "d4", placed);
    const auto played =
        AbstractCellFlip::GetUnisonUnitList(board.get(), d4, AbstractCellFlip::E_Unison_Pickup_Mode::LastMove);

    for (const auto* list : {&planned, &played}) {
        ASSERT_EQ(list->size(), 2u);
        // South (bit 16) before east (bit 64).
        EXPECT_EQ((*list)[0].unit, placed);
        EXPECT_EQ((*list)[0].point, Point("d8"));
        EXPECT_EQ((*list)[1].unit, partner);
        EXPECT_EQ((*list)[1].point, Point("h4"));
    }
    // Play has also put this unit on d4 and on the flipped squares. Only closing squares count, so
    // d8 alone gives 1.
    EXPECT_EQ(AbstractCellFlip::GetUnisonUnitCount(placed, d4, board.get()), 1u);
    EXPECT_EQ(AbstractCellFlip::GetUnisonUnitCount(partner, d4, board.get()), 1u);

    // A line whose closing disc carries no unit (a blow emptied it) gives no unison unit.
    board->GetBattleCell(Point("h4"))->SetUnit(nullptr, 0, 0);
    EXPECT_EQ(
        AbstractCellFlip::GetUnisonUnitList(board.get(), d4, AbstractCellFlip::E_Unison_Pickup_Mode::LastMove).size(),
        1u);
}

TEST_F(CellFlips, SweepsBeginAtTheFifthComboAndSingleAttacksHitOneTargetEach) {
    // Added before Start so that a sweep has two living targets, which is why each sweep below
    // records two damages.
    AddEnemy({{}});
    ASSERT_TRUE(Start());
    // Each combo from the fifth on is a sweep: 5 combos give 1 and 7 give 7 - 4 = 3.
    for (auto [combos, sweeps] : {std::pair{0u, 0u}, {1u, 0u}, {4u, 0u}, {5u, 1u}, {7u, 3u}}) {
        ResultComboBattle record;
        EXPECT_EQ(compute.ExecWholeAttack(placed, placed, Point(), combos, 0, &record, 1.0), sweeps) << combos;
        ASSERT_EQ(record.comboList.size(), sweeps);
        for (const ResultCombo& combo : record.comboList) EXPECT_EQ(combo.damageList.size(), 2u);
    }
    ResultComboBattle record;
    EXPECT_EQ(compute.ExecIndividualAttack(placed, placed, Point(), 3, 0, &record, 1.0), 3u);
    ASSERT_EQ(record.comboList.size(), 3u);
    for (const ResultCombo& combo : record.comboList) EXPECT_EQ(combo.damageList.size(), 1u);
    // The record is optional: with null the attacks are still made and counted.
    EXPECT_EQ(compute.ExecIndividualAttack(placed, placed, Point(), 2, 0, nullptr, 1.0), 2u);
}

TEST_F(CellFlips, UnisonUnitsAttackOncePerComboRaisedByTheirMatchingCountEffects) {
    Unit* third = AddUnit(*man, 3, {.attack = 300});
    Stand("h4", partner);
    Stand("d8", third);
    // Raises this unit's count alone, so the partner stays at the six combos of the move.
    Grant(*third, {.type = Data::UnisonAttackCountModifier, .reference = Data::ValueFixed, .value = 2});
    Play(*man, "d4", placed);
    ASSERT_TRUE(Start());
    compute.Exec();
    const ResultBattleFinish* result = compute.GetResult();
    EXPECT_EQ(result->GetComboList(placed).size(), 6u);
    EXPECT_EQ(result->GetComboList(partner).size(), 6u);
    EXPECT_EQ(result->GetComboList(third).size(), 8u); // 6 + 2: four sweeps and four single attacks
    ASSERT_EQ(result->unisonList.size(), 2u);
    EXPECT_EQ(result->unisonList[0].unit, third); // south before east
    EXPECT_EQ(result->unisonList[1].unit, partner);
}

TEST_F(CellFlips, ComboMagnificationByTableCapAndComboUps) {
    Unit* com = enemy->GetDeck()->GetDeckSlot(1, 1);
    ASSERT_TRUE(Start());
    // Both sides start at 1.0 and stop rising at combo 10, the human side at 2.0 and the computer
    // at 2.5. Combos 11 and 40 show the cap, combo 0 that no combo is no penalty.
    for (auto [combo, human, computer] : {std::tuple{0u, 1.0, 1.0},
                                          {1u, 1.0, 1.0},
                                          {3u, 1.2, 1.4},
                                          {10u, 2.0, 2.5},
                                          {11u, 2.0, 2.5},
                                          {40u, 2.0, 2.5}}) {
        EXPECT_DOUBLE_EQ(compute.GetComboMagnification(combo, placed), human) << combo;
        EXPECT_DOUBLE_EQ(compute.GetComboMagnification(combo, com), computer) << combo;
    }
    Grant(*placed, {.type = Data::ComboMagnificationUp, .value = 500});
    // An effect of value 0 must change nothing: combo 5 goes from 1.4 to 1.6 through the first
    // effect alone.
    Grant(*placed, {.type = Data::ComboMagnificationUp, .value = 0});
    EXPECT_NEAR(compute.GetComboMagnification(5, placed), 1.6, 1e-12);
    // The sum of the steps, not one step after another: 1000 x (1.4 + 0.2) truncates to 1599.
    EXPECT_EQ(compute.CalculationDamage(nullptr, placed, enemy, board.get(), 5, Point()), 1599u);
}

TEST_F(CellFlips, DamageChainWidthsAndTruncations) {
    ASSERT_TRUE(Start());
    // The default Point is no corner, so corner bonuses count only when a call names a corner
    // square.
    const auto damage = [&](const Unit* attacker, unsigned combo, const Point& at = Point()) {
        return compute.CalculationDamage(nullptr, attacker, enemy, board.get(), combo, at);
    };
    // Corner bonus, only on a corner square: fixed values added, relative ones multiplied.
    Grant(*placed, {.type = Data::AttackUp, .reference = Data::ValueFixed, .value = 100});
    Grant(*placed, {.type = Data::AttackUp, .reference = Data::ValueRelative, .value = 1500});
    // Both effects become corner effects, so the same pair can act again as a bonus when the move
    // lands on a corner.
    for (EffectSource* source : placed->GetEffectManage()->GetAllList())
        source->GetMasterData()->setInvocationType(Data::OnCornerMove);
    const uint32_t plain = damage(placed, 1, Point("d4"));
    // (1000 + 100) x 1.5 = 1650 against a defence of 0. On a1 the pair applies once more: (1650 +
    // 100) x 1.5 = 2625.
    EXPECT_EQ(plain, 1650u); // the boosted attack
    EXPECT_EQ(damage(placed, 1, Point("a1")), (plain + 100) * 3 / 2);

    // Element relation against the target's leader: the float 0.7 widened to double takes 1000 to 699.
    Unit* fire = AddUnit(*man, 3, {.attack = 1000, .element = 1});
    AddUnit(*enemy, 1, {.element = 2});
    EXPECT_EQ(damage(fire, 1), 699u);
    // A new unit in slot 1 replaces the leader, so the same attacker now meets another element and
    // the factor turns from 0.7 to 1.5.
    AddUnit(*enemy, 1, {.element = 3});
    EXPECT_EQ(damage(fire, 1), 1500u);

    // Defence above the attack still leaves 1; the computer's side knows no element relation nor technic.
    AddUnit(*enemy, 1, {.defense = 990});
    // 500 - 990 is negative; the chain must end at 1 and not wrap around in the unsigned result.
    EXPECT_EQ(damage(AddUnit(*man, 4, {.attack = 500}), 1), 1u);
    Unit* com = AddUnit(*enemy, 2, {.attack = 100});
    // 100 x 1.4, the computer's own factor for combo 3; the human table would give 120.
    EXPECT_EQ(compute.CalculationDamage(nullptr, com, man, board.get(), 3, Point()), 140u);
}

TEST_F(CellFlips, AmplitudeDrawsOnceAndStaysWithinFivePercent) {
    compute.SetTutorial(false);
    ASSERT_TRUE(Start());
    // Reading ahead reseeds the source. Done after Start, it makes the first amplitude call below
    // receive draws[0].
    const std::vector<int> draws = ReadAhead(50);
    for (int i = 0; i < 50; ++i) {
        const int before = PopCount();
        const uint32_t amplified = compute.CalculationDamageAmplitude(100);
        EXPECT_EQ(PopCount(), before + 1);
        // The remainder 0 to 10 plus 95 is a percentage from 95 to 105. A draw of 13 leaves 2, so
        // 97 percent, and 100 becomes 97.
        EXPECT_EQ(amplified, 100u * (static_cast<uint32_t>(draws[static_cast<size_t>(i)]) % 11 + 95) / 100);
        EXPECT_GE(amplified, 95u);
        EXPECT_LE(amplified, 105u);
    }
    // 1 x 95 / 100 truncates to 0, so small hits depend on the lower limit of 1.
    EXPECT_EQ(compute.CalculationDamageAmplitude(1), 1u);
    compute.SetTutorial(true);
    const int before = PopCount();
    // In tutorial mode the damage passes unchanged and no draw is spent, which the unchanged pop
    // count confirms.
    EXPECT_EQ(compute.CalculationDamageAmplitude(100), 100u);
    EXPECT_EQ(PopCount(), before);
}

TEST_F(CellFlips, UnisonShareByAttackModeAndTrigger) {
    ASSERT_TRUE(Start());
    // The placed unit's own hits: 30 % more per line it closed.
    EXPECT_EQ(compute.CalculationUnisonDamage(placed, placed, 100, 2), 160u);
    EXPECT_EQ(compute.CalculationUnisonDamage(placed, placed, 100, 0), 100u);
    compute.SetAttackMode(AbstractCellFlip::E_Attack_Mode::Unison);
    // A joining unit deals only its share, raised by its unison effects whose trigger the placed unit meets.
    EXPECT_EQ(compute.CalculationUnisonDamage(placed, partner, 100, 1), 30u);
    // 30 % of 1 truncates to 0 and is raised to 1.
    EXPECT_EQ(compute.CalculationUnisonDamage(placed, partner, 1, 1), 1u);
    Grant(*partner, {.type = Data::UnisonDamageModifier, .reference = Data::ValueFixed, .value = 20});
    Grant(*partner, {.type = Data::UnisonDamageModifier, .reference = Data::ValueRelative, .value = 2000});
    EffectSource* other = Grant(*partner, {.type = Data::UnisonDamageModifier, .value = 1000});
    other->GetMasterData()->setTargetTriggerType(Data::TriggerRace);
    // One more than the placed unit's race can never match it, so this third effect has to be left
    // out.
    other->GetMasterData()->setTargetTriggerValue(placed->GetRace() + 1);
    // The fixed value comes first: (30 + 20) x 2 = 100. Doubling before adding would give 80.
    EXPECT_EQ(compute.CalculationUnisonDamage(placed, partner, 100, 1), 100u);
}

TEST_F(CellFlips, BarriersOfTheOpponentCutTheirComboAndAreUsedUpPiercedOrNot) {
    // Gives the mover one flip combo per flipped disc, at indexes 0 to 5. The barrier step uses
    // such an index to find the square.
    Play(*man, "d4", placed);
    ASSERT_TRUE(Start());
    // The barrier stands on the square of the second combo.
    const auto* flip = dynamic_cast<const player::combo::data::Flip*>(man->GetComboManage()->Get(1));
    ASSERT_NE(flip, nullptr);
    board::Cell* square = board->GetBattleCell(flip->GetPoint());
    EffectSource* barrier = GrantOn(
        *square, {.type = Data::Barrier, .reference = Data::ValueFixed, .value = 30, .continuousTurn = 2}, kCom);
    // Belongs to the attacker's own side. If it counted, its 1000 would push the damage down to 1
    // instead of 70.
    EffectSource* own = GrantOn(
        *square, {.type = Data::Barrier, .reference = Data::ValueFixed, .value = 1000, .continuousTurn = 2}, kMan);

    uint32_t damage = 100;
    // The first combo's square has no barrier: the call returns false and leaves the damage alone.
    EXPECT_FALSE(compute.CalculationCellEffectBarrier(placed, 0, &damage));
    EXPECT_FALSE(compute.CalculationCellEffectBarrier(placed, 6, &damage)); // no such combo
    EXPECT_EQ(damage, 100u);
    EXPECT_TRUE(compute.CalculationCellEffectBarrier(placed, 1, &damage));
    EXPECT_EQ(damage, 70u);
    // Use only marks the barrier. It stays on the square, so the next call still meets it, and 20
    // - 30 ends at the lower limit of 1.
    EXPECT_TRUE(barrier->HasProgressExtinction());
    EXPECT_FALSE(own->HasProgressExtinction());
    damage = 20;
    EXPECT_TRUE(compute.CalculationCellEffectBarrier(placed, 1, &damage));
    EXPECT_EQ(damage, 1u);

    Grant(*partner, {.type = AbstractCellFlip::kBarrierPiercingEffect});
    damage = 100;
    // Piercing still reports that a barrier was met, so the return value alone does not mean the
    // damage was cut.
    EXPECT_TRUE(compute.CalculationCellEffectBarrier(partner, 1, &damage));
    EXPECT_EQ(damage, 100u);
}

} // namespace
} // namespace reversi::battle::compute::battle
