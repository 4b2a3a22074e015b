/*
 * Turns a partner row into a unit with its master and skill attached, and sorts partner rows for a
 * list. The master and skill rows are stored first, since the unit is joined to them when it is
 * extracted.
 */
#include <gtest/gtest.h>

#include "reversi/player/data/partner/PartnerSingleton.h"
#include "reversi/unit/MasterRecords.h"

namespace {

using reversi::player::data::partner::PartnerSingleton;

class Partners : public reversi_test::UnitFixture {
protected:
    void TearDown() override {
        PartnerSingleton::Destroy();
        UnitFixture::TearDown();
    }
    static lib::orm::VPlayerPartner partner(unsigned master, unsigned rarity) {
        lib::orm::VPlayerPartner row;
        row.setPartnerTPlayerMainId(900 + master);
        row.setMUnitMainId(master);
        row.setRarity(rarity);
        row.setLevel(20);
        row.setAttack(321);
        return row;
    }
};

TEST_F(Partners, APartnersUnitCarriesItsMasterAndSkill) {
    storeUnit(12);
    storeSkill(30, 6);
    lib::orm::VPlayerPartner row = partner(12, 4);
    row.setMUnitSkillId(30);
    row.setSkillLevel(2);
    // A leader skill without a stored row leaves only that pointer null.
    row.setMUnitLeaderskillId(41); // missing: none, the unit stays
    const auto unit = PartnerSingleton::GetInstance()->ExtractUserUnitFromPartner(&row);
    // The unit has no row id of its own, and its owner is the partner: 900 + 12 = 912.
    EXPECT_EQ(unit->getTPlayerUnitId(), 0u);
    EXPECT_EQ(unit->getTPlayerMainId(), 912);
    EXPECT_EQ(unit->getAttack(), 321u);
    ASSERT_NE(unit->getMasterUnit(), nullptr);
    // The skill starts at 6 points and level 2 takes one off, which gives 5.
    EXPECT_EQ(unit->GetSkillPoint(), 5u);
    EXPECT_EQ(unit->getMasterLeaderSkill(), nullptr);
}

TEST_F(Partners, TheListSortsByRarityThenTheLowerMasterId) {
    const auto a = partner(12, 3);
    const auto b = partner(5, 3);
    const auto c = partner(9, 5);
    const auto sorted = PartnerSingleton::GetInstance()->GetSortedPartnerList({&a, &b, &c});
    EXPECT_EQ(sorted, (std::vector<const lib::orm::VPlayerPartner*>{&c, &b, &a}));
    // Both have rarity 3, so master 5 comes before master 12, and the reversed call is false.
    EXPECT_TRUE(PartnerSingleton::SortUserUnitRarityOrderByAsc(&b, &a));
    EXPECT_FALSE(PartnerSingleton::SortUserUnitRarityOrderByAsc(&a, &b));
}

} // namespace
