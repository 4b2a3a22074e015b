// The battle scene's task machine driven through a solo battle on the sample board.
#include "reversi/scene/battle/ReversiStage.h"

#include <filesystem>
#include <fstream>

#include "device/Desktop.h"
#include "device/jni/InProcessVm.h"
#include "engine/jni/JniHelper.h"
#include "reversi/option/ControllerSingleton.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/scene/battle/parts/Cell.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"

namespace reversi::scene::battle::testing {
namespace {

using Tasks = std::vector<Task>;

// Runs a solo battle and checks the order in which the scene enters its tasks, using the list that
// ReversiStage records. A typical test waits for the human's turn, notes the length of that list,
// sets a select point and compares the tasks entered since. Load failures are produced by deleting
// or editing layout files in the writable directory, either before the start or once the first
// board is laid. The effect records are kept by the fixture because the effects on the squares are
// built from plain pointers to them.
class ReversiTasks : public ReversiStage {
protected:
    // Goes by the type name alone: any OK dialog counts, whatever its text and even if it is
    // closing.
    bool ShowsErrorDialog() const {
        for (const auto& child : reversi->getChildren())
            if (std::string(child->typeName()) == "DialogOK") return true;
        return false;
    }

    // Effect records that squares of the running battle hold; they outlive the battle.
    std::vector<std::unique_ptr<reversi::battle::effect::data::master::EffectData>> records;
};

// The first legal cell of the side to move.
console::board::cell::Point firstMove(const reversi::battle::mode::Normal* normal) {
    const auto moves = normal->GetBoard()->GetMovableList();
    // With no legal cell this gives an empty point, since front() on an empty list is undefined.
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
    // The enemy batch is expected only where its atlas is among the assets, so the test also runs
    // without that picture.
    if (std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/battle/atlas/batte_enemy.png")) {
        EXPECT_NE(reversi->getBatchNode(zorder::kEnemyBatch), nullptr);
    }
    EXPECT_NE(reversi->getBatchNode(zorder::kFirstBattleBatch), nullptr);
    for (int z : zorder::kBattleBatches) EXPECT_NE(reversi->getBatchNode(z), nullptr) << z;
    // A z order without a batch of its own yields null.
    EXPECT_EQ(reversi->getBatchNode(1), nullptr);
    EXPECT_GT(reversi->getCenterPositionForKey("dock").y, 0) << "the short screen's layout is read";
    EXPECT_EQ(reversi->getTutorialObserver(), nullptr) << "only the tutorial stage is observed";
    EXPECT_FLOAT_EQ(reversi->getBoardScaleFactor(), reversi->getPartsBoard()->getContentScaleFactor());
}

// Gameplay is recorded from the end of the scene's entrance when the player allowed it, never in the tutorial.
TEST_F(ReversiTasks, RecordingStartsOnEnteringOnlyWhenAllowedAndNeverInTheTutorial) {
    device::Desktop::install({.dataDir = writable()});
    // Kept before the loop, because the cases overwrite the stage id.
    const uint32_t plain = stage.mStageMain.getMStageMainId();
    struct Case {
        bool allowed;
        uint32_t stageId;
        bool records;
    };
    // Each of the last two cases differs from the first in one thing: the permission, or the
    // stage. A recording in the third would mean that permission outweighs the tutorial.
    for (const Case& each :
         {Case{true, plain, true}, Case{false, plain, false}, Case{true, Reversi::TUTORIAL_STAGE_ID, false}}) {
        SCOPED_TRACE(std::to_string(each.allowed) + " on stage " + std::to_string(each.stageId));
        // Calls pile up across battles, so they are cleared to make the count below belong to this
        // case alone.
        device::Desktop::clearRecordedCalls();
        reversi::option::ControllerSingleton::GetInstance()->graphic.SetPlayMovieRecordable(each.allowed);
        stage.mStageMain.setMStageMainId(each.stageId);
        Start();
        const std::vector<std::string>& calls = device::Desktop::recordedCalls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "KamcordConnector.startRecording()"), each.records ? 1 : 0);
        Kill();
    }
    // The helper lets go of the VM before the VM's contents are cleared, so later tests do not
    // inherit either.
    engine::jni::setJavaVM(nullptr);
    device::jni::InProcessVm::instance().clear();
}

