/*
 * Checks the growth arithmetic of UserUnit with literal numbers: experience to level and back, the
 * way to the next level, status, skill points and price. Most checks call static functions that
 * take all their inputs as arguments. The cases that need a unit or a master build them on the
 * spot, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "reversi/player/data/unit/UserUnit.h"

namespace {

using reversi::player::data::unit::UserUnit;

TEST(UnitGrowth, LevelsFollowTheCubeOfExperience) {
    struct Case {
        long long exp;
        unsigned factor, level;
    };
    // 136687 at factor 150 has the cube root 44.99995, which six digits write as 45.
    const Case cases[] = {{1000, 100, 10},   {999, 100, 9}, {0, 100, 1}, {136687, 150, 45},
                          {136686, 150, 44}, {12, 150, 2},  {11, 150, 1}};
    for (const Case& c : cases) EXPECT_EQ(UserUnit::CalcLevelFromExp(c.exp, c.factor), c.level) << c.exp;
    EXPECT_EQ(UserUnit::CalcExpFromLevel(10, 100), 1000u);
    EXPECT_EQ(UserUnit::CalcExpFromLevel(2, 150), 12u);
    // 45 cubed times 1.5 is 136687.5, rounded up here. The table above reaches level 45 one point
    // earlier, at 136687, so the two directions are not exact inverses.
    EXPECT_EQ(UserUnit::CalcExpFromLevel(45, 150), 136688u);

    lib::orm::MUnitMain master;
    master.setLevelMax(10);
    master.setLevelFactor(100);
    // Level and experience are capped together: 5000 would give level 17, so the pair becomes
    // level 10 and its 1000 points.
    EXPECT_EQ(UserUnit::CalcLevel(5000, master), (std::pair<unsigned, long long>{10, 1000}));
    EXPECT_EQ(UserUnit::CalcLevel(343, master), (std::pair<unsigned, long long>{7, 343}));
}

TEST(UnitGrowth, TheNextLevelIsNothingAtTheTop) {
    EXPECT_EQ(UserUnit::GetExpToNextLevel(10, 10, 1000, 100), 0);
    EXPECT_FLOAT_EQ(UserUnit::GetExpRateToNextLevel(10, 10, 1000, 100), 1.0f);
    EXPECT_EQ(UserUnit::GetExpToNextLevel(9, 10, 800, 100), 200);
    // Level 9 starts at 729 and level 10 at 1000, a span of 271.
    EXPECT_FLOAT_EQ(UserUnit::GetExpRateToNextLevel(9, 10, 729 + 135, 100), 135.0f / 271.0f);
    EXPECT_FLOAT_EQ(UserUnit::GetExpRateToNextLevel(1, 10, 4, 100), 0.5f) << "level 1 counts from no experience";
}

TEST(UnitGrowth, StatusGrowsFromBaseToTop) {
    EXPECT_EQ(UserUnit::CalcStatus(1, 50, 1000, 100, 500), 100u);
    EXPECT_EQ(UserUnit::CalcStatus(50, 50, 1000, 100, 500), 500u);
    EXPECT_EQ(UserUnit::CalcStatus(25, 50, 1000, 100, 500), 296u); // 100 + 400 * 24/49 = 295.9
    // A top level of 1 leaves no span to divide by, so the base comes back.
    EXPECT_EQ(UserUnit::CalcStatus(3, 1, 1000, 100, 500), 100u);
    EXPECT_EQ(UserUnit::CalcStatus(2, 3, 2000, 100, 500), 200u); // 100 + 400 * 0.25
}

TEST(UnitGrowth, ASkillNeedsAtLeastOnePoint) {
    EXPECT_EQ(UserUnit::CalcSkillPoint(1, 5), 5u);
    EXPECT_EQ(UserUnit::CalcSkillPoint(3, 5), 3u);
    EXPECT_EQ(UserUnit::CalcSkillPoint(6, 5), 1u);
    EXPECT_EQ(UserUnit::CalcSkillPoint(7, 5), 1u) << "never wraps round";
    UserUnit unit;
    EXPECT_EQ(unit.GetSkillPoint(), 0u) << "no skill";
}

TEST(UnitGrowth, ThePriceGrowsWithTheLevelAndMaterialsAreKnownByRace) {
    reversi::unit::MasterUnitMain master;
    master.setPrice(150);
    UserUnit unit;
    unit.setMasterUnit(&master);
    unit.setLevel(1);
    EXPECT_EQ(unit.getPrice(), 150u);
    unit.setLevel(4);
    EXPECT_EQ(unit.getPrice(), 600u);
    unit.setRace(1001);
    EXPECT_TRUE(unit.IsEvolutionMaterialUnit());
    EXPECT_FALSE(unit.IsCompositionMaterialUnit());
    EXPECT_FALSE(unit.IsSellMaterialUnit());
}

} // namespace
