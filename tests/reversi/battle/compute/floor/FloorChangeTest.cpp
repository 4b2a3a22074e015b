/*
 * Checks the healing between floors: each human's gained squares, divided by ten and multiplied by
 * the deck's recovery, go into the group's common hit points. SetUp gives all three players
 * squares, so an absent entry in recoveryMap comes from the player's kind or death.
 */
#include "reversi/battle/compute/floor/FloorChange.h"

#include "reversi/battle/compute/ComputeFixture.h"

namespace reversi::battle::compute::floor {
namespace {

using namespace compute::testing;

class FloorChanges : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        Build({"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"});
        first = AddMan({{.hp = 500, .recovery = 40}});
        second = AddMan({{.hp = 500, .recovery = 33}});
        enemy = AddEnemy({{.recovery = 50}});
        // 25 and 3 are no multiples of ten: dividing as integers first would give 80 and 0 instead
        // of 100 and 9.
        first->AddCumulationCellCount(25);
        second->AddCumulationCellCount(3);
        enemy->AddCumulationCellCount(30);
    }
    const ResultData* Run(Object* practice, Object* target) { return RunCompute(compute, practice, target); }

    FloorChange compute;
    Object* first = nullptr;
    Object* second = nullptr;
    EnemyObject* enemy = nullptr;
};

TEST_F(FloorChanges, AliveHumansHealATenthOfTheirGainedSquaresTimesTheirRecovery) {
    first->SetHp(200, false); // the group's pool
    const ResultData* result = Run(first, enemy);
    ASSERT_NE(result, nullptr);
    // 25 / 10 x 40 = 100; 3 / 10 x 33 = 9.9, truncated.
    EXPECT_EQ(result->recoveryMap.at(first), 100u);
    EXPECT_EQ(result->recoveryMap.at(second), 9u);
    EXPECT_EQ(result->totalRecovery, 109u);
    // 200 + 100 + 9: both shares land in the one pool.
    EXPECT_EQ(first->GetHp(false), 309);
}

TEST_F(FloorChanges, NoRecoveryForTheDeadNorForTheComputer) {
    enemy->SetHp(10, false);
    // As a human the enemy would gain 30 / 10 x 50 = 150.
    const ResultData* result = Run(enemy, first);
    EXPECT_TRUE(result->recoveryMap.empty());
    EXPECT_EQ(enemy->GetHp(false), 10);

    // The pool is shared, so this leaves both humans dead.
    first->SetHp(0, false);
    result = Run(first, enemy);
    EXPECT_TRUE(result->recoveryMap.empty());
    EXPECT_EQ(result->totalRecovery, 0u);
    EXPECT_EQ(first->GetHp(false), 0);
}

} // namespace
} // namespace reversi::battle::compute::floor
