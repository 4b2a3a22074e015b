/*
 * Lays out a small position, plays one disc and checks what the barriers and damage floors on the
 * flipped squares do while the discs turn. SetUp fixes a line where d4 closes e4-g4 against h4,
 * and the helpers put effects or floors on single squares. A test prepares the squares, calls
 * Play, then runs the compute and reads its log by square. The order matters, because the compute
 * works on the move that Play has recorded.
 */
#include "reversi/battle/compute/battle/CellFlipDuring.h"

#include "reversi/battle/compute/ComputeFixture.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/DamageFloor.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"

namespace reversi::battle::compute::battle {
namespace {

using namespace compute::testing;

class Flipping : public ComputeFixture {
protected:
    void SetUp() override {
        // The base fixture must be ready before Build and the Add helpers use the board.
        ComputeFixture::SetUp();
        // d4 flips e4-g4 towards h4.
        Build({"........", "........", "........", "....xxxo", "........", "........", "........", "........"});
        man = AddMan({{}, {}});
        placed = man->GetDeck()->GetDeckSlot(1, 1);
        enemy = AddEnemy({{}});
    }
    // The side decides whether the barrier counts: one of kCom opposes the human mover, one of
    // kMan belongs to the mover.
    void Barrier(const std::string& square, E_State side) {
        GrantOn(*board->GetBattleCell(Point(square)), {.type = Data::Barrier, .value = 10}, side);
    }
    const ResultBattleDuring* Run() { return RunCompute(compute, man, enemy); }
    const ResultBattleDuring* RunFor(Object* mover, Object* other) { return RunCompute(compute, mover, other); }
    // A damage floor of 100 fixed hit points on the square's layer.
    void Floor(const std::string& square, reversi::battle::gimmick::E_Gimmick_Layer layer) {
        // All floors of a test point to this one record, so they differ only in square and layer.
        floorMaster.setMGimmickMainId(400000);
        floorMaster.setGimmickType(reversi::battle::gimmick::GimmickDamageFloor);
        floorMaster.setGimmickValue(100);
        floorMaster.setValueReferenceType(1);
        floorMaster.setSuccessRate(1000);
        auto floor = std::make_unique<reversi::battle::gimmick::data::DamageFloor>(&floorMaster, nullptr, kCom);
        floor->SetElement(2);
        board->GetBattleCell(Point(square))->SetGimmickByLayer(std::move(floor), layer);
    }
    void TearDown() override {
        // The singleton outlives a single test, so it is emptied here, before the base fixture
        // takes its own objects down.
        reversi::battle::gimmick::data::ControllerSingleton::GetInstance()->Destroy();
        ComputeFixture::TearDown();
    }

    CellFlipDuring compute;
    Object* man = nullptr;
    Unit* placed = nullptr;
    EnemyObject* enemy = nullptr;
    reversi::battle::gimmick::data::master::Gimmick floorMaster;
};

// The barriers are granted f4 first and d4 second, yet the log must read d4, f4: the order comes
// from the move and not from the grants. Of four barriers two remain, since e4 carries the mover's
// own and b2 is off the line.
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
    // The partner stands on h4, the disc that closes the line, and so joins as the one unison
    // unit.
    ASSERT_EQ(result->unisonList.size(), 1u);
    EXPECT_EQ(result->unisonList[0].unit, partner);
}

TEST_F(Flipping, APiercingPlacedUnitMarksTheBarriersAndNoMoveLogsNothing) {
    // Without a move the run still gives a result, only with an empty log.
    ASSERT_NE(Run(), nullptr);
    EXPECT_TRUE(compute.GetResult()->log.empty());

    Grant(*placed, {.type = AbstractCellFlip::kBarrierPiercingEffect});
    Barrier("g4", kCom);
    Play(*man, "d4", placed);
    const ResultBattleDuring* result = Run();
    ASSERT_EQ(result->log.size(), 1u);
    // A pierced barrier is still logged; only its flag changes.
    EXPECT_TRUE(result->GetSkillLogListByPoint(Point("g4"))[0]->pierced);
}

TEST_F(Flipping, AHumanFlipSetsOffTheDamageFloorsOfTheFlippedSquaresOnly) {
    using Layer = reversi::battle::gimmick::E_Gimmick_Layer;
    Floor("d4", Layer::Lower); // under the placed disc: it stays quiet
    Floor("f4", Layer::Upper);
    // Upper went in before Lower, so the lower-first order checked below cannot come from the
    // order of placing.
    Floor("f4", Layer::Lower);
    Floor("b2", Layer::Lower); // not on the move
    Play(*man, "d4", placed);
    // Read after Play and before Run, so that the difference holds the floors' damage alone.
    const int32_t before = man->GetHp(false);

    const ResultBattleDuring* result = Run();
    ASSERT_EQ(result->log.size(), 2u);
    const auto atF4 = result->GetGimmickLogListByPoint(Point("f4"));
    ASSERT_EQ(atF4.size(), 2u) << "both layers, the lower first";
    EXPECT_EQ(atF4[0]->actionResult.gimmick, board->GetBattleCell(Point("f4"))->GetGimmickByLayer(Layer::Lower));
    EXPECT_EQ(atF4[1]->actionResult.gimmick, board->GetBattleCell(Point("f4"))->GetGimmickByLayer(Layer::Upper));
    EXPECT_EQ(atF4[0]->actionResult.element, 2u);
    EXPECT_GT(atF4[0]->actionResult.damage, 0u);
    EXPECT_EQ(man->GetHp(false),
              before - static_cast<int32_t>(atF4[0]->actionResult.damage + atF4[1]->actionResult.damage));
    EXPECT_TRUE(result->GetGimmickLogListByPoint(Point("d4")).empty());
    EXPECT_TRUE(result->GetGimmickLogListByPoint(Point("e4")).empty());
}

TEST_F(Flipping, TheComputersFlipLeavesTheDamageFloorsAlone) {
    // The colours are swapped: e4-g4 now belong to the human and h4 to the enemy, so the enemy's
    // d4 flips the same three squares.
    Build({"........", "........", "........", "....ooox", "........", "........", "........", "........"});
    Unit* enemyUnit = enemy->GetDeck()->GetDeckSlot(1, 1);
    Floor("f4", reversi::battle::gimmick::E_Gimmick_Layer::Lower);
    // The human has the first turn, so the turn must pass before the enemy's disc is played.
    board->TurnChange();
    Play(*enemy, "d4", enemyUnit);
    const int32_t before = enemy->GetHp(false);
    const ResultBattleDuring* result = RunFor(enemy, man);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->GetGimmickLogListByPoint(Point("f4")).empty());
    EXPECT_EQ(enemy->GetHp(false), before);
}

} // namespace
} // namespace reversi::battle::compute::battle
