/*
 * Checks that effect records are read from file once and then served from a process-wide cache,
 * which the unit side and saved effects use too. The test writes a record, loads it, deletes the
 * file and asks again, so a later success can come only from the cache.
 */
#include "reversi/battle/MasterRecords.h"

#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/unit/BattleEffectSource.h"

namespace reversi::battle::effect::testing {
namespace {

using Cache = data::master::ControllerSingleton;

class EffectMasters : public battle::testing::MasterRecords {
protected:
    // A cache left by an earlier test of the process starts this one afresh.
    void SetUp() override {
        MasterRecords::SetUp();
        Cache::Destroy();
    }
    void TearDown() override {
        Cache::Destroy();
        MasterRecords::TearDown();
    }
};

TEST_F(EffectMasters, ReadsARecordOnceAndASavedEffectFindsItAgain) {
    lib::orm::MUnitBattleEffect row;
    row.setMUnitBattleEffectId(31);
    row.setEffectType(1000);
    row.setContinuousTurn(2);
    WriteRecord(row, 31);
    Cache* cache = Cache::GetInstance();
    data::master::EffectData* record = cache->GetEffectById(31);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getEffectType(), 1000u);
    // From here on the file cannot answer, so the same pointer below proves a cache hit.
    EraseRecord<lib::orm::MUnitBattleEffect>(31);
    EXPECT_EQ(cache->GetEffectById(31), record) << "cached: read once";
    EXPECT_EQ(unit::BattleEffectSource::Find(31), record) << "the unit caches read through the battle's cache";
    EXPECT_EQ(cache->GetEffectById(0), nullptr);
    EXPECT_FALSE(cache->LoadDataById(32));

    // The source carries the record's id, 31, and Reload uses it to find the record again.
    data::EffectSource saved(record, console::board::cell::Cell::Second, data::EffectSource::TakeSkill, nullptr);
    EXPECT_EQ(saved.GetEffectId(), 31u);
    data::EffectSource empty;
    EXPECT_EQ(empty.GetTakeSkillType(), data::EffectSource::TakeNone);
    EXPECT_FALSE(empty.Reload(nullptr)) << "effect 0 has no record";
    EXPECT_TRUE(saved.Reload(nullptr));

    // With both the cached copy and the file gone, Reload reports failure.
    cache->Clear();
    EXPECT_FALSE(saved.Reload(nullptr)) << "the record file is gone and the cache was emptied";
}

} // namespace
} // namespace reversi::battle::effect::testing
