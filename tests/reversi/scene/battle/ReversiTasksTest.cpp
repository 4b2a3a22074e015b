// The battle scene's task machine driven through a solo battle on the sample board.
#include "reversi/scene/battle/ReversiStage.h"

#include <filesystem>

#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"

namespace reversi::scene::battle::testing {
namespace {

using Tasks = std::vector<Task>;

class ReversiTasks : public ReversiStage {};

// The first legal cell of the side to move.
console::board::cell::Point firstMove(const reversi::battle::mode::Normal* normal) {
    const auto moves = normal->GetBoard()->GetMovableList();
    return moves.empty() ? console::board::cell::Point() : moves.front();
}

TEST_F(ReversiTasks, TheSceneLoadsBuildsItsViewsAndOpensTheStartModal) {
    Start();
    // Built, and the worker that ends the loading has lifted the cover.
    ASSERT_TRUE(RunUntil([&] { return reversi->isCustomTransitionFadeProceed(); }, 10));
    ASSERT_NE(reversi->getPartsBoard(), nullptr);
    EXPECT_EQ(reversi->getTaskId(), Task::StartModal);
    EXPECT_NE(reversi->getPartsDock(), nullptr);
    EXPECT_NE(reversi->getPartsBattle(), nullptr);
    EXPECT_NE(reversi->getPartsEnemies(), nullptr);
    EXPECT_EQ(reversi->getPartsTechnicBeatCount(), 1) << "one gauge per member of the solo group";
    if (std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/battle/atlas/batte_enemy.png")) {
        EXPECT_NE(reversi->getBatchNode(zorder::kEnemyBatch), nullptr);
    }
    EXPECT_NE(reversi->getBatchNode(zorder::kFirstBattleBatch), nullptr);
    for (int z : zorder::kBattleBatches) EXPECT_NE(reversi->getBatchNode(z), nullptr) << z;
    EXPECT_EQ(reversi->getBatchNode(1), nullptr);
    EXPECT_GT(reversi->getCenterPositionForKey("dock").y, 0) << "the short screen's layout is read";
    EXPECT_EQ(reversi->getTutorialObserver(), nullptr) << "only the tutorial stage is observed";
    EXPECT_FLOAT_EQ(reversi->getBoardScaleFactor(), reversi->getPartsBoard()->getContentScaleFactor());
}

TEST_F(ReversiTasks, APlainHumanTurnPassesTheTasksOfAPutAndHandsTheTurnOver) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    const size_t from = tasks.size();
    man()->SetSelectPoint(firstMove(mode()));
    const bool changed = RunUntil([&] { return mode()->GetPracticePlayer() == com(); }, 60);
    const Tasks seen = TasksSince(from);
    std::string shown;
    for (Task task : seen) shown += std::to_string(static_cast<int>(task)) + " ";
    ASSERT_TRUE(changed) << "the turn never changed: " << shown;
    const Tasks plain = {Task::UnitPut, Task::AttackPickup,    Task::FlipAnimation, Task::PlayerAttack,
                         Task::TurnEnd, Task::TurnChangeModal, Task::TurnChanging,  Task::TurnActive};
    ASSERT_GE(seen.size(), plain.size());
    EXPECT_EQ(Tasks(seen.begin(), seen.begin() + static_cast<long>(plain.size())), plain);
}

TEST_F(ReversiTasks, AComputerTurnLooksUpItsMoveAndPutsIt) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    const size_t from = tasks.size();
    man()->SetSelectPoint(firstMove(mode()));
    ASSERT_TRUE(RunUntil([&] { return mode()->GetPracticePlayer() == com(); }, 60));
    ASSERT_TRUE(RunUntil([&] { return mode()->GetPracticePlayer() == man(); }, 60)) << "the computer never moved";
    const Tasks seen = TasksSince(from);
    const auto lookup = std::find(seen.begin(), seen.end(), Task::ComLookup);
    ASSERT_NE(lookup, seen.end());
    ASSERT_GE(seen.end() - lookup, 3);
    EXPECT_EQ(lookup[-1], Task::TurnActive) << "the computer's turn starts like any other";
    EXPECT_EQ(lookup[1], Task::TurnActive) << "the found move returns to the turn without a second turn start";
    EXPECT_EQ(lookup[2], Task::UnitPut);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Task::ComLookup), 1);
}

