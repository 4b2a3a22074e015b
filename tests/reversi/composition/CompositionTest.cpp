/*
 * Checks the arithmetic of fusing material units into a base unit: experience gained, price
 * charged and plus values carried over. The fixture builds units that differ in element, level and
 * plus values but point to one master, so the expected numbers depend on just those arguments and
 * the master's figures.
 */
#include <gtest/gtest.h>

#include "reversi/composition/Composition.h"

namespace {

using reversi::composition::Composition;
using reversi::material::Material;
using reversi::player::data::unit::UserUnit;

class Fusion : public ::testing::Test {
protected:
    void SetUp() override {
        master_.setEnhancementExp(120);
        master_.setPlusHpMax(10);
        master_.setPlusAttackMax(10);
        master_.setPlusDefenseMax(3);
        master_.setPlusRecoveryMax(10);
    }
    UserUnit unit(unsigned element, unsigned level, unsigned plus = 0) const {
        UserUnit u;
        u.setMasterUnit(&master_);
        u.setElement(element);
        u.setLevel(level);
        u.setPlusHp(plus);
        u.setPlusAttack(plus);
        u.setPlusDefense(plus);
        u.setPlusRecovery(plus);
        return u;
    }
    reversi::unit::MasterUnitMain master_;
};

TEST_F(Fusion, MaterialsOfTheBasesElementGiveHalfAgainTheExperience) {
    const UserUnit base = unit(1, 12);
    const Material same(Material::E_Type::Unit, unit(1, 3));
    const Material other(Material::E_Type::Unit, unit(2, 3));
    // The master's 120 times material level 3 is 360. A shared element raises it to 540, and the
    // mixed list sums 540 + 360 + 540 = 1440.
    EXPECT_EQ(same.CalcCompositionMaterialExp(base), 540);
    EXPECT_EQ(other.CalcCompositionMaterialExp(base), 360);
    EXPECT_EQ(Material().CalcCompositionMaterialExp(base), 0) << "not a unit";
    EXPECT_EQ(Composition::GetGainExpInComposition(base, {same, other, same}), 1440);
    EXPECT_EQ(Composition::GetCompositionPrice(base, {same, other, same}), 3600u);
}

TEST_F(Fusion, PlusValuesAddUpToTheMastersCaps) {
    const UserUnit base = unit(1, 12, 1);
    const Material material(Material::E_Type::Unit, unit(1, 3, 2));
    EXPECT_EQ(Composition::CalcPlusStatus(base, {material}), (Composition::PlusStatus{3, 3, 3, 3}));
    // 1 + 3 * 2 = 7, but defense stops at its cap of 3.
    EXPECT_EQ(Composition::CalcPlusStatus(base, {material, material, material}), (Composition::PlusStatus{7, 7, 3, 7}));
}

} // namespace
