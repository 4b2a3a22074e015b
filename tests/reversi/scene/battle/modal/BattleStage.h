#pragma once
// A booted battle scene on the sample stage (see SampleBattleStage) for the modals that need the scene itself:
// its layout, its model and its own notification ids.
#include "reversi/scene/battle/SampleBattleStage.h"

namespace reversi::scene::battle::modal::testing {

class BattleStage : public battle::testing::SampleBattleStage {
protected:
    // The scene on the fixture's stage, loaded and at the player's first choice of a cell.
    void boot() {
        Start();
        ASSERT_TRUE(RunUntilHumanTurn()) << "the player's first turn";
    }
};

} // namespace reversi::scene::battle::modal::testing
