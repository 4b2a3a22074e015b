// The list of new gimmicks opens at a player's turn start, once in a battle.
#include "reversi/scene/battle/ReversiStage.h"

#include <memory>

#include "reversi/battle/gimmick/data/master/Gimmick.h"
#include "reversi/battle/player/Object.h"

namespace reversi::scene::battle::testing {
namespace {

// Registers a gimmick marked as newly met before the first turn starts, then counts the open lists
// among the scene's children at two successive human turns. The first list is removed by hand, so
// a list found at the second turn could only have been opened again.
class ReversiNewGimmick : public ReversiStage {
protected:
    int openLists() const {
        int count = 0;
        for (const auto& child : reversi->getChildren())
            if (std::string(child->typeName()) == "battle::modal::NewGimmick") ++count;
        return count;
    }
};

TEST_F(ReversiNewGimmick, AGimmickMetForTheFirstTimeIsListedAtTheFirstTurnStartOnly) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return reversi->isCustomTransitionFadeProceed(); }, 10));
    auto gimmick = std::make_unique<reversi::battle::gimmick::data::master::Gimmick>();
    gimmick->setMGimmickMainId(300000);
    gimmick->SetNewAppearance(true);
    reversi::battle::gimmick::data::master::ControllerSingleton::GetInstance()->SetGimmick(std::move(gimmick));
    ASSERT_TRUE(RunUntilHumanTurn());
    EXPECT_EQ(openLists(), 1);
    for (const auto& child : reversi->getChildren())
        if (std::string(child->typeName()) == "battle::modal::NewGimmick") {
            // Removal changes the child list being walked, so the loop must end here.
            child->removeFromParent();
            break;
        }
    const auto moves = mode()->GetBoard()->GetMovableList();
    ASSERT_FALSE(moves.empty());
    man()->SetSelectPoint(moves.front());
    // The computer's turn is awaited first, because right after the choice it is still the human's
    // turn.
    ASSERT_TRUE(RunUntil([&] { return mode()->GetPracticePlayer() == com(); }, 60));
    ASSERT_TRUE(RunUntilHumanTurn());
    EXPECT_EQ(openLists(), 0) << "once a battle";
}

} // namespace
} // namespace reversi::scene::battle::testing
