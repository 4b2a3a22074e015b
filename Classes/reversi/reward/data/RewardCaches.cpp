// The reward index the server sends and the reward master records.
#include "reversi/reward/data/RewardIndexSingleton.h"
#include "reversi/reward/data/RewardSingleton.h"

namespace reversi::reward::data {

std::unique_ptr<RewardIndexSingleton> RewardIndexSingleton::instance_;
std::unique_ptr<RewardSingleton> RewardSingleton::instance_;

RewardIndexSingleton* RewardIndexSingleton::GetInstance() {
    // The constructor is private, out of make_unique's reach, hence the plain new. After Destroy
    // the next call builds an empty instance.
    if (!instance_) instance_.reset(new RewardIndexSingleton());
    return instance_.get();
}

void RewardIndexSingleton::Destroy() { instance_.reset(); }

RewardSingleton* RewardSingleton::GetInstance() {
    if (!instance_) instance_.reset(new RewardSingleton());
    return instance_.get();
}

void RewardSingleton::Destroy() { instance_.reset(); }

std::vector<const lib::orm::MRewardMain*> RewardSingleton::GetRewardMainGroup(unsigned rewardGroupId) {
    std::vector<const lib::orm::MRewardMain*> group;
    // The index hands over its list by value, so the loop walks a copy. Each listed id adds one
    // entry, duplicates and nulls included, which keeps positions equal to those in the index.
    for (unsigned id : RewardIndexSingleton::GetInstance()->GetRewardMainIndex(rewardGroupId))
        group.push_back(GetRewardMain(id));
    return group;
}

} // namespace reversi::reward::data
