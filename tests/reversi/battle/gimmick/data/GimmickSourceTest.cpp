/*
 * Checks how long a gimmick lives, which class it is made as, and how it is saved. The lifetime
 * tests set gimmicks on squares, drive them through the registry's TurnProgress, and remove the
 * dead ones with DestroyTurnProgressGimmick, which is a separate second step. The save tests pack
 * a gimmick with msgpack and convert the result into another gimmick built without a master.
 */
#include "reversi/battle/gimmick/GimmickFixture.h"

#include <msgpack.hpp>

#include <typeinfo>

#include "reversi/battle/gimmick/data/DamageFloor.h"
#include "reversi/battle/gimmick/data/HitPointRecovery.h"
#include "reversi/battle/gimmick/data/Obstacle.h"
#include "reversi/battle/gimmick/data/SkillPointRecovery.h"
#include "reversi/battle/gimmick/data/TechnicPointRecovery.h"
#include "reversi/battle/gimmick/data/Treasure.h"
#include "reversi/battle/gimmick/data/Warp.h"

namespace reversi::battle::gimmick::testing {
namespace {

using data::GimmickSource;

class GimmickLifetime : public GimmickFixture {};

TEST_F(GimmickLifetime, ATimedGimmickCountsOnlyTheTurnsOfItsOwnSide) {
    Square square;
    // The test does not register the gimmick itself; setting it on the square is enough for the
    // registry's turns to reach it. The raw pointer handed back is valid until the gimmick is
    // destroyed.
    GimmickSource* timed = square.SetGimmickByLayer(Make(Master(1, GimmickDamage), 2, kSecond), E_Gimmick_Layer::Lower);
    // The gimmick belongs to the second side and has 2 turns. Two turns of the first side leave
    // its count at 0, the next call makes it 1 of 2, and the last call makes it 2 of 2, which
    // kills it and turns the answer to true.
    EXPECT_FALSE(Registry()->TurnProgress(kFirst));
    EXPECT_FALSE(Registry()->TurnProgress(kFirst));
    EXPECT_FALSE(Registry()->TurnProgress(kSecond));
    EXPECT_EQ(timed->GetElapsedTurns(), 1u);
    EXPECT_FALSE(timed->HasDied());
    EXPECT_TRUE(Registry()->TurnProgress(kSecond));
    EXPECT_TRUE(timed->HasDied());
    // A dead gimmick is just listed at this point and can still be read through its pointer. After
    // the destroy step below, the pointer must not be used.
    EXPECT_EQ(Registry()->GetDestroyTurnProgressGimmickList(), std::vector<GimmickSource*>{timed});

    // The end of the turn takes it off its square.
    EXPECT_TRUE(Registry()->DestroyTurnProgressGimmick());
    EXPECT_TRUE(square.HasEmptyGimmick());
    EXPECT_TRUE(Registry()->GetList().empty());
    EXPECT_FALSE(Registry()->DestroyTurnProgressGimmick());
}

TEST_F(GimmickLifetime, APermanentGimmickNeverDiesAndAlwaysAnswersTheTurn) {
    Square square;
    GimmickSource* permanent = square.SetGimmickByLayer(Make(Master(1, GimmickBomb)), E_Gimmick_Layer::Upper);
    // A true answer does not mean that something died: a permanent gimmick gives it on each of
    // these turns while its elapsed count stays 0. HasDied is what tells the two cases apart.
    for (int turn = 0; turn < 5; ++turn) EXPECT_TRUE(Registry()->TurnProgress(kFirst));
    EXPECT_EQ(permanent->GetElapsedTurns(), 0u);
    EXPECT_FALSE(permanent->HasDied());
    EXPECT_FALSE(Registry()->DestroyTurnProgressGimmick());
}

TEST_F(GimmickLifetime, AWarpLeftAloneClosesWhileAPairKeepsEachOtherOpen) {
    data::master::Gimmick* warpMaster = Master(300000, GimmickWarp);
    Square a, b, c;
    auto* first =
        static_cast<data::Warp*>(a.SetGimmickByLayer(Make<data::Warp>(warpMaster, 3), E_Gimmick_Layer::Lower));
    auto* second =
        static_cast<data::Warp*>(b.SetGimmickByLayer(Make<data::Warp>(warpMaster, 3), E_Gimmick_Layer::Lower));
    EXPECT_EQ(first->GetExecuteIdentifierList(), std::vector<E_Execute_Identifier>{E_Execute_Identifier::BeforeFlip});
    // Each warp has used one of its three turns and has a partner on the other square, so neither
    // closes.
    EXPECT_FALSE(Registry()->TurnProgress(kFirst));
    EXPECT_FALSE(first->HasDied());
    EXPECT_FALSE(second->HasDied());

    // A permanent warp is never closed for want of a partner.
    a.ReleaseGimmickByLayer(E_Gimmick_Layer::Lower);
    auto* lasting = static_cast<data::Warp*>(c.SetGimmickByLayer(Make<data::Warp>(warpMaster), E_Gimmick_Layer::Lower));
    // The lasting warp is set down before this release, and from here on it stands without a
    // partner.
    b.ReleaseGimmickByLayer(E_Gimmick_Layer::Lower);
    // The true answer comes from the permanent warp, as for the permanent bomb above, and is no
    // sign of closing.
    EXPECT_TRUE(Registry()->TurnProgress(kFirst));
    EXPECT_FALSE(lasting->HasDied());

    // The lone timed warp answers false, yet counts as died from then on.
    c.ReleaseGimmickByLayer(E_Gimmick_Layer::Lower);
    auto* lone = static_cast<data::Warp*>(a.SetGimmickByLayer(Make<data::Warp>(warpMaster, 3), E_Gimmick_Layer::Lower));
    EXPECT_FALSE(Registry()->TurnProgress(kSecond));
    // One call takes the lone warp from 0 to 4 elapsed turns, one past its limit of 3, and that
    // makes HasDied true. The turn was the second side's while the warp is the first side's, so
    // closing does not wait for a turn of its own side.
    EXPECT_EQ(lone->GetElapsedTurns(), 4u);
    EXPECT_TRUE(lone->HasDied());
    // The warp is destroyed here although TurnProgress answered false. Code that ran this step
    // only after a true answer would leave the closed warp on its square.
    EXPECT_TRUE(Registry()->DestroyTurnProgressGimmick());
    EXPECT_TRUE(a.HasEmptyGimmick());
}

TEST_F(GimmickLifetime, KindsCarryTheirOwnOccasionsAndAttributes) {
    const data::DamageFloor floor(Master(400000, GimmickDamageFloor), nullptr, kFirst);
    EXPECT_TRUE(floor.HasMatchExecuteIdentifier(E_Execute_Identifier::BeforePut));
    EXPECT_TRUE(floor.HasMatchExecuteIdentifier(E_Execute_Identifier::WhileFlip));
    EXPECT_FALSE(floor.HasMatchExecuteIdentifier(E_Execute_Identifier::BeforeFlip));
    EXPECT_FALSE(floor.HasAttributePutDestroy());
    EXPECT_EQ(floor.GetElement(), 1u);

    GimmickSource plain(Master(7, GimmickPoison), nullptr, kSecond);
    EXPECT_EQ(plain.GetMasterId(), 7u);
    EXPECT_TRUE(plain.HasAttributePutDestroy());
    EXPECT_EQ(plain.GetSide(), kSecond);
    // Set replaces whatever list the gimmick had, while Add appends to it, so exactly these two
    // remain, in the order of the calls.
    plain.SetExecuteIdentifier(E_Execute_Identifier::AfterPut);
    plain.AddExecuteIdentifier(E_Execute_Identifier::BeforeFlip);
    EXPECT_EQ(plain.GetExecuteIdentifierList(),
              (std::vector<E_Execute_Identifier>{E_Execute_Identifier::AfterPut, E_Execute_Identifier::BeforeFlip}));
    EXPECT_FALSE(plain.HasMatchExecuteIdentifier(E_Execute_Identifier::BeforePut));
}

TEST_F(GimmickLifetime, AGimmickIsMadeOfTheClassItsMastersTypeStandsFor) {
    // The type doubles as the master's id. Each kind thus gets a free id in the registry, and the
    // id can be checked against the type at the end.
    const auto madeAs = [](uint32_t type) { return GimmickSource::Create(Master(type, type), nullptr, kSecond); };
    // The temporary pointer lives to the end of the full expression, so the cast looks at a living
    // object.
    EXPECT_NE(dynamic_cast<data::HitPointRecovery*>(madeAs(GimmickHitPointRecovery).get()), nullptr);
    EXPECT_NE(dynamic_cast<data::SkillPointRecovery*>(madeAs(GimmickSkillPointRecovery).get()), nullptr);
    EXPECT_NE(dynamic_cast<data::Obstacle*>(madeAs(GimmickObstacle).get()), nullptr);
    EXPECT_NE(dynamic_cast<data::Treasure*>(madeAs(GimmickTreasure).get()), nullptr);
    EXPECT_NE(dynamic_cast<data::Warp*>(madeAs(GimmickWarp).get()), nullptr);
    EXPECT_NE(dynamic_cast<data::DamageFloor*>(madeAs(GimmickDamageFloor).get()), nullptr);
    EXPECT_NE(dynamic_cast<data::TechnicPointRecovery*>(madeAs(GimmickTechnicPointRecovery).get()), nullptr);
    const std::unique_ptr<GimmickSource> bomb = madeAs(GimmickBomb);
    // A dynamic_cast to the base class would also succeed for a derived object. Comparing typeid
    // proves that the bomb is the plain class and no subclass.
    EXPECT_EQ(typeid(*bomb), typeid(GimmickSource));
    EXPECT_EQ(bomb->GetSide(), kSecond);
    EXPECT_EQ(bomb->GetMasterId(), static_cast<uint32_t>(GimmickBomb));
}

class GimmickSave : public GimmickFixture {
protected:
    static msgpack::object_handle Packed(const GimmickSource& gimmick) {
        msgpack::sbuffer buffer;
        msgpack::pack(buffer, gimmick);
        // The returned handle owns the memory of the unpacked objects, so it may outlive the local
        // buffer.
        return msgpack::unpack(buffer.data(), buffer.size());
    }
};

TEST_F(GimmickSave, TheSavedFormRoundTripsEveryField) {
    GimmickSource saved(Master(21, GimmickBind), nullptr, kSecond);
    saved.SetContinuousTurn(4);
    // The turn is one of the gimmick's own side, so the elapsed count becomes 1 and differs from
    // the 0 of a new gimmick. A count missing from the saved form would therefore be noticed.
    saved.TurnProgress(kSecond);
    // A null owner is accepted here; the call serves to record the layer, which is read back
    // below.
    saved.AttachOwner(nullptr, E_Gimmick_Layer::Upper);
    saved.SetAttachPoint({3, 7});
    saved.SetAttachType(E_Gimmick_Attach_Type::BySkill);
    saved.SetAttributePutDestory(false);
    const msgpack::object_handle packed = Packed(saved);
    ASSERT_EQ(packed.get().type, msgpack::type::ARRAY);
    // One element for each of the eight values compared after loading.
    ASSERT_EQ(packed.get().via.array.size, 8u);

    // It starts on the first side, so the second side found below must have come from the saved
    // form.
    GimmickSource loaded(nullptr, nullptr, kFirst);
    packed.get().convert(loaded);
    EXPECT_EQ(loaded.GetMasterId(), 21u);
    EXPECT_EQ(loaded.GetElapsedTurns(), 1u);
    EXPECT_EQ(loaded.GetAttachLayer(), E_Gimmick_Layer::Upper);
    EXPECT_EQ(loaded.GetContinuousTurn(), 4);
    EXPECT_EQ(loaded.GetAttachPoint(), GimmickSource::Point(3, 7));
    EXPECT_EQ(loaded.GetAttachType(), E_Gimmick_Attach_Type::BySkill);
    EXPECT_FALSE(loaded.HasAttributePutDestroy());
    EXPECT_EQ(loaded.GetSide(), kSecond);
}

TEST_F(GimmickSave, AShortArrayRestoresItsLeadingFieldsAndAnythingElseIsRefused) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    // Three of the eight elements: the master id 300000, 2 elapsed turns, and layer 1, which reads
    // back as Upper.
    packer.pack_array(3);
    packer.pack_uint32(300000);
    packer.pack_uint32(2);
    packer.pack_int32(1);
    const msgpack::object_handle shortForm = msgpack::unpack(buffer.data(), buffer.size());
    GimmickSource loaded(nullptr, nullptr, kSecond);
    shortForm.get().convert(loaded);
    // No master with this id was registered in this test, so the id is kept from the saved form
    // and is not looked up through a master.
    EXPECT_EQ(loaded.GetMasterId(), 300000u);
    EXPECT_EQ(loaded.GetElapsedTurns(), 2u);
    EXPECT_EQ(loaded.GetAttachLayer(), E_Gimmick_Layer::Upper);
    // From here on the checks concern fields beyond the end of the array. They keep what the
    // constructor gave them, including the second side that was passed to it.
    EXPECT_EQ(loaded.GetContinuousTurn(), GimmickSource::kPermanent);
    EXPECT_TRUE(loaded.GetAttachPoint().HasEmpty());
    EXPECT_EQ(loaded.GetAttachType(), E_Gimmick_Attach_Type::Placed);
    EXPECT_TRUE(loaded.HasAttributePutDestroy());
    EXPECT_EQ(loaded.GetSide(), kSecond);

    msgpack::sbuffer number;
    msgpack::pack(number, 5);
    const msgpack::object_handle notAnArray = msgpack::unpack(number.data(), number.size());
    // A packed integer is not an array, so the conversion throws.
    EXPECT_THROW(notAnArray.get().convert(loaded), msgpack::type_error);
}

} // namespace
} // namespace reversi::battle::gimmick::testing
