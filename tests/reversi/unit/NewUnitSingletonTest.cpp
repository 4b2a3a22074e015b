/*
 * Checks the set of units marked as new: what adding reports, how a server row can set or clear a
 * mark, and how marks are removed.
 */
#include <gtest/gtest.h>

#include "lib/orm/VPlayerUnit.h"
#include "reversi/unit/NewUnitSingleton.h"

namespace {

using reversi::unit::NewUnitSingleton;

class NewUnits : public ::testing::Test {
protected:
    // The marks live in a singleton and would otherwise carry over into the next test.
    void TearDown() override { NewUnitSingleton::Destroy(); }
    static NewUnitSingleton& marks() { return *NewUnitSingleton::GetInstance(); }
    static lib::orm::VPlayerUnit row(unsigned id, bool isNew) {
        lib::orm::VPlayerUnit unit;
        unit.setTPlayerUnitId(id);
        unit.setIsNew(isNew);
        return unit;
    }
};

TEST_F(NewUnits, MarksFollowTheServersRowsUntilLookedAt) {
    EXPECT_EQ(marks().Add(7), 1);
    EXPECT_EQ(marks().Add(7), 0);
    // Add returns how many marks are new: 7 is there already, so 8 and 9 make 2.
    EXPECT_EQ(marks().Add(std::vector<unsigned>{7, 8, 9}), 2);
    EXPECT_EQ(marks().Add(row(10, true)), 1);
    // A row that is not new adds nothing and also takes away the mark that 8 had.
    EXPECT_EQ(marks().Add(row(8, false)), 0);
    EXPECT_FALSE(marks().HasNewUnit(8));
    EXPECT_TRUE(marks().HasNewUnit(10));
    marks().Remove(std::vector<unsigned>{7, 10});
    EXPECT_FALSE(marks().HasNewUnit(7));
    EXPECT_TRUE(marks().HasNewUnit(9));
    // Without an argument all marks go; 9 was the last one left.
    marks().Remove();
    EXPECT_FALSE(marks().HasNewUnit(9));
}

} // namespace
