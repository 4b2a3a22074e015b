/*
 * Builds battle units from master rows and from a borrowed assistor, then checks the values,
 * ability effects and timing-beat rate they end up with. The tests store their rows first, because
 * a unit looks up its master data while loading. The shared owner supplies the state that ability
 * effects record, and TearDown drops the cached singletons so that one test's rows don't reach the
 * next.
 */
#include "reversi/battle/player/Unit.h"

#include "lib/orm/MConstMain.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/battle/player/Object.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/quest/data/assistor/local/Assistor.h"
#include "reversi/unit/MasterRecords.h"

namespace reversi::battle::player {
namespace {

using effect::data::EffectSource;

// The assignment goes through the MUnitMain base, so the row's columns are copied and whatever
// MasterUnitMain adds keeps its default.
unit::MasterUnitMain Master(const lib::orm::MUnitMain& row) {
    unit::MasterUnitMain master;
    static_cast<lib::orm::MUnitMain&>(master) = row;
    return master;
}

class UnitSetUp : public reversi_test::UnitFixture {
protected:
    void TearDown() override {
        effect::data::master::ControllerSingleton::GetInstance()->Clear();
        constant::ConstantSingleton::Destroy();
        UnitFixture::TearDown();
    }
    // Only the skill id is set here, not the masterSkill pointer, so a test that needs skill
    // points has to fill that in itself.
    static quest::data::assistor::local::Assistor MakeAssistor(uint32_t master) {
        quest::data::assistor::local::Assistor assistor;
        assistor.vAssistorMain.setMUnitMainId(master);
        assistor.vAssistorMain.setLevel(30);
        assistor.vAssistorMain.setAttack(300);
        assistor.vAssistorMain.setSkillLevel(3);
        assistor.vAssistorMain.setMUnitSkillId(7);
        assistor.vAssistorMain.setMUnitAbilityId1(21);
        return assistor;
    }
    void StoreConstant(constant::E_ConstId id, int32_t value) const {
        lib::orm::MConstMain row;
        // The id inside the row and the number it is stored under must be the same constant id.
        row.setMConstMainId(static_cast<uint32_t>(id));
        row.setConstIntValue(value);
        storeMaster(row, static_cast<unsigned>(id));
    }
    Object owner{Object::E_Player_Id::Man};
};

TEST_F(UnitSetUp, TheAssistorNeedsItsMasterUnitAndBringsItsSkillAndAbilities) {
    storeEffect(31);
    storeAbility(21, 31);
    storeSkill(7, 5);
    Unit missing(&owner, 4);
    EXPECT_FALSE(missing.SetDataFromAssistor(MakeAssistor(404))) << "no master unit 404";

    storeUnit(12, {.race = 2});
    quest::data::assistor::local::Assistor assistor = MakeAssistor(12);
    // Skill 7 was stored with five points, and the assistor's skill level 3 takes off 3 - 1 = 2,
    // which gives the 3 expected below.
    assistor.masterSkill = unit::SkillSingleton::GetInstance()->GetSkillById(7);
    Unit unit(&owner, 4);
    ASSERT_TRUE(unit.SetDataFromAssistor(assistor));
    EXPECT_EQ(unit.GetName(), "unit 12");
    EXPECT_EQ(unit.GetBasicAttack(), 300);
    EXPECT_EQ(unit.GetLevel(), 30u);
    EXPECT_EQ(unit.GetSkillPoint(), 3u) << "five points less two levels above the first";
    EXPECT_EQ(unit.GetSkillCounter(), 3u);
    EXPECT_EQ(unit.GetUnitPermission(), Unit::E_UnitPermission::Borrowed);
    EXPECT_FALSE(unit.GetRaceName().empty());
    ASSERT_NE(unit.GetMasterAbility(1), nullptr);
    EXPECT_EQ(unit.GetMasterAbility(2), nullptr);
    // Ability 21 leads to effect 31, so loading leaves exactly one source, tied to this unit and
    // stamped with the owner's current state.
    const effect::Manage::SourceList effects = unit.GetEffectManage()->GetAllList();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetTakeSkillType(), EffectSource::TakeAbility);
    EXPECT_EQ(effects[0]->GetPracticeUnit(), &unit);
    EXPECT_EQ(effects[0]->GetOccurrenceState(), owner.GetState());
    EXPECT_EQ(unit.GetAbilityEffectTypeList(), std::vector<uint32_t>{1});
}

TEST_F(UnitSetUp, AMissingAbilityStopsTheLoadAndKeepsTheEarlierOnes) {
    storeEffect(31);
    storeAbility(21, 31);
    lib::orm::MUnitMain row = unitRow(12);
    // Abilities load in slot order and stop at the first unknown id. Slot 1 keeps its ability and
    // effect, while slot 3 stays empty although its id 21 exists.
    row.setMUnitAbilityId1(21);
    row.setMUnitAbilityId2(22); // not in the master data
    row.setMUnitAbilityId3(21);
    Unit unit(&owner, 1);
    EXPECT_FALSE(unit.SetDataFromMasterUnit(Master(row)));
    EXPECT_NE(unit.GetMasterAbility(1), nullptr);
    EXPECT_EQ(unit.GetMasterAbility(3), nullptr);
    EXPECT_EQ(unit.GetEffectManage()->GetAllList().size(), 1u);
    EXPECT_EQ(unit.GetLevel(), 1u);
    EXPECT_EQ(unit.GetImageKey(), "12");
    EXPECT_TRUE(unit.HasAbility());
}

TEST_F(UnitSetUp, TheTimingBeatEaseRateFollowsTheRarityBands) {
    // Thresholds are inclusive upper bounds: rarity up to 2 takes Rate1, up to 4 Rate2, up to 5
    // Rate3, and anything above takes Rate0. Rarity 3 therefore gives 2 and rarity 6 gives 9.
    StoreConstant(constant::E_ConstId::BeatEaseThreshold0, 2);
    StoreConstant(constant::E_ConstId::BeatEaseThreshold1, 4);
    StoreConstant(constant::E_ConstId::BeatEaseThreshold2, 5);
    StoreConstant(constant::E_ConstId::BeatEaseRate0, 9);
    StoreConstant(constant::E_ConstId::BeatEaseRate1, 1);
    StoreConstant(constant::E_ConstId::BeatEaseRate2, 2);
    StoreConstant(constant::E_ConstId::BeatEaseRate3, 3);
    for (const auto& [rarity, rate] : std::vector<std::pair<uint32_t, float>>{{1, 1}, {2, 1}, {3, 2}, {5, 3}, {6, 9}}) {
        lib::orm::MUnitMain row = unitRow(12, {.rarity = rarity});
        Unit unit(Master(row), &owner, 1);
        EXPECT_EQ(unit.GetTimingBeatScaleEaseRate(), rate) << rarity;
        EXPECT_EQ(unit.LotOccuranceTimingBeat(), 0u);
    }
}

} // namespace
} // namespace reversi::battle::player
