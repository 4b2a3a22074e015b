/*
 * Covers how gimmicks sit on the layers of a square, how possessors hold them, and how the
 * registry follows both. A square takes over the gimmick passed to it and returns a plain pointer,
 * which the registry lists while the gimmick lives. The tests then remove a gimmick, a possessor
 * or everything at once and check that the others no longer refer to what is gone.
 */
#include "reversi/battle/gimmick/GimmickFixture.h"

#include <cstdlib>

namespace reversi::battle::gimmick::testing {
namespace {

using data::GimmickSource;

class AttachOwner : public GimmickFixture {};

TEST_F(AttachOwner, ReplacingALayersGimmickReleasesTheOldOne) {
    Possessor possessor;
    Square square;
    GimmickSource* old =
        square.SetGimmickByLayer(Make(Master(5, GimmickObstacle), -1, kFirst, &possessor), E_Gimmick_Layer::Lower);
    EXPECT_EQ(old->GetAttachOwner(), &square);
    EXPECT_EQ(Registry()->GetPossessionCount(&possessor), 1);
    // Setting a layer that is already filled destroys its old gimmick, so old must not be used
    // after this line. The possessor's count drops with it.
    GimmickSource* replacement = square.SetGimmickByLayer(Make(Master(6, GimmickTreasure)), E_Gimmick_Layer::Lower);
    EXPECT_EQ(Registry()->GetList(), std::vector<GimmickSource*>{replacement});
    EXPECT_EQ(Registry()->GetPossessionCount(&possessor), 0);
    EXPECT_EQ(square.GetGimmickByLayer(E_Gimmick_Layer::Lower), replacement);
    EXPECT_FALSE(square.HasGimmickObstacle());
    EXPECT_TRUE(square.HasPutGimmickByGimmickType(GimmickTreasure));
}

TEST_F(AttachOwner, AnswersByLayerOccasionTypeAndAttachType) {
    Square square;
    EXPECT_TRUE(square.HasEmptyGimmick());
    auto upper = Make(Master(9, GimmickBind));
    // Setting the occasion replaces the one a new gimmick starts with, hence the null answer for
    // BeforePut below. AddExecuteIdentifier, used for the lower one, adds a further occasion.
    upper->SetExecuteIdentifier(E_Execute_Identifier::AfterPut);
    upper->SetAttachType(E_Gimmick_Attach_Type::BySkill);
    GimmickSource* onUpper = square.SetGimmickByLayer(std::move(upper), E_Gimmick_Layer::Upper);
    // Without a layer the question covers the whole square, so one filled layer is enough for "not
    // empty".
    EXPECT_FALSE(square.HasEmptyGimmick());
    EXPECT_TRUE(square.HasEmptyGimmick(E_Gimmick_Layer::Lower));
    EXPECT_EQ(square.GetGimmickByExecuteIdentifier(E_Execute_Identifier::BeforePut), nullptr);

    auto lower = Make(Master(5, GimmickObstacle));
    lower->AddExecuteIdentifier(E_Execute_Identifier::AfterPut);
    GimmickSource* onLower = square.SetGimmickByLayer(std::move(lower), E_Gimmick_Layer::Lower);
    // Layer order: the lower layer answers first.
    EXPECT_EQ(square.GetGimmickByExecuteIdentifier(E_Execute_Identifier::AfterPut), onLower);
    EXPECT_EQ(square.GetGimmickList(), (std::vector<GimmickSource*>{onLower, onUpper}));
    EXPECT_TRUE(square.HasGimmickObstacle(E_Gimmick_Layer::Lower));
    EXPECT_FALSE(square.HasGimmickObstacle(E_Gimmick_Layer::Upper));
    EXPECT_TRUE(square.HasPutGimmickByAttachType(E_Gimmick_Attach_Type::BySkill));
    EXPECT_FALSE(square.HasPutGimmickByAttachType(E_Gimmick_Attach_Type::BySkill, E_Gimmick_Layer::Lower));
    EXPECT_TRUE(square.HasPutGimmickByGimmickType(GimmickBind, E_Gimmick_Layer::Upper));

    // Without a layer the release clears both layers, and the gimmicks leave the registry too.
    square.ReleaseGimmickByLayer();
    EXPECT_TRUE(square.HasEmptyGimmick());
    EXPECT_TRUE(Registry()->GetList().empty());
}

TEST_F(AttachOwner, TheSuccessRollTakesOneSharedDrawAndComparesItsRemainder) {
    lib::RandomSingleton* random = lib::RandomSingleton::GetInstance();
    random->SetSeed(7);
    random->Init(64);
    Square square;
    // The random sequence is shared, so a square without a gimmick must not use up a number and
    // shift the results of later rolls.
    EXPECT_FALSE(square.LotRunGimmick(E_Execute_Identifier::BeforePut));
    EXPECT_EQ(random->GetPopCount(), 0) << "no gimmick, no draw";

    constexpr uint32_t kRate = 500;
    GimmickSource* lot = square.SetGimmickByLayer(Make(Master(1, GimmickDamage, kRate)), E_Gimmick_Layer::Lower);
    for (int i = 0; i < 20; ++i) {
        // Peek shows the next number without taking it, so the expected result is known before the
        // roll. A draw of 1499 leaves 499 and succeeds at rate 500; 2500 leaves 500 and fails.
        const int next = random->Peek();
        EXPECT_EQ(square.LotRunGimmick(E_Execute_Identifier::BeforePut), static_cast<uint32_t>(next % 1000) < kRate);
    }
    EXPECT_EQ(random->GetPopCount(), 20);
    // The remainder is at most 999, so a rate of 1000 lets any such draw succeed.
    lot->GetMaster()->setSuccessRate(1000);
    EXPECT_TRUE(square.LotRunGimmick(E_Execute_Identifier::BeforePut));
}

// Inside this class the name Registry means the class itself and hides the fixture's function, so
// the tests have to write GimmickFixture::Registry().
class Registry : public GimmickFixture {};

TEST_F(Registry, CountsPossessorsAndForgetsThoseThatGo) {
    auto possessor = std::make_unique<Possessor>();
    Square square;
    GimmickSource* a =
        square.SetGimmickByLayer(Make(Master(1, GimmickBomb), -1, kFirst, possessor.get()), E_Gimmick_Layer::Lower);
    GimmickSource* b =
        square.SetGimmickByLayer(Make(Master(2, GimmickOil), -1, kFirst, possessor.get()), E_Gimmick_Layer::Upper);
    // The count follows the owner given to each gimmick when it was made, while the possessor's
    // own list is filled by Possess.
    possessor->Possess(a);
    possessor->Possess(b);
    EXPECT_EQ(GimmickFixture::Registry()->GetPossessionCount(possessor.get()), 2);
    EXPECT_TRUE(GimmickFixture::Registry()->HasConfirmation(b));

    // A destroyed gimmick leaves its possessor's list and count.
    square.ReleaseGimmickByLayer(E_Gimmick_Layer::Lower);
    EXPECT_EQ(possessor->GetPossessionGimmickList(), std::vector<GimmickSource*>{b});
    EXPECT_EQ(GimmickFixture::Registry()->GetPossessionCount(possessor.get()), 1);
    GimmickFixture::Registry()->ClearRequestFromPossesionOwner();
    EXPECT_TRUE(possessor->GetPossessionGimmickList().empty());

    // A possessor that goes leaves its gimmicks without one.
    possessor.reset();
    EXPECT_EQ(b->GetOwner(), nullptr);
    // Runs once more after the possessor is gone: the registry must not reach for the destroyed
    // object.
    GimmickFixture::Registry()->ClearRequestFromPossesionOwner();
}

TEST_F(Registry, DestroyingEverythingLeavesNoSquarePointingAtAGimmick) {
    Square square;
    square.SetGimmickByLayer(Make(Master(1, GimmickBomb)), E_Gimmick_Layer::Lower);
    // The registry is destroyed while the square still lives, so the square's layer has to be
    // emptied as well or it would keep a dangling pointer.
    GimmickFixture::Registry()->Destroy();
    EXPECT_TRUE(GimmickFixture::Registry()->GetList().empty());
    EXPECT_TRUE(square.HasEmptyGimmick());
    EXPECT_EQ(square.GetGimmickByLayer(E_Gimmick_Layer::Lower), nullptr);
}

// The two lists walk in different orders. The registry goes by placement, so its first treasure is
// 300; the master cache goes by id, so its first is 100. Both drop obstacle 5, name 40 once and
// return ascending ids.
TEST_F(Registry, UniqueMasterIdsLeaveOutObstaclesAndAllButTheFirstTreasure) {
    Square squares[6];
    const uint32_t masters[][2] = {{300, GimmickTreasure}, {40, GimmickWarp},      {200, GimmickTreasure},
                                   {5, GimmickObstacle},   {100, GimmickTreasure}, {40, GimmickWarp}};
    for (std::size_t i = 0; i < std::size(masters); ++i) {
        // Id 40 occurs twice, so a master that already exists is reused and both squares share it.
        data::master::Gimmick* master = data::master::ControllerSingleton::GetInstance()->Get(masters[i][0]);
        if (!master) master = Master(masters[i][0], masters[i][1]);
        squares[i].SetGimmickByLayer(Make(master), E_Gimmick_Layer::Lower);
    }
    EXPECT_EQ(GimmickFixture::Registry()->GetUniqueGimmickMainIdList(), (std::vector<uint32_t>{40, 300}));
    EXPECT_EQ(data::master::ControllerSingleton::GetInstance()->GetUniqueGimmickMainIdList(),
              (std::vector<uint32_t>{40, 100}));
    // The list by type drops nothing: all three treasures are there.
    EXPECT_EQ(GimmickFixture::Registry()->GetListByGimmickType(GimmickTreasure).size(), 3u);
}

} // namespace
} // namespace reversi::battle::gimmick::testing
