#include "reversi/battle/player/EnemyObject.h"

namespace reversi::battle::player {

EnemyObject::EnemyObject(const lib::orm::VStagePlayerEnemy& record, E_Player_Id id)
    : Object(id), stagePlayerEnemy(record) {
    SetIsCom(true);
    SetAutoPilot(true);
}

} // namespace reversi::battle::player
