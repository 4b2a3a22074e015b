#pragma once
// A computer participant: its stage enemy record gives the rewards for defeating it, and the search plays for
// it.
#include "lib/orm/VStagePlayerEnemy.h"
#include "reversi/battle/player/Object.h"

#include <memory>

namespace reversi::battle::enemy {
class Enemy;
class MasterEnemyAi;
} // namespace reversi::battle::enemy

namespace reversi::battle::player {

class EnemyObject : public Object {
public:
    EnemyObject(std::unique_ptr<enemy::Enemy> stageEnemy, const lib::orm::VStagePlayerEnemy& record, E_Player_Id id);
    ~EnemyObject() override;

    // Reads the thinking settings the enemy deck names; false without them.
    bool Load() override;
    enemy::Enemy* GetEnemy() const { return enemy.get(); }
    // Null until loaded.
    enemy::MasterEnemyAi* GetEnemyAi() const { return enemyAi; }

    const lib::orm::VStagePlayerEnemy& GetStagePlayerEnemy() const { return stagePlayerEnemy; }
    // Defeating it gives a reward.
    bool HasDropReward() const { return stagePlayerEnemy.getMStageEnemyRewardId() != 0; }

private:
    lib::orm::VStagePlayerEnemy stagePlayerEnemy;
    enemy::MasterEnemyAi* enemyAi = nullptr; // not owned: the thinking-settings cache keeps it
    std::unique_ptr<enemy::Enemy> enemy;
};

} // namespace reversi::battle::player
