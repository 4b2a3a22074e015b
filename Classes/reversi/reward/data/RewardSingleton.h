#pragma once
// The reward master records by id, read on first use; and the rewards of a group.
#include <memory>
#include <vector>

#include "lib/orm/MRewardMain.h"
#include "reversi/RecordCache.h"

namespace reversi::reward::data {

class RewardSingleton {
public:
    static RewardSingleton* GetInstance();
    // Deletes the instance and its records (tests).
    static void Destroy();

    const lib::orm::MRewardMain* GetRewardMain(unsigned id) { return rewards_.Get(id); }
    // The group's rewards in the index's order, a null in place of one that cannot be read.
    std::vector<const lib::orm::MRewardMain*> GetRewardMainGroup(unsigned rewardGroupId);
    void Clear() { rewards_.Clear(); }

private:
    RewardSingleton() = default;
    static std::unique_ptr<RewardSingleton> instance_;

    RecordCache<lib::orm::MRewardMain> rewards_;
};

} // namespace reversi::reward::data
