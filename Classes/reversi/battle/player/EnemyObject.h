#pragma once
// A computer participant: its stage enemy record gives the rewards for defeating it, and the search plays for
// it.
#include "lib/orm/VStagePlayerEnemy.h"
#include "reversi/battle/player/Object.h"

namespace reversi::battle::player {

class EnemyObject : public Object {
public:
    // TODO(seam): the enemy deck (owned) and its thinking settings, read in Load, join here once the enemies land.
    EnemyObject(const lib::orm::VStagePlayerEnemy& record, E_Player_Id id);
    ~EnemyObject() override = default;

    const lib::orm::VStagePlayerEnemy& GetStagePlayerEnemy() const { return stagePlayerEnemy; }
    // Defeating it gives a reward.
    bool HasDropReward() const { return stagePlayerEnemy.getMStageEnemyRewardId() != 0; }

private:
    lib::orm::VStagePlayerEnemy stagePlayerEnemy;
};

} // namespace reversi::battle::player
