#include "reversi/battle/compute/battle/CellFlipFinish.h"

#include "reversi/battle/compute/ComputeFixture.h"

namespace reversi::battle::compute::battle {
namespace {

using namespace compute::testing;

class Attacks : public ComputeFixture {
protected:
    bool Run(Object* practice, Object* target) { return RunCompute(compute, practice, target) != nullptr; }
    static uint32_t Amplified(uint32_t damage, int draw) {
        return std::max(1u, damage * (static_cast<uint32_t>(draw) % 11 + 95) / 100);
    }
    struct Hit {
        Object* player;
        uint32_t damage;
    };
    static void ExpectHits(const ResultCombo& combo, E_Attack_Type type, const Unit* unit,
                           const std::vector<Hit>& hits) {
        EXPECT_EQ(combo.attackType, type);
        EXPECT_EQ(combo.unit, unit);
        ASSERT_EQ(combo.damageList.size(), hits.size());
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(combo.damageList[i].player, hits[i].player) << i;
            EXPECT_EQ(combo.damageList[i].damage, hits[i].damage) << i;
        }
    }

    CellFlipFinish compute;
};

TEST_F(Attacks, SixComboMoveWithUnisonAgainstTwoEnemies) {
    // d4 flips d5-d7 towards d8 (the placed unit's own disc) and e4-g4 towards h4 (the partner's).
    Build({"........", "........", "........", "....xxxo", "...x....", "...x....", "...x....", "...o...."});
    Object* man = AddMan({{.attack = 1000}, {.attack = 200}});
    Unit* placed = man->GetDeck()->GetDeckSlot(1, 1);
    Unit* partner = man->GetDeck()->GetDeckSlot(1, 2);
    EnemyObject* first = AddEnemy({{.defense = 10, .hp = 100000}});
    EnemyObject* second = AddEnemy({{.defense = 10, .hp = 100000}});
    Stand("d8", placed);
    Stand("h4", partner);
    Play(*man, "d4", placed);

    const std::vector<int> draws = ReadAhead(16);
    const int before = PopCount();
    ASSERT_TRUE(Run(man, first));
    EXPECT_EQ(PopCount() - before, 16);

    size_t drawn = 0;
    // The placed unit closed one line itself: 30 % more on each of its hits.
    const auto own = [&](uint32_t base) {
        const uint32_t amplified = Amplified(base, draws[drawn++]);
        return static_cast<uint32_t>(static_cast<float>(amplified) + static_cast<float>(amplified) * 0.3F);
    };
    // The partner closed one line: it deals 30 % of its damage.
    const auto share = [&](uint32_t base) {
        return std::max(1u, static_cast<uint32_t>(static_cast<float>(Amplified(base, draws[drawn++])) * 0.3F));
    };
    const ResultBattleFinish* result = compute.GetResult();
    ASSERT_EQ(result->comboList.size(), 12u);
    const auto& combos = result->comboList;
    using enum E_Attack_Type;
    // Sweeps first (combos 5 and 6 at 1.4 and 1.5), then single attacks of combos 1 to 4 on target number 0.
    ExpectHits(combos[0], Whole, placed, {{first, own(1390)}, {second, own(1390)}});
    ExpectHits(combos[1], Whole, placed, {{first, own(1490)}, {second, own(1490)}});
    ExpectHits(combos[2], Single, placed, {{first, own(990)}});
    ExpectHits(combos[3], Single, placed, {{first, own(1090)}});
    ExpectHits(combos[4], Single, placed, {{first, own(1190)}});
    ExpectHits(combos[5], Single, placed, {{first, own(1290)}});
    ExpectHits(combos[6], Whole, partner, {{first, share(270)}, {second, share(270)}});
    ExpectHits(combos[7], Whole, partner, {{first, share(290)}, {second, share(290)}});
    ExpectHits(combos[8], Single, partner, {{first, share(190)}});
    ExpectHits(combos[9], Single, partner, {{first, share(210)}});
    ExpectHits(combos[10], Single, partner, {{first, share(230)}});
    ExpectHits(combos[11], Single, partner, {{first, share(250)}});

    ASSERT_EQ(result->unisonList.size(), 1u);
    EXPECT_EQ(result->unisonList[0].unit, partner);
    EXPECT_EQ(result->unisonList[0].point, Point("h4"));
    EXPECT_EQ(result->unit, placed);
    EXPECT_EQ(result->point, Point("d4"));
    const auto taken = result->GetDamageForPlayerMap();
    EXPECT_EQ(result->totalDamage, taken.at(first) + taken.at(second));
    EXPECT_EQ(first->GetHp(false), 100000 - static_cast<int32_t>(taken.at(first)));
    EXPECT_EQ(result->GetImpingePlayerList(), (std::vector<Object*>{first, second}));
    EXPECT_EQ(result->GetComboList(partner).size(), 6u);
    EXPECT_EQ(compute.GetAttackMode(), AbstractCellFlip::E_Attack_Mode::Unison);
}

TEST_F(Attacks, GutsReflectionAndBarrierInOneMoveBookRewardsOnce) {
    // g4 flips f4 to b4 towards a4: five combos, one sweep and four single attacks.
    Build({"........", "........", "........", "oxxxxx..", "........", "........", "........", "........"});
    compute.SetTutorial(true);
    Object* man = AddMan({{.attack = 100}});
    Unit* placed = man->GetDeck()->GetDeckSlot(1, 1);
    EnemyObject* guts = AddEnemy({{.hp = 50}}, 5);
    EnemyObject* mirror = AddEnemy({{.hp = 100}}, 7);
    Grant(*guts, {.type = Data::Guts});
    Grant(*mirror, {.type = Data::Reflection, .reference = Data::ValueRelative, .value = 300});
    Play(*man, "g4", placed);
    const auto* second = dynamic_cast<const player::combo::data::Flip*>(man->GetComboManage()->Get(1));
    EffectSource* barrier = GrantOn(*board->GetBattleCell(second->GetPoint()),
                                    {.type = Data::Barrier, .value = 20, .continuousTurn = 1}, kCom);
    // The sweep of combo 5 looks at combo index 5, which this move does not have: the fifth flip's barrier stays.
    const auto* fifth = dynamic_cast<const player::combo::data::Flip*>(man->GetComboManage()->Get(4));
    EffectSource* untouched = GrantOn(*board->GetBattleCell(fifth->GetPoint()),
                                      {.type = Data::Barrier, .value = 20, .continuousTurn = 1}, kCom);

    ASSERT_TRUE(Run(man, guts));
    const ResultBattleFinish* result = compute.GetResult();
    ASSERT_EQ(result->comboList.size(), 5u);
    using enum E_Attack_Type;
    // Both die in the sweep; the reflection answers its hit at once.
    ExpectHits(result->comboList[0], Whole, placed, {{guts, 140}, {mirror, 140}, {man, 42}});
    // Target number 0 is dead and so is everyone: the last of the queue takes the single attacks, each reflected.
    // The barrier of the second combo takes 20 off.
    ExpectHits(result->comboList[1], Single, placed, {{mirror, 100}, {man, 30}});
    ExpectHits(result->comboList[2], Single, placed, {{mirror, 90}, {man, 27}});
    ExpectHits(result->comboList[3], Single, placed, {{mirror, 120}, {man, 36}});
    ExpectHits(result->comboList[4], Single, placed, {{mirror, 130}, {man, 39}});
    EXPECT_EQ(result->comboList[0].damageList[2].hitPointBefore, 0);
    EXPECT_EQ(result->totalDamage, 720u);
    EXPECT_EQ(result->totalReflectionDamage, 174u);
    EXPECT_EQ(man->GetHp(false), 1000 - 174);
    EXPECT_TRUE(barrier->HasProgressExtinction());
    EXPECT_FALSE(untouched->HasProgressExtinction());

    EXPECT_EQ(result->gutsPlayers, std::vector<Object*>{guts});
    EXPECT_EQ(guts->GetHp(false), 1);
    EXPECT_EQ(mirror->GetHp(false), 0);
    // Only the enemy that stayed dead is booked, and only once.
    EXPECT_EQ(man->GetAcquisitionManage()->GetExp(), 7u);
}

TEST_F(Attacks, TheComputerMovesWithOneSingleAttackAndDiesOfAReflection) {
    // e4 flips d4 to b4 towards a4 for the enemy.
    Build({"........", "........", "........", "xooo....", "........", "........", "........", "........"});
    compute.SetTutorial(true);
    Object* man = AddMan({{.element = 2}});
    Grant(*man, {.type = Data::Reflection, .reference = Data::ValueRelative, .value = 1000});
    EnemyObject* enemy = AddEnemy({{.attack = 100, .hp = 100, .element = 1}});
    Unit* unit = enemy->GetDeck()->GetDeckSlot(1, 1);
    board->TurnChange();
    Play(*enemy, "e4", unit);

    ASSERT_TRUE(Run(enemy, man));
    const ResultBattleFinish* result = compute.GetResult();
    ASSERT_EQ(result->comboList.size(), 1u);
    // Three combos at the computer's 1.4, no element relation.
    ExpectHits(result->comboList[0], E_Attack_Type::Single, unit, {{man, 140}, {enemy, 140}});
    for (const ResultDamage& entry : result->comboList[0].damageList) EXPECT_EQ(entry.deadLock, 1);
    EXPECT_EQ(result->comboList[0].ownerHitPointAfter, 0);
    EXPECT_EQ(result->comboList[0].targetHitPointAfter, 1000 - 140);
    EXPECT_TRUE(result->unisonList.empty());
    EXPECT_EQ(man->GetAcquisitionManage()->GetExp(), 10u);
}

} // namespace
} // namespace reversi::battle::compute::battle