TEST_F(ReversiTasks, APlainHumanTurnPassesTheTasksOfAPutAndHandsTheTurnOver) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    // Noted before the cell is chosen, so that the put is the first task in the list.
    const size_t from = tasks.size();
    man()->SetSelectPoint(firstMove(mode()));
    // The outcome is held back until the tasks have been put into text, so that a failure can say
    // where the turn got stuck.
    const bool changed = RunUntil([&] { return mode()->GetPracticePlayer() == com(); }, 60);
    const Tasks seen = TasksSince(from);
    std::string shown;
    for (Task task : seen) shown += std::to_string(static_cast<int>(task)) + " ";
    ASSERT_TRUE(changed) << "the turn never changed: " << shown;
    const Tasks plain = {Task::UnitPut, Task::AttackPickup,    Task::FlipAnimation, Task::PlayerAttack,
                         Task::TurnEnd, Task::TurnChangeModal, Task::TurnChanging,  Task::TurnActive};
    // The length is checked first because the next line would otherwise read past the end. Only
    // the beginning is compared, as the computer's turn may already have entered more tasks.
    ASSERT_GE(seen.size(), plain.size());
    EXPECT_EQ(Tasks(seen.begin(), seen.begin() + static_cast<long>(plain.size())), plain);
}

TEST_F(ReversiTasks, AComputerTurnLooksUpItsMoveAndPutsIt) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    const size_t from = tasks.size();
    man()->SetSelectPoint(firstMove(mode()));
    ASSERT_TRUE(RunUntil([&] { return mode()->GetPracticePlayer() == com(); }, 60));
    // Both waits are needed: straight after the choice the human is still the one to move, so
    // waiting for the human alone would end at once.
    ASSERT_TRUE(RunUntil([&] { return mode()->GetPracticePlayer() == man(); }, 60)) << "the computer never moved";
    const Tasks seen = TasksSince(from);
    const auto lookup = std::find(seen.begin(), seen.end(), Task::ComLookup);
    ASSERT_NE(lookup, seen.end());
    // The entry found and the two after it are read below. The one before it exists because the
    // human's put was recorded first.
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
    // Cells are numbered from 1. Both loops stop at the first disc found, and a cell that holds a
    // disc can never be a legal move.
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
    // Waits for any task at all, so a task entered ahead of the put would be caught as the first
    // one.
    ASSERT_TRUE(RunUntil([&] { return !TasksSince(from).empty(); }, 5));
    EXPECT_EQ(TasksSince(from).front(), Task::UnitPut) << "a legal cell is still put";
}

TEST_F(ReversiTasks, ABoardThatCannotBeLaidLiftsTheCoverAndShowsAnError) {
    // The layouts go before the start, so the very first board fails to load.
    std::filesystem::remove_all(writable() + "tilemap");
    Start();
    ASSERT_TRUE(RunUntil([&] { return reversi->isCustomTransitionFadeProceed(); }, 10)) << "the cover stays";
    frames(5);
    EXPECT_TRUE(ShowsErrorDialog());
    EXPECT_EQ(reversi->getPartsBoard(), nullptr) << "nothing is built";
    // The task stays where it began: a failed load must not let the battle proceed without a
    // board.
    EXPECT_EQ(reversi->getTaskId(), Task::StartModal);
}

// A next sheet or floor whose layout is gone or damaged leaves the battle with the same error as a board that
// cannot be laid at the start, rather than changing sheets on an empty board for ever.
enum class Spoilt { MissingSheet, DamagedSheet, MissingFloor };

class ReversiNextBoard : public ReversiTasks, public ::testing::WithParamInterface<Spoilt> {};

TEST_P(ReversiNextBoard, ThatCannotBeLaidLeavesWithTheLoadError) {
    const bool floor = GetParam() == Spoilt::MissingFloor;
    // The sample content has no second floor: its layout is missing.
    stage.stageStart.vFloorMap[2].setBoardMax(1);
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    const std::string sheet = writable() + "tilemap/quest/data/1/1/1/1.tmx";
    if (GetParam() == Spoilt::MissingSheet) std::filesystem::remove(sheet);
    // A comment after the root element is still well-formed XML, so this stands for a file that
    // was altered, not one that cannot be parsed.
    if (GetParam() == Spoilt::DamagedSheet) std::ofstream(sheet, std::ios::app) << "<!-- edited -->";
    const size_t from = tasks.size();
    // The change is started directly on the board, which spares the test from playing until the
    // sheet or floor is finished.
    if (floor)
        reversi->getPartsBoard()->runFloorChangeAnimation();
    else
        reversi->getPartsBoard()->runBoardChangeAnimation();
    EXPECT_TRUE(RunUntil([&] { return ShowsErrorDialog(); }, 10));
    // Leaves time for another attempt after the error, which would raise the count of change tasks
    // above one.
    seconds(5);
    const Tasks seen = TasksSince(from);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), floor ? Task::FloorChangeSecond : Task::BoardChange), 1)
        << "no further board is tried";
    EXPECT_EQ(reversi->getTaskId(), floor ? Task::FloorChangeFinishing : Task::BoardChangeFinishing);
}

