// What the battle screen shows against the model, turn after turn of a battle on the sample board: the
// pieces, the hit points, the dock's skill points and the money.
#include "reversi/scene/battle/ReversiStage.h"

#include <set>
#include <string>

#include "engine/text/Label.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/scene/battle/parts/Dock.h"

namespace reversi::scene::battle::testing {
namespace {

class ReversiViews : public ReversiStage {};

// The deck holds slots 1 and 2 and the assistor in slot 4, so the dock's places and the slots differ.
TEST_F(ReversiViews, AfterEveryTurnThePiecesHitPointsSkillPointsAndMoneyAreTheModels) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    parts::Dock* dock = reversi->getPartsDock();
    parts::Battle* status = reversi->getPartsBattle();
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(status, nullptr);
    std::set<int32_t> slots;
    for (unsigned position = 0; position < 3; ++position)
        if (const auto* unit = dock->getShownUnit(position)) slots.insert(unit->GetSlotNumber());
    EXPECT_EQ(slots, (std::set<int32_t>{1, 2, 4}));

    for (int turn = 0; turn < 6; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        // The money counts up for a second after it changes.
        seconds(1.5f);
        EXPECT_EQ(PiecesApartFromTheModel(), "");
        ASSERT_NE(status->getHPValue(), nullptr);
        EXPECT_EQ(status->getHPValue()->getString().rfind(std::to_string(man()->GetHp(false)) + "/", 0), 0u)
            << status->getHPValue()->getString();
        for (unsigned position = 0; position < 3; ++position) {
            const auto* unit = dock->getShownUnit(position);
            ASSERT_NE(unit, nullptr);
            const auto counter = static_cast<int>(unit->GetSkillCounter());
            EXPECT_EQ(dock->getShownSPValue(position), counter == 0 ? -1 : counter) << "slot " << unit->GetSlotNumber();
        }
        EXPECT_EQ(status->getQueuedMoneyCount(), 0u);
        EXPECT_EQ(status->getMoneyShown(), battle()->GetPlayerManage()->GetManGroup()->GetMoney());

        man()->SetSelectPoint(mode()->GetBoard()->GetMovableList().front());
        ASSERT_TRUE(RunUntil([&] { return mode()->GetPracticePlayer() == com(); }, 60));
        ASSERT_TRUE(RunUntilHumanTurn());
    }
}

} // namespace
} // namespace reversi::scene::battle::testing
