/*
 * Builds a computer participant that owns its stage enemy, and on loading looks up the shared
 * thinking settings by the id that enemy names.
 */
#include "reversi/battle/player/EnemyObject.h"

#include "reversi/battle/enemy/ComSingleton.h"
#include "reversi/battle/enemy/Enemy.h"

namespace reversi::battle::player {

EnemyObject::EnemyObject(std::unique_ptr<enemy::Enemy> stageEnemy, const lib::orm::VStagePlayerEnemy& record,
                         E_Player_Id id)
    : Object(id), stagePlayerEnemy(record), enemy(std::move(stageEnemy)) {
    SetIsCom(true);
    SetAutoPilot(true);
}

// Defaulted here, where Enemy is a complete type, because deleting through the unique_ptr member
// needs one.
EnemyObject::~EnemyObject() = default;

bool EnemyObject::Load() {
    const enemy::MasterEnemyAi* named = enemy ? enemy->GetEnemyAi() : nullptr;
    if (!named) return false;
    enemyAi = enemy::ComSingleton::GetInstance()->GetEnemyAi(named->getMEnemyAiId());
    return enemyAi != nullptr;
}

} // namespace reversi::battle::player
