/*
 * Checks that the reward caches turn a group's index row into the reward rows it names. The
 * fixture stores master rows, the test puts the index row into GameDataManager, and the teardown
 * destroys both caches and the data manager, so a later test starts without their rows.
 */
#include <gtest/gtest.h>

#include "lib/orm/GameDataManager.h"
#include "reversi/DataFixture.h"
#include "reversi/reward/data/RewardIndexSingleton.h"
#include "reversi/reward/data/RewardSingleton.h"

namespace {

using namespace reversi::reward::data;
using lib::orm::GameDataManager;

class RewardCaches : public reversi_test::DataFixture {
protected:
    void TearDown() override {
        RewardIndexSingleton::Destroy();
        RewardSingleton::Destroy();
        GameDataManager::resetInstance();
        DataFixture::TearDown();
    }
    void storeReward(unsigned id, unsigned type, unsigned count) const {
        lib::orm::MRewardMain row;
        row.setMRewardMainId(id);
        row.setRewardGroupId(5);
        row.setObjectType(type);
        row.setObjectNum(count);
        storeMaster(row, id);
    }
};

TEST_F(RewardCaches, AGroupListsItsRewardsFromTheLastIndex) {
    EXPECT_TRUE(RewardSingleton::GetInstance()->GetRewardMainGroup(5).empty());
    storeReward(11, 2, 500);
    storeReward(12, 7, 1);
    auto row = std::make_unique<lib::orm::VRewardMainIndex>();
    row->setRewardGroupId(5);
    // The result keeps the order and length of this list: 12 gives type 7, 13 has no stored row
    // and leaves a null in its place, and 11 gives the count 500. A caller must check each entry
    // for null.
    row->setMRewardMainIdList({12, 13, 11});
    GameDataManager::Rows table;
    table.push_back(std::move(row));
    GameDataManager::GetInstance()->SetTempOrmData("v_reward_main_index", std::move(table));

    const auto group = RewardSingleton::GetInstance()->GetRewardMainGroup(5);
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0]->getObjectType(), 7u);
    EXPECT_EQ(group[1], nullptr);
    EXPECT_EQ(group[2]->getObjectNum(), 500u);
    EXPECT_TRUE(RewardIndexSingleton::GetInstance()->GetRewardMainIndex(6).empty());
}

} // namespace
