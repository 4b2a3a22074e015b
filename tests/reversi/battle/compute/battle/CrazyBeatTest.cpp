/*
 * Deals a group's combos out to its units as attacks on one enemy and checks the count, the order
 * and the damage. Combos are added straight to the players' combo managers, so no disc is played
 * and the board only has to exist. Each Run uses the same compute and enemy, and the result is
 * then read per unit (attackCount), per battle (comboBattles) or per enemy (the damage map).
 */
#include "reversi/battle/compute/battle/CrazyBeat.h"

#include "reversi/battle/compute/ComputeFixture.h"

namespace reversi::battle::compute::battle {
namespace {

using namespace compute::testing;

// Only the enemy is common to the tests; each adds its own humans, because the number of units
// decides how the combos are shared out.
class CrazyBeats : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        Build({"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"});
        compute.SetTutorial(true);
        enemy = AddEnemy({{.hp = 100000}});
    }
    static void Combos(Object& player, uint32_t count) {
        player.GetComboManage()->SimpleAdd(player::combo::data::E_Combo_Type::Flip, count);
    }
    const ResultCrazyBeat* Run(Object* practice) { return RunCompute(compute, practice, enemy); }
    // Counts single hits over all battles. With one enemy a sweep and a single attack both add
    // one, so the sum equals the number of combos dealt.
    static size_t Entries(const ResultCrazyBeat& result) {
        size_t entries = 0;
        for (const ResultCrazyComboBattle& battle : result.comboBattles)
            for (const ResultCombo& combo : battle.comboList) entries += combo.damageList.size();
        return entries;
    }

    CrazyBeat compute;
    EnemyObject* enemy = nullptr;
};

// 7 + 5 = 12 combos over 3 + 3 units give two passes of one combo per unit, hence six battles of
// two. The second player acts, but the first player's units still lead the list.
TEST_F(CrazyBeats, TheGroupsCombosAreDealtUnitByUnitPassAfterPass) {
    Object* first = AddMan({{}, {}, {}});
    Object* second = AddMan({{}, {}, {}});
    Combos(*first, 7);
    Combos(*second, 5);
    const ResultCrazyBeat* result = Run(second);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->totalComboCount, 12u);
    ASSERT_EQ(result->GetParticipateUnitList().size(), 6u);
    EXPECT_EQ(result->GetParticipateUnitList()[0], first->GetDeck()->GetDeckSlot(1, 1));
    EXPECT_EQ(result->GetParticipateUnitList()[3], second->GetDeck()->GetDeckSlot(1, 1));
    ASSERT_EQ(result->comboBattles.size(), 6u);
    for (const ResultCrazyComboBattle& battle : result->comboBattles) {
        ASSERT_EQ(battle.comboList.size(), 2u);
        EXPECT_EQ(battle.comboList[0].attackType, E_Attack_Type::Single);
        EXPECT_EQ(battle.practicePlayer, battle.comboList[0].unit->GetOwner());
        EXPECT_EQ(battle.targetPlayer, nullptr);
    }
    EXPECT_EQ(Entries(*result), 12u);

    // Seven combos over six units: the first unit gets the seventh.
    first->GetComboManage()->Reset();
    // Both managers start again from zero, so the total is 7 and not a sum with the first run: one
    // pass uses six and the seventh returns to the first unit.
    second->GetComboManage()->Reset();
    Combos(*first, 7);
    result = Run(first);
    EXPECT_EQ(result->attackCount.at(first->GetDeck()->GetDeckSlot(1, 1)), 2u);
    for (Unit* unit : result->GetParticipateUnitList()) {
        EXPECT_EQ(result->attackCount.at(unit), unit == first->GetDeck()->GetDeckSlot(1, 1) ? 2u : 1u);
    }
}

// Worked for combo 5: 1000 x 0.8 = 800, x 1.4 = 1120, halved 560. Combo 1 has the factor 1.0 and
// gives 400. The granted attack boost would change these numbers if it were counted.
TEST_F(CrazyBeats, ALoneUnitSweepsAndStrikesAtHalfOfEightTenthsOfItsBasicAttack) {
    Object* man = AddMan({{.attack = 1000}});
    Unit* unit = man->GetDeck()->GetDeckSlot(1, 1);
    Grant(*unit, {.type = Data::AttackUp, .value = 500}); // boosts do not count here
    Combos(*man, 6);
    const ResultCrazyBeat* result = Run(man);
    ASSERT_EQ(result->comboBattles.size(), 1u);
    const auto& combos = result->comboBattles[0].comboList;
    ASSERT_EQ(combos.size(), 6u);
    // 800 at combos 5 and 6 (x1.4, x1.5), then combos 1 to 4; all halved.
    const std::vector<uint32_t> expected{560, 600, 400, 440, 480, 520};
    for (size_t i = 0; i < combos.size(); ++i) {
        EXPECT_EQ(combos[i].attackType, i < 2 ? E_Attack_Type::Whole : E_Attack_Type::Single) << i;
        EXPECT_EQ(combos[i].damageList.at(0).damage, expected[i]) << i;
    }
    // The six hits add up to 3000, and the map and the battle's own total must agree on it.
    EXPECT_EQ(result->GetDamageTargetPlayerMap().at(enemy), 560u + 600 + 400 + 440 + 480 + 520);
    EXPECT_EQ(result->comboBattles[0].totalDamage, result->GetDamageTargetPlayerMap().at(enemy));
}

// A count of zero is raised to one, so only the first of the two units takes part.
TEST_F(CrazyBeats, NoComboStillAttacksOnce) {
    Object* man = AddMan({{}, {}});
    const ResultCrazyBeat* result = Run(man);
    EXPECT_EQ(result->totalComboCount, 1u);
    ASSERT_EQ(result->GetParticipateUnitList().size(), 1u);
    EXPECT_EQ(result->GetParticipateUnitList()[0], man->GetDeck()->GetDeckSlot(1, 1));
    EXPECT_EQ(Entries(*result), 1u);
}

// With nobody to take a combo the dealing must still come to an end. The four combos stay in the
// total, while no battle and no attack count is made.
TEST_F(CrazyBeats, DecksWithoutUnitsEndTheDealingWithoutAttacks) {
    Object* empty = AddMan({});
    AddMan({});
    Combos(*empty, 4);
    const ResultCrazyBeat* result = Run(empty);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->totalComboCount, 4u);
    EXPECT_TRUE(result->comboBattles.empty());
    EXPECT_TRUE(result->attackCount.empty());
}

} // namespace
} // namespace reversi::battle::compute::battle
