#include "reversi/battle/compute/battle/CellFlipDuring.h"

#include "reversi/battle/compute/ComputeFixture.h"

namespace reversi::battle::compute::battle {
namespace {

using namespace compute::testing;

class Flipping : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        // d4 flips e4-g4 towards h4.
        Build({"........", "........", "........", "....xxxo", "........", "........", "........", "........"});
        man = AddMan({{}, {}});
        placed = man->GetDeck()->GetDeckSlot(1, 1);
        enemy = AddEnemy({{}});
    }
    void Barrier(const std::string& square, E_State side) {
        GrantOn(*board->GetBattleCell(Point(square)), {.type = Data::Barrier, .value = 10}, side);
    }
    const ResultBattleDuring* Run() { return RunCompute(compute, man, enemy); }

    CellFlipDuring compute;
    Object* man = nullptr;
    Unit* placed = nullptr;
    EnemyObject* enemy = nullptr;
};

TEST_F(Flipping, OpponentBarriersOnTheMoveAreLoggedInFlipOrderWithThePlacedSquare) {
    Unit* partner = man->GetDeck()->GetDeckSlot(1, 2);
    Stand("h4", partner);
    Barrier("f4", kCom);
    Barrier("d4", kCom);
    Barrier("e4", kMan); // the mover's own
    Barrier("b2", kCom); // not on the move
    Play(*man, "d4", placed);

    const ResultBattleDuring* result = Run();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->log.size(), 2u);
    EXPECT_EQ(result->log[0]->point, Point("d4"));
    EXPECT_EQ(result->log[1]->point, Point("f4"));
    const auto atF4 = result->GetSkillLogListByPoint(Point("f4"));
    ASSERT_EQ(atF4.size(), 1u);
    EXPECT_EQ(atF4[0]->effectType, static_cast<uint32_t>(Data::Barrier));
    EXPECT_FALSE(atF4[0]->pierced);
    EXPECT_TRUE(result->GetSkillLogListByPoint(Point("e4")).empty());
    EXPECT_EQ(result->point, Point("d4"));
    EXPECT_EQ(result->unit, placed);
    ASSERT_EQ(result->unisonList.size(), 1u);
    EXPECT_EQ(result->unisonList[0].unit, partner);
}

TEST_F(Flipping, APiercingPlacedUnitMarksTheBarriersAndNoMoveLogsNothing) {
    ASSERT_NE(Run(), nullptr);
    EXPECT_TRUE(compute.GetResult()->log.empty());

    Grant(*placed, {.type = AbstractCellFlip::kBarrierPiercingEffect});
    Barrier("g4", kCom);
    Play(*man, "d4", placed);
    const ResultBattleDuring* result = Run();
    ASSERT_EQ(result->log.size(), 1u);
    EXPECT_TRUE(result->GetSkillLogListByPoint(Point("g4"))[0]->pierced);
}

} // namespace
} // namespace reversi::battle::compute::battle
