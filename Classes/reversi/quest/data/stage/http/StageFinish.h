#pragma once
// The outcome of a finished stage as the stage-finish answer gives it.
#include <vector>

#include "lib/orm/VAssistorMain.h"
#include "lib/orm/VPlayerArea.h"
#include "lib/orm/VPlayerResult.h"
#include "lib/orm/VPlayerStage.h"
#include "lib/orm/VStageReward.h"

namespace reversi::quest::data::stage::http {

class StageFinish {
public:
    static constexpr unsigned TUTORIAL_STAGE_ID = 100000;

    virtual ~StageFinish() = default;

    // False unless there is exactly one result, player stage and player area, and (for a solo result outside
    // the tutorial stage) at least one assistor.
    bool InitWithGameDataManager();
    bool HasLevelUp() const { return vPlayerResult.getBeforeLevel() < vPlayerResult.getAfterLevel(); }
    // One entry per unit won by the stage's own rewards; only the first copy of a reward is flagged new.
    std::vector<lib::orm::VStageReward> GetNormalRewardUnitList() const;

    std::vector<lib::orm::VStageReward> vStageRewardList;
    lib::orm::VPlayerResult vPlayerResult;
    lib::orm::VPlayerStage vPlayerStage;
    lib::orm::VPlayerArea vPlayerArea;
    std::vector<lib::orm::VAssistorMain> vAssistorMainList;
};

} // namespace reversi::quest::data::stage::http
