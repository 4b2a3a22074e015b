/*
 * Checks how a mission's remaining time is worked out and which row is picked as the beginner
 * mission. The wall clock is frozen and the arrival time of the list recorded against it, so time
 * passes only when a test advances it. The search tests put rows and the constant naming the
 * mission in place, then ask for the mission again after each change.
 */
#include <gtest/gtest.h>

#include "GameConstants.h"
#include "engine/core/WallClock.h"
#include "lib/extension/util/TimeRecorderSingleton.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MConstMain.h"
#include "lib/orm/VPlayerMission.h"
#include "reversi/DataFixture.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/player/data/mission/Mission.h"

namespace {

using lib::orm::GameDataManager;
using lib::orm::VPlayerMission;
using reversi::player::data::mission::Mission;

constexpr long long NOW = 1'500'000'000;
constexpr unsigned BEGINNER = 900;

class Missions : public reversi_test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The clock is frozen before the arrival time is recorded. In the other order the record
        // would hold the real time, and the remaining seconds would be wrong.
        engine::wallclock::freezeAt(NOW);
        lib::extension::util::TimeRecorderSingleton::GetInstance()->SetTime(MISSION_TIME_KEY);
    }
    // The clock goes back to real time here, or later tests would run at the frozen moment.
    void TearDown() override {
        engine::wallclock::reset();
        reversi::constant::ConstantSingleton::Destroy();
        GameDataManager::resetInstance();
        DataFixture::TearDown();
    }
    // By default a row opened an hour before NOW and closes an hour after it, so it is open unless
    // a test passes another closing time.
    static std::unique_ptr<VPlayerMission> mission(unsigned id, unsigned rest, unsigned limitMinutes,
                                                   bool cleared = false, long long closedAt = NOW + 3600) {
        auto row = std::make_unique<VPlayerMission>();
        row->setMMissionMainId(id);
        row->setRestSeconds(rest);
        row->setLimitMinutes(limitMinutes);
        row->setCleared(cleared ? 1 : 0);
        row->setOpenedAt(NOW - 3600);
        row->setClosedAt(closedAt);
        return row;
    }
    static void send(std::vector<std::unique_ptr<VPlayerMission>> missions) {
        GameDataManager::Rows rows;
        for (auto& row : missions) rows.push_back(std::move(row));
        GameDataManager::GetInstance()->SetTempOrmData("v_player_mission", std::move(rows));
    }
    // The search takes the mission id from the constant in row 32; as long as that row isn't
    // stored it finds nothing.
    void storeBeginnerConstant() const {
        lib::orm::MConstMain row;
        row.setMConstMainId(32);
        row.setConstIntValue(static_cast<int>(BEGINNER));
        storeMaster(row, 32);
    }
};

TEST_F(Missions, TimeLeftCountsFromWhenTheListArrived) {
    const auto row = mission(1, 600, 30);
    engine::wallclock::advance(100);
    // 600 seconds less the 100 that passed leave 500, below the limit of 30 minutes or 1800
    // seconds.
    EXPECT_EQ(Mission::GetMissionRemainingTime(row.get()), 500);
    EXPECT_TRUE(Mission::IsInnerTimeLimit(row.get()));
    engine::wallclock::advance(500);
    // At exactly 0 seconds the mission no longer counts as inside its limit.
    EXPECT_EQ(Mission::GetMissionRemainingTime(row.get()), 0);
    EXPECT_FALSE(Mission::IsInnerTimeLimit(row.get()));
    // The clock stands at 600 seconds after arrival, so 2400 - 600 = 1800, which equals the limit;
    // the comparison is strict.
    EXPECT_FALSE(Mission::IsInnerTimeLimit(mission(1, 2400, 30).get())) << "1800 s left is not below the limit";
}

TEST_F(Missions, TheBeginnerMissionIsTheFirstOpenRowInsideItsLimit) {
    std::vector<std::unique_ptr<VPlayerMission>> rows;
    // This row would fit by its time, but its id is not the beginner mission's.
    rows.push_back(mission(5, 600, 30));
    rows.push_back(mission(BEGINNER, 7200, 30)); // not inside its limit yet: the next row is asked
    rows.push_back(mission(BEGINNER, 900, 30));
    send(std::move(rows));
    EXPECT_EQ(Mission::GetBeginnerMission(), nullptr) << "no constant names it";

    storeBeginnerConstant();
    const VPlayerMission* found = Mission::GetBeginnerMission();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getRestSeconds(), 900u);

    std::vector<std::unique_ptr<VPlayerMission>> cleared;
    // The second row would qualify, yet it isn't reached: a cleared row stops the search, while
    // one not yet inside its limit is passed over.
    cleared.push_back(mission(BEGINNER, 900, 30, true));
    cleared.push_back(mission(BEGINNER, 900, 30));
    send(std::move(cleared));
    EXPECT_EQ(Mission::GetBeginnerMission(), nullptr) << "a cleared row ends the search";

    std::vector<std::unique_ptr<VPlayerMission>> closed;
    // Closed one second before NOW, with everything else as in a row that would be found.
    closed.push_back(mission(BEGINNER, 900, 30, false, NOW - 1));
    send(std::move(closed));
    EXPECT_EQ(Mission::GetBeginnerMission(), nullptr);
}

} // namespace