// Names are picked by enumerator value, so the array must keep the order of Spoilt and gain an
// entry with each new enumerator.
std::string spoiltName(const ::testing::TestParamInfo<Spoilt>& spoilt) {
    const char* const names[] = {"MissingSheet", "DamagedSheet", "MissingFloor"};
    return names[static_cast<int>(spoilt.param)];
}

INSTANTIATE_TEST_SUITE_P(Spoilt, ReversiNextBoard,
                         ::testing::Values(Spoilt::MissingSheet, Spoilt::DamagedSheet, Spoilt::MissingFloor),
                         spoiltName);

// A barrier left on a square for one turn of the human's loses its picture as that turn ends; one that lasts
// longer keeps it.
TEST_F(ReversiTasks, ASquaresEffectLosesItsPictureAsTheTurnItWasLimitedToEnds) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    using reversi::battle::effect::data::EffectSource;
    using reversi::battle::effect::data::master::EffectData;
    constexpr unsigned BARRIER = 22;
    auto* board = mode()->GetBoard();
    const auto moves = board->GetMovableList();
    ASSERT_FALSE(moves.empty());
    // Two empty squares away from the move, so the put itself touches neither.
    std::vector<console::board::cell::Point> marked;
    // Squares that are legal moves are left out altogether, which also covers the one about to be
    // played.
    for (const console::board::cell::Point& point : board->GetEmptyPointList())
        if (marked.size() < 2 && point != moves.front() && std::find(moves.begin(), moves.end(), point) == moves.end())
            marked.push_back(point);
    ASSERT_EQ(marked.size(), 2u);
    // The first marked square gets an effect of one turn, the second one of three turns, under the
    // record ids 901 and 903.
    for (unsigned turns : {1u, 3u}) {
        auto record = std::make_unique<EffectData>();
        record->setMUnitBattleEffectId(900 + turns);
        record->setEffectType(BARRIER);
        record->setContinuousTurn(turns);
        board->GetBattleCell(marked[turns == 1 ? 0 : 1])
            ->GetEffectManage()
            ->Add(std::make_unique<EffectSource>(record.get(), board->GetCurrentState(), EffectSource::TakeSkill,
                                                 nullptr),
                  true);
        // Moving the owner does not move the record itself, so the pointer handed to the effect
        // stays valid.
        records.push_back(std::move(record));
    }
    parts::Cell* ending = reversi->getPartsBoard()->getCellNode(board->GetIndexFromPoint(marked[0]));
    parts::Cell* lasting = reversi->getPartsBoard()->getCellNode(board->GetIndexFromPoint(marked[1]));
    ASSERT_NE(ending, nullptr);
    ASSERT_NE(lasting, nullptr);
    // The effects were added straight to the squares, without a skill being played, so their
    // pictures are placed by hand.
    ending->deployPutSkillEffect(BARRIER);
    lasting->deployPutSkillEffect(BARRIER);

    man()->SetSelectPoint(moves.front());
    ASSERT_TRUE(RunUntil([&] { return mode()->GetPracticePlayer() == com(); }, 60));
    // One human turn has ended: the limit of 1 is used up and the picture is gone (0), while the
    // limit of 3 has 2 left and keeps its picture.
    EXPECT_EQ(ending->getDeployedEffect(), 0u) << "its last turn is over";
    EXPECT_EQ(lasting->getDeployedEffect(), BARRIER) << "two more turns to go";
}

// An enemy's pictures go by the image its stage record names: an enemy's unit has no master of its own.
TEST_F(ReversiTasks, TheEnemyIsPicturedByItsStageRecordsImage) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    ASSERT_NE(reversi->getPartsEnemies(), nullptr);
    std::vector<std::string> shown;
    // Numbers without an enemy give null and are skipped. Comparing the whole list therefore
    // checks both the image and that only one enemy stands among the first four numbers.
    for (int32_t number = 0; number < 4; ++number)
        if (parts::Enemy* enemy = reversi->getPartsEnemies()->find(number)) shown.push_back(enemy->getFrontMasterId());
    EXPECT_EQ(shown, std::vector<std::string>{"1234"});
}

// The enemy's death, its drop and the row's emptying all reach the scene, so a one-hit win ends the battle.
TEST_F(ReversiTasks, AnEnemyKilledByThePlayersAttackEndsTheOnlyFloorInTheResult) {
    // Stores the enemy's record again under the same id, replacing the large hit points from
    // SetUp; this must come before the battle starts.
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
    // The whole list is compared, not just its beginning: after the kill no turn change may come
    // between the turn's end and the result.
    EXPECT_EQ(TasksSince(from), won) << shown;
}

} // namespace
} // namespace reversi::scene::battle::testing
