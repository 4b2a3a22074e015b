#pragma once
// The computer's thinking settings of an enemy deck: how far it looks ahead and how it chooses its skills.
#include "lib/orm/MEnemyAi.h"

namespace reversi::battle::enemy {

class MasterEnemyAi : public lib::orm::MEnemyAi {};

} // namespace reversi::battle::enemy
