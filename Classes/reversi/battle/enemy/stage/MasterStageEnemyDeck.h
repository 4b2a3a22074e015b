#pragma once
// A stage's enemy deck: its thinking settings and up to five enemy units.
#include "lib/orm/MStageEnemyDeck.h"

namespace reversi::battle::enemy::stage {

class MasterStageEnemyDeck : public lib::orm::MStageEnemyDeck {};

} // namespace reversi::battle::enemy::stage
