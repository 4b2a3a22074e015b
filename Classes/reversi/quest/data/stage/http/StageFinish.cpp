/*
 * Checks the stage-finish rows before copying them, then expands the copied rewards into the
 * single units that the result screen lists. The expansion reads the member list, so it gives
 * nothing until InitWithGameDataManager has succeeded.
 */
#include "reversi/quest/data/stage/http/StageFinish.h"

#include <algorithm>
#include <array>

#include "reversi/quest/data/TempRows.h"

namespace reversi::quest::data::stage::http {

namespace {

constexpr unsigned OBJECT_TYPE_UNIT = 1;

// The reward types whose units the result screen lists; the others are shown elsewhere.
constexpr std::array<unsigned, 3> NORMAL_REWARD_TYPES = {1, 2, 6};

bool isNormalReward(unsigned rewardType) {
    return std::find(NORMAL_REWARD_TYPES.begin(), NORMAL_REWARD_TYPES.end(), rewardType) != NORMAL_REWARD_TYPES.end();
}

} // namespace

bool StageFinish::InitWithGameDataManager() {
    using namespace lib::orm;
    const auto results = tempRows<VPlayerResult>();
    const auto rewards = tempRows<VStageReward>();
    const auto stages = tempRows<VPlayerStage>();
    const auto areas = tempRows<VPlayerArea>();
    const auto assistors = tempRows<VAssistorMain>();
    // Rewards are not tested, as a stage may give none. The front() calls below rely on these
    // sizes.
    if (results.size() != 1 || stages.size() != 1 || areas.size() != 1) return false;

    const bool tutorial = stages.front()->getMStageMainId() == TUTORIAL_STAGE_ID;
    if (!results.front()->isMulti() && assistors.empty() && !tutorial) return false;
    vPlayerResult = *results.front();
    vPlayerStage = *stages.front();
    vPlayerArea = *areas.front();
    for (const VStageReward* row : rewards) vStageRewardList.push_back(*row);
    // For the tutorial stage the assistor list stays unfilled even when the answer holds assistor
    // rows.
    if (!tutorial)
        for (const VAssistorMain* row : assistors) vAssistorMainList.push_back(*row);
    return true;
}

std::vector<lib::orm::VStageReward> StageFinish::GetNormalRewardUnitList() const {
    std::vector<lib::orm::VStageReward> units;
    for (const lib::orm::VStageReward& reward : vStageRewardList) {
        if (reward.getObjectType() != OBJECT_TYPE_UNIT || !isNormalReward(reward.getRewardType())) continue;
        // A duplicate_num of 2 with an object_num of 3 gives 6 entries; a 0 in either gives none.
        const unsigned copies = reward.getDuplicateNum() * reward.getObjectNum();
        for (unsigned copy = 0; copy < copies; ++copy) {
            units.push_back(reward);
            // The first copy keeps the row's own flag, which may already be false; later copies
            // are cleared.
            if (copy > 0) units.back().setIsNew(false);
        }
    }
    return units;
}

} // namespace reversi::quest::data::stage::http
