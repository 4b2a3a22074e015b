#pragma once
// The rewards of each reward group, as the last answer listed them.
#include <memory>
#include <vector>

#include "lib/orm/VRewardMainIndex.h"
#include "reversi/IndexCache.h"

namespace reversi::reward::data {

class RewardIndexSingleton {
public:
    static RewardIndexSingleton* GetInstance();
    // Deletes the instance (tests).
    static void Destroy();

    bool LoadFromGameDataManager() { return index_.LoadFromGameDataManager(); }
    std::vector<unsigned> GetRewardMainIndex(unsigned rewardGroupId) { return index_.Get(rewardGroupId); }
    void Clear() { index_.Clear(); }

private:
    RewardIndexSingleton() = default;
    static std::unique_ptr<RewardIndexSingleton> instance_;

    IndexCache<lib::orm::VRewardMainIndex, &lib::orm::VRewardMainIndex::getRewardGroupId,
               &lib::orm::VRewardMainIndex::getMRewardMainIdList>
        index_;
};

} // namespace reversi::reward::data
