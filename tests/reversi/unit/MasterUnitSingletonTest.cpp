/*
 * Covers the unit master data from stored record to displayed unit: element match-ups, joining
 * units with abilities and skills, fallback images, race names, sorting, and conversion into a
 * view unit. The fixture tests first store small records and then ask the singletons, which read
 * them on demand. Several of them ask before a record is there and again afterwards, because a
 * failed lookup must not be remembered. The element and sorting tests use static functions and
 * need no stored data.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "reversi/unit/MasterRecords.h"
#include "reversi/unit/ViewUnitConverterSingleton.h"

namespace {

using namespace reversi::unit;
using reversi_test::UnitStats;

class MasterUnits : public reversi_test::UnitFixture {
protected:
    static MasterUnitSingleton& units() { return *MasterUnitSingleton::GetInstance(); }
};

TEST(ElementAdvantage, FollowsTheCircleAndTheLightDarkPair) {
    struct Case {
        unsigned attacking, defending;
        float magnification;
    };
    // The circle runs 1 over 3, 3 over 2 and 2 over 1, with 1.5 for the stronger side and 0.7 for
    // the weaker. 4 and 5 are strong against each other in both directions, so neither ever gets
    // 0.7. Equal elements, pairs across the two groups and the out-of-range values 0 and 6 give
    // 1.0.
    const Case cases[] = {
        {1, 3, 1.5f}, {3, 1, 0.7f}, {2, 1, 1.5f}, {1, 2, 0.7f}, {3, 2, 1.5f}, {2, 3, 0.7f}, {4, 5, 1.5f},
        {5, 4, 1.5f}, {4, 4, 1.0f}, {1, 4, 1.0f}, {1, 1, 1.0f}, {0, 3, 1.0f}, {3, 6, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MasterUnitSingleton::GetUnitDeadLockMagnification(c.attacking, c.defending), c.magnification)
            << c.attacking << " against " << c.defending;
    }
    EXPECT_EQ(MasterUnitSingleton::GetUnitDeadLock(1, 3), MasterUnitSingleton::E_DeadLock::Strong);
    EXPECT_EQ(MasterUnitSingleton::GetUnitDeadLock(3, 1), MasterUnitSingleton::E_DeadLock::Weak);
    EXPECT_EQ(MasterUnitSingleton::GetUnitElementImageByElementType(3), "ui/SYS_UI/common/element_icon_tree.png");
    EXPECT_EQ(MasterUnitSingleton::GetUnitElementIconImageByElementType(5), "ui/SYS_UI/2015/icon_element_dark.png");
    // An element beyond the known ones gives an empty path and not a default icon.
    EXPECT_EQ(MasterUnitSingleton::GetUnitElementIconImageByElementType(6), "");
}

TEST_F(MasterUnits, AUnitIsJoinedWithTheAbilitiesWhoseEffectsLoad) {
    storeEffect(801);
    storeAbility(61, 801);
    storeAbility(62, 802); // its effect is missing
    lib::orm::MUnitMain row = unitRow(12, {.race = 7});
    // The abilities are set on the row before it is stored; a change made afterwards would not
    // reach the file.
    row.setMUnitAbilityId1(61);
    row.setMUnitAbilityId2(62);
    storeMaster(row, 12);

    const MasterUnitMain* unit = units().GetMasterUnit(12);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetRaceName(), "ドラゴン");
    ASSERT_NE(unit->GetMasterAbility(1), nullptr);
    EXPECT_EQ(unit->GetMasterAbility(1)->GetAbilityIconImagePath(), "ui/SYS_UI/2015/ability_icon_61.png");
    // A missing effect drops the ability that uses it, not the unit: slot 2 is null while slot 1
    // and the unit itself stay usable.
    EXPECT_EQ(unit->GetMasterAbility(2), nullptr);
    // An ability that could not be loaded lists no effects, not even the id 802 written in its
    // record.
    EXPECT_TRUE(MasterAbilitySingleton::GetInstance()->GetEffectIdList(62).empty());
    EXPECT_EQ(MasterAbilitySingleton::GetInstance()->GetEffectIdList(61), std::vector<unsigned>{801});

    // Once the effect arrives the ability is read again.
    storeEffect(802);
    EXPECT_NE(MasterAbilitySingleton::GetInstance()->Get(62), nullptr);
}

TEST_F(MasterUnits, AMissingUnitIsNoneUntilItsFileArrives) {
    EXPECT_FALSE(units().IsExistMasterUnit(12));
    EXPECT_EQ(units().GetMasterUnit(12), nullptr);
    // A missing unit borrows the picture of unit 994, so the caller still has something to draw.
    EXPECT_EQ(units().GetUnitImageByMUnitMainId(12, "element"), "unit/994/piece_element.png");
    storeUnit(12);
    // The same call now gives the unit's own picture, which shows that the earlier miss was not
    // cached.
    EXPECT_EQ(units().GetUnitImageByMUnitMainId(12, "element"), "unit/12/piece_element.png");
    // An unknown kind of picture gives an empty path even though the unit exists.
    EXPECT_EQ(units().GetUnitImageByMUnitMainId(12, "player"), "");

    // A damaged file is refused and not kept.
    storeUnit(13);
    // Three bytes are too few for a record, so reading must fail and not give a partly filled
    // unit.
    std::filesystem::resize_file(std::filesystem::path(writable()) / "master_data/m_unit_main/13.dat", 3);
    EXPECT_EQ(units().GetMasterUnit(13), nullptr);
}

TEST_F(MasterUnits, RaceNamesNameMaterialsToo) {
    // Materials have their own range from 1000 up. Ids without a name, such as 0 and 8, give an
    // empty string.
    const std::pair<unsigned, const char*> races[] = {
        {1, "人間"},        {2, "亜人"},        {3, "機械"},        {4, "植物"}, {5, "神"}, {6, "悪魔"},
        {1000, "合成素材"}, {1001, "進化素材"}, {1002, "売却素材"}, {8, ""},     {0, ""}};
    for (const auto& [race, name] : races) {
        MasterUnitMain unit;
        unit.setRace(race);
        EXPECT_EQ(unit.GetRaceName(), name) << race;
    }
}

TEST(MasterUnitSort, EqualKeysKeepTheLowerIdFirstInBothDirections) {
    auto unit = [](unsigned id, unsigned attack, unsigned rarity) {
        MasterUnitMain u;
        u.setMUnitMainId(id);
        u.setAttack(attack);
        u.setRarity(rarity);
        return u;
    };
    // Units 3 and 9 tie on attack, units 3 and 1 on rarity, and the input is in no sorted order,
    // so both the tie rule and an untouched list can be recognised.
    const std::vector<MasterUnitMain> list = {unit(5, 200, 1), unit(3, 100, 2), unit(9, 100, 3), unit(1, 300, 2)};
    auto ids = [](const std::vector<MasterUnitMain>& units) {
        std::vector<unsigned> out;
        for (const auto& u : units) out.push_back(u.getMUnitMainId());
        return out;
    };
    using T = MasterUnitSingleton::E_Sort_Type;
    EXPECT_EQ(ids(MasterUnitSingleton::GetSortedMasterUnitList(T::AttackAsc, list)),
              (std::vector<unsigned>{3, 9, 5, 1}));
    // Not the ascending result reversed: units 3 and 9 both have 100 attack and keep 3 before 9,
    // where a plain reversal would end in 9, 3.
    EXPECT_EQ(ids(MasterUnitSingleton::GetSortedMasterUnitList(T::AttackDesc, list)),
              (std::vector<unsigned>{1, 5, 3, 9}));
    EXPECT_EQ(ids(MasterUnitSingleton::GetSortedMasterUnitList(T::RarityDesc, list)),
              (std::vector<unsigned>{9, 1, 3, 5}));
    // For a value outside the handled sort types the list comes back in its input order.
    EXPECT_EQ(ids(MasterUnitSingleton::GetSortedMasterUnitList(static_cast<T>(7), list)),
              (std::vector<unsigned>{5, 3, 9, 1}));
    EXPECT_EQ(ids(MasterUnitSingleton::GetSortedMasterUnitList(static_cast<T>(19), list)),
              (std::vector<unsigned>{5, 3, 9, 1}));
}

TEST_F(MasterUnits, SkillsReadOnDemandAndReachTheirEffectsThroughTheBattleCache) {
    // Id 0 stands for no skill and gives null.
    EXPECT_EQ(SkillSingleton::GetInstance()->GetSkillById(0), nullptr);
    EXPECT_EQ(LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(0), nullptr);
    storeSkill(30, 4);
    storeSkill(31, 5, 801, 803);
    storeLeaderSkill(40);
    EXPECT_NE(LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(40), nullptr);

    const MasterSkill* plain = SkillSingleton::GetInstance()->GetSkillById(30);
    ASSERT_NE(plain, nullptr);
    // The list has its slots even for a skill without effects; the entries are null, so callers
    // must check each one.
    for (const auto* effect : plain->GetBattleUnitEffectList()) EXPECT_EQ(effect, nullptr);

    // Static storage lets the lambdas below use it without a capture, and keeps it valid for as
    // long as the source is installed.
    static lib::orm::MUnitBattleEffect effect801;
    effect801.setMUnitBattleEffectId(801);
    // The source knows effect 801 alone. Skill 31 also names 803, which can therefore not be
    // resolved.
    BattleEffectSource::Install(
        [](unsigned id) { return id == 801; },
        [](unsigned id) -> const lib::orm::MUnitBattleEffect* { return id == 801 ? &effect801 : nullptr; });
    const MasterSkill* skill = SkillSingleton::GetInstance()->GetSkillById(31);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->GetEffectId(1), 801u);
    EXPECT_EQ(skill->GetEffectSuccessRate(1), 500u);
    // A slot past the last one gives 0, the same as an unused slot.
    EXPECT_EQ(skill->GetEffectId(4), 0u);
    const auto effects = skill->GetBattleUnitEffectList();
    EXPECT_EQ(effects[0], &effect801);
    // The positions are kept: the empty second slot stays as null and the third does not move up.
    EXPECT_EQ(effects[1], nullptr);
    EXPECT_EQ(effects[2], nullptr) << "effect 803 cannot be loaded";
}

TEST_F(MasterUnits, AMasterUnitViewsAsAFreshUnit) {
    storeEffect(801);
    storeAbility(61, 801);
    storeSkill(30, 7);
    storeLeaderSkill(40);
    // Element and attack differ from the fixture's defaults, so the view's values must come from
    // this record.
    lib::orm::MUnitMain row = unitRow(12, {.element = 4, .attack = 120});
    row.setMUnitSkillId(30);
    row.setMUnitLeaderskillId(40);
    row.setMUnitAbilityId1(61);
    storeMaster(row, 12);
    storeUnit(13);

    const auto view = ViewUnitConverterSingleton::GetInstance()->ConvertFromMasterUnit(*units().GetMasterUnit(12));
    // No player owns this unit, hence the player unit id 0.
    EXPECT_EQ(view->getTPlayerUnitId(), 0u);
    // The view points at the cached master record itself and holds no copy, so the singleton has
    // to outlive the view.
    EXPECT_EQ(view->getMasterUnit(), units().GetMasterUnit(12));
    EXPECT_EQ(view->getElement(), 4u);
    EXPECT_EQ(view->getAttack(), 120u);
    EXPECT_EQ(view->getLevel(), 1u);
    EXPECT_EQ(view->getExp(), 0);
    EXPECT_EQ(view->getSkillLevel(), 1u);
    // A fresh unit's skill points are the skill's default, the 7 stored above.
    EXPECT_EQ(view->getSkillPoint(), 7u);
    ASSERT_NE(view->getMasterLeaderSkill(), nullptr);
    EXPECT_EQ(view->getMUnitAbilityId(1), 61u);
    EXPECT_EQ(view->getMUnitAbilityId(2), 0u);

    const auto skillless = ViewUnitConverterSingleton::GetInstance()->ConvertFromMasterUnit(*units().GetMasterUnit(13));
    EXPECT_EQ(skillless->getMasterSkill(), nullptr);
    // Without a skill the level is 0, not the 1 a fresh skill starts with.
    EXPECT_EQ(skillless->getSkillLevel(), 0u);
    EXPECT_EQ(skillless->getSkillPoint(), 0u);
}

} // namespace
