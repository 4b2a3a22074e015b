/*
 * Loads ranges of player levels from stored master rows and checks what remains when one row is
 * missing. Each test writes the rows it needs, and the level table is destroyed afterwards so that
 * no test inherits levels.
 */
#include <gtest/gtest.h>

#include "reversi/DataFixture.h"
#include "reversi/player/data/level/ControllerSingleton.h"

namespace {

using reversi::player::data::level::ControllerSingleton;

class PlayerLevels : public reversi_test::DataFixture {
protected:
    void TearDown() override {
        ControllerSingleton::Destroy();
        DataFixture::TearDown();
    }
    void storeLevel(unsigned id, long long exp) const {
        lib::orm::MPlayerLevel row;
        row.setMPlayerLevelId(id);
        row.setLevel(id);
        row.setExp(exp);
        storeMaster(row, id);
    }
};

TEST_F(PlayerLevels, LoadingStopsAtTheFirstMissingLevel) {
    storeLevel(5, 500);
    storeLevel(7, 700);
    // Level 6 has no row: 5 is kept, the load fails at 6 and 7 is never reached.
    EXPECT_FALSE(ControllerSingleton::GetInstance()->Load(5, 7));
    ASSERT_NE(ControllerSingleton::GetInstance()->Get(5), nullptr);
    EXPECT_EQ(ControllerSingleton::GetInstance()->Get(5)->getExp(), 500);
    EXPECT_EQ(ControllerSingleton::GetInstance()->Get(7), nullptr);

    // Once the gap is filled the same range loads, so an earlier failure doesn't block a retry.
    storeLevel(6, 600);
    EXPECT_TRUE(ControllerSingleton::GetInstance()->Load(5, 7));
    EXPECT_EQ(ControllerSingleton::GetInstance()->Get(7)->getExp(), 700);
    ControllerSingleton::Destroy();
    EXPECT_EQ(ControllerSingleton::GetInstance()->Get(5), nullptr) << "a new table starts empty";
}

} // namespace
