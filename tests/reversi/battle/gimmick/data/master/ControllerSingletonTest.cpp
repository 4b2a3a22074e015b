/*
 * Checks the registry of gimmick masters: records come in from local files through Load, or by
 * hand through AddManually and SetGimmick, and are read with Get. The two manual ways differ when
 * an id is taken, since the first refuses and the second replaces.
 */
#include "reversi/battle/gimmick/GimmickFixture.h"

namespace reversi::battle::gimmick::testing {
namespace {

using Cache = data::master::ControllerSingleton;

class GimmickMasters : public GimmickFixture {};

TEST_F(GimmickMasters, LoadsALocalRecordOnceAndRefusesAMissingOne) {
    lib::orm::MGimmickMain row;
    row.setMGimmickMainId(12);
    row.setGimmickType(GimmickPoison);
    row.setSuccessRate(250);
    WriteRecord(row, 12);
    Cache* cache = Cache::GetInstance();
    // The record file exists already, but Get looks at loaded records alone and does not fetch one
    // by itself.
    EXPECT_EQ(cache->Get(12), nullptr);
    ASSERT_TRUE(cache->Load(12));
    EraseRecord<lib::orm::MGimmickMain>(12);
    EXPECT_TRUE(cache->Load(12)) << "cached: the file is not read again";
    ASSERT_NE(cache->Get(12), nullptr);
    EXPECT_EQ(cache->Get(12)->getSuccessRate(), 250u);
    EXPECT_FALSE(cache->Get(12)->HasNewAppearance());
    EXPECT_FALSE(cache->Load(13));
    EXPECT_EQ(cache->Get(13), nullptr);

    cache->Destroy();
    EXPECT_EQ(cache->Get(12), nullptr);
    // Destroy has emptied the cache and the file was erased earlier, so nothing is left to load
    // from.
    EXPECT_FALSE(cache->Load(12));
}

TEST_F(GimmickMasters, AddsByHandOnlyUnderAFreeId) {
    Cache* cache = Cache::GetInstance();
    data::master::Gimmick* first = Master(200000, GimmickObstacle);
    auto second = std::make_unique<data::master::Gimmick>();
    second->setMGimmickMainId(200000);
    // An answer of 0 means refused; the record already held under the id stays in place.
    EXPECT_EQ(cache->AddManually(std::move(second)), 0u);
    EXPECT_EQ(cache->Get(200000), first);

    // A replaced record stays valid for the gimmicks that still point at it.
    data::GimmickSource placed(first, nullptr, kFirst);
    auto third = std::make_unique<data::master::Gimmick>();
    third->setMGimmickMainId(200000);
    third->setGimmickType(GimmickTreasure);
    cache->SetGimmick(std::move(third));
    EXPECT_EQ(cache->Get(200000)->getGimmickType(), GimmickTreasure);
    EXPECT_EQ(placed.GetGimmickType(), GimmickObstacle);
}

} // namespace
} // namespace reversi::battle::gimmick::testing