TEST_F(ReversiTasks, AnIllegalChosenCellIsForgottenAndNothingIsPut) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    const auto* board = mode()->GetBoard();
    console::board::cell::Point taken;
    for (int y = 1; y <= static_cast<int>(board->GetSize()) && taken.HasEmpty(); ++y)
        for (int x = 1; x <= static_cast<int>(board->GetSize()) && taken.HasEmpty(); ++x)
            if (board->GetCell(console::board::cell::Point(x, y))->state == console::board::cell::Cell::First)
                taken = console::board::cell::Point(x, y);
    ASSERT_FALSE(taken.HasEmpty());
    const size_t from = tasks.size();
    man()->SetSelectPoint(taken);
    frames(30);
    std::string entered;
    for (Task task : TasksSince(from)) entered += std::to_string(static_cast<int>(task)) + " ";
    EXPECT_TRUE(entered.empty()) << "no put, no pass modal: " << entered;
    EXPECT_EQ(reversi->getTaskId(), Task::TurnActive);
    EXPECT_TRUE(man()->GetSelectPoint().HasEmpty()) << "the player chooses again";
    man()->SetSelectPoint(firstMove(mode()));
    ASSERT_TRUE(RunUntil([&] { return !TasksSince(from).empty(); }, 5));
    EXPECT_EQ(TasksSince(from).front(), Task::UnitPut) << "a legal cell is still put";
}

TEST_F(ReversiTasks, ABoardThatCannotBeLaidLiftsTheCoverAndShowsAnError) {
    std::filesystem::remove_all(writable() + "tilemap");
    Start();
    ASSERT_TRUE(RunUntil([&] { return reversi->isCustomTransitionFadeProceed(); }, 10)) << "the cover stays";
    frames(5);
    bool dialog = false;
    for (const auto& child : reversi->getChildren()) dialog = dialog || std::string(child->typeName()) == "DialogOK";
    EXPECT_TRUE(dialog);
    EXPECT_EQ(reversi->getPartsBoard(), nullptr) << "nothing is built";
    EXPECT_EQ(reversi->getTaskId(), Task::StartModal);
}

// An enemy's pictures go by the image its stage record names: an enemy's unit has no master of its own.
TEST_F(ReversiTasks, TheEnemyIsPicturedByItsStageRecordsImage) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    ASSERT_NE(reversi->getPartsEnemies(), nullptr);
    std::vector<std::string> shown;
    for (int32_t number = 0; number < 4; ++number)
        if (parts::Enemy* enemy = reversi->getPartsEnemies()->find(number)) shown.push_back(enemy->getFrontMasterId());
    EXPECT_EQ(shown, std::vector<std::string>{"1234"});
}

// The enemy's death, its drop and the row's emptying all reach the scene, so a one-hit win ends the battle.
TEST_F(ReversiTasks, AnEnemyKilledByThePlayersAttackEndsTheOnlyFloorInTheResult) {
    SetEnemyHitPoints(1);
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    const size_t from = tasks.size();
    man()->SetSelectPoint(firstMove(mode()));
    const bool ended = RunUntilTask(Task::ResultModal, 60);
    std::string shown;
    for (Task task : TasksSince(from)) shown += std::to_string(static_cast<int>(task)) + " ";
    ASSERT_TRUE(ended) << "stuck after: " << shown;
    const Tasks won = {Task::UnitPut,      Task::AttackPickup, Task::FlipAnimation,
                       Task::PlayerAttack, Task::TurnEnd,      Task::ResultModal};
    EXPECT_EQ(TasksSince(from), won) << shown;
}

} // namespace
} // namespace reversi::scene::battle::testing
