/*
 * Checks how StageFinish turns the tables of a finished stage into results and unit rewards. The
 * tests put rows straight into the GameDataManager singleton, where an answer's tables would be,
 * and then let InitWithGameDataManager read them. The reward test skips the manager and fills the
 * list itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "lib/orm/GameDataManager.h"
#include "reversi/quest/data/stage/http/StageFinish.h"

namespace {

using namespace lib::orm;
using reversi::quest::data::stage::http::StageFinish;

// Copies the records into rows that the manager then owns, stored under the table name of their
// type.
template <class Record>
void setTable(std::vector<Record> records) {
    GameDataManager::Rows rows;
    for (Record& record : records) rows.push_back(std::make_unique<Record>(record));
    GameDataManager::GetInstance()->SetTempOrmData(std::string(Record::TABLE_NAME), std::move(rows));
}

class StageFinishAnswer : public ::testing::Test {
protected:
    // The tables live in a singleton, so it is reset on both sides of a test to keep rows from
    // leaking either way.
    void SetUp() override { GameDataManager::resetInstance(); }
    void TearDown() override { GameDataManager::resetInstance(); }

    static void answer(unsigned stageId, bool multi, std::size_t assistors) {
        VPlayerResult result;
        result.setIsMulti(multi);
        result.setBeforeLevel(3);
        result.setAfterLevel(4);
        setTable(std::vector{result});
        VPlayerStage stage;
        stage.setMStageMainId(stageId);
        setTable(std::vector{stage});
        setTable(std::vector{VPlayerArea{}});
        // The parentheses matter: they make that many default records, and 0 gives an empty table.
        setTable(std::vector<VAssistorMain>(assistors));
    }
};

TEST_F(StageFinishAnswer, ASoloResultNeedsAnAssistorOutsideTheTutorial) {
    struct Case {
        unsigned stage;
        bool multi;
        std::size_t assistors;
        bool accepted;
        std::size_t kept;
    };
    // The tutorial stage is accepted without an assistor, and drops the one it is sent in the last
    // case.
    const Case cases[] = {
        {1001, false, 0, false, 0},
        {1001, false, 2, true, 2},
        {1001, true, 0, true, 0},
        {StageFinish::TUTORIAL_STAGE_ID, false, 0, true, 0},
        {StageFinish::TUTORIAL_STAGE_ID, false, 1, true, 0},
    };
    for (const Case& c : cases) {
        answer(c.stage, c.multi, c.assistors);
        StageFinish finish;
        EXPECT_EQ(finish.InitWithGameDataManager(), c.accepted) << c.stage << " multi " << c.multi;
        EXPECT_EQ(finish.vAssistorMainList.size(), c.kept) << c.stage;
        if (c.accepted) {
            EXPECT_TRUE(finish.HasLevelUp());
        }
    }
    answer(1001, true, 0);
    // Empties one table and leaves the others valid, so the refusal can come from the area alone.
    GameDataManager::GetInstance()->SetTempOrmData("v_player_area", {});
    EXPECT_FALSE(StageFinish{}.InitWithGameDataManager()) << "exactly one player area";
}

TEST_F(StageFinishAnswer, UnitRewardsExpandIntoCopiesOnlyTheFirstNew) {
    StageFinish finish;
    auto reward = [](unsigned objectType, unsigned rewardType, unsigned duplicates, unsigned objects) {
        VStageReward row;
        row.setObjectType(objectType);
        row.setRewardType(rewardType);
        row.setDuplicateNum(duplicates);
        row.setObjectNum(objects);
        row.setIsNew(true);
        return row;
    };
    // The first row gives 2 times 3, so 6 units; the second is left out for its reward type 3, the
    // third for its object type 2, and the last adds one: 7 in all.
    finish.vStageRewardList = {reward(1, 1, 2, 3), reward(1, 3, 1, 1), reward(2, 1, 1, 1), reward(1, 6, 1, 1)};
    const auto units = finish.GetNormalRewardUnitList();
    ASSERT_EQ(units.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(units[i].isNew(), i == 0) << i;
    EXPECT_EQ(units[6].getRewardType(), 6u);
    EXPECT_TRUE(units[6].isNew());
}

} // namespace
