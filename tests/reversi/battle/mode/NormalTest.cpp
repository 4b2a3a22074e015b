/*
 * Checks the normal mode from its set-up to the choice of floor patterns. A turn goes through
 * CheckMovable, which tells what the player may do, Movable, which plays the chosen square, and
 * TurnChange, which hands the board over. The pattern tests use LotPatternID, which draws from a
 * bag kept between calls, and the remaining tests cover stage checks, floor types and the flip
 * guide. Boards are drawn as text, with o for the human side and x for the enemy.
 */
#include "reversi/battle/mode/ModeFixture.h"

#include "reversi/battle/player/combo/Manage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace reversi::battle::mode::testing {
namespace {

using Point = console::board::cell::Point;
using NormalMode = ModeFixture;

TEST_F(NormalMode, InitRegistersTheTenComputesAndPassesTheTutorialFlagOn) {
    Seat();
    auto mode = StartMode();
    for (int id = Normal::CellFlipDuring; id <= Normal::FloorChangeCompute; ++id) {
        ASSERT_NE(mode->GetCompute(id), nullptr) << id;
        EXPECT_FALSE(mode->GetCompute(id)->IsTutorial());
    }
    // The ten ids run from 0 to 9, so 10 is the first one without a compute, and running it
    // answers false.
    EXPECT_EQ(mode->GetCompute(10), nullptr);
    EXPECT_FALSE(mode->RunNormalCompute(10, nullptr));
    // The flag is set after Init, so it has to reach computes that are registered already.
    mode->SetTutorial(true);
    for (int id = Normal::CellFlipDuring; id <= Normal::FloorChangeCompute; ++id)
        EXPECT_TRUE(mode->GetCompute(id)->IsTutorial()) << id;
    EXPECT_EQ(mode->GetConfig().floor, 1u);
    // The stage of StartMode has one layout on floor 1, so the pattern is 1 whatever the random
    // source gives.
    EXPECT_EQ(mode->GetConfig().patternId, 1u);
    EXPECT_TRUE(mode->GetConfig().manFirst);
}

TEST_F(NormalMode, CheckMovableTellsPassNothingChosenChosenAndSynchro) {
    Seat();
    auto mode = StartMode();
    EXPECT_EQ(mode->CheckMovable(man), AbstractMode::NothingChosen);
    // A null player is answered like a player without a choice.
    EXPECT_EQ(mode->CheckMovable(nullptr), AbstractMode::NothingChosen);
    man->SetSelectPoint(Point("f5"));
    com->SetSelectPoint(Point("f4"));
    EXPECT_EQ(mode->CheckMovable(man), AbstractMode::Chosen);
    mode->SetIsSyncroBeat(true);
    EXPECT_EQ(mode->CheckMovable(man), AbstractMode::ChosenForSynchro);
    // The synchro wait holds back the human player; the enemy's choice is still answered as
    // Chosen.
    EXPECT_EQ(mode->CheckMovable(com), AbstractMode::Chosen);
    // A player on auto-pilot plays its choice even while the others wait for the beat.
    man->SetAutoPilot(true);
    EXPECT_EQ(mode->CheckMovable(man), AbstractMode::Chosen);
}

TEST_F(NormalMode, CheckMovableAsksForAPassWhenOnlyTheOpponentCanMove) {
    Seat();
    // The human side (first) has no move; the enemy can take the corner line.
    auto mode =
        StartMode({"xo......", "........", "........", "........", "........", "........", "........", "........"});
    // The picture must give a pass and not a finished game: o has no move, but x on a1 can play c1
    // and flip b1.
    ASSERT_FALSE(mode->GetBoard()->HasMovable());
    ASSERT_FALSE(mode->GetBoard()->HasGameOver());
    man->SetSelectPoint(Point("c1"));
    // A chosen square does not matter here, as the need to pass is answered first.
    EXPECT_EQ(mode->CheckMovable(man), AbstractMode::MustPass);
}

TEST_F(NormalMode, MovablePlaysTheChoiceAndBooksEachFlipAsACombo) {
    Seat();
    auto mode = StartMode();
    // Neither a1, which flips nothing, nor a point off the board is played, and no combo is booked
    // for them.
    man->SetSelectPoint(Point("a1"));
    EXPECT_EQ(mode->Movable(man), AbstractMode::NotMoved);
    man->SetSelectPoint(Point(9, 9));
    EXPECT_EQ(mode->Movable(man), AbstractMode::NotMoved);
    EXPECT_EQ(man->GetComboManage()->GetList().size(), 0u);

    man->SetSelectPoint(Point("f4"));
    const auto side = mode->GetCurrentState();
    ASSERT_EQ(mode->Movable(man), AbstractMode::Moved);
    // Playing a square does not change the side to move; that is left to TurnChange.
    EXPECT_EQ(mode->GetCurrentState(), side);
    const auto combos = man->GetComboManage()->GetList();
    ASSERT_EQ(combos.size(), 1u);
    const auto* flip = dynamic_cast<const player::combo::data::Flip*>(combos[0]);
    ASSERT_NE(flip, nullptr);
    // On the opening board o stands on d4 and x on e4. A stone on f4 encloses e4 alone, hence one
    // combo.
    EXPECT_EQ(std::string(flip->GetPoint()), "e4");
}

TEST_F(NormalMode, ATurnChangeHandsTheBoardOverAndARefusedPassRunsNothing) {
    Seat();
    auto mode = StartMode();
    EXPECT_FALSE(mode->Pass()); // the human side can move
    EXPECT_EQ(mode->GetCurrentState(), kMan);
    man->SetSelectPoint(Point("f4"));
    ASSERT_EQ(mode->Movable(man), AbstractMode::Moved);
    // Besides changing the side, this clears the combos and the chosen square of the player who
    // has just moved. Results that are needed from the move must be read before it.
    EXPECT_TRUE(mode->TurnChange(Normal::ChangeConfig()));
    EXPECT_EQ(mode->GetCurrentState(), kCom);
    EXPECT_EQ(mode->GetPracticePlayer(), com);
    EXPECT_TRUE(man->GetComboManage()->GetList().empty());
    EXPECT_TRUE(man->GetSelectPoint().HasEmpty());
    EXPECT_FALSE(mode->HasCurrentTurnMan());
}

TEST_F(NormalMode, ATurnIsOneMoveOfEachSide) {
    Seat();
    auto mode = StartMode();
    const std::vector<std::string> moves = {"f4", "f5", "e6"};
    std::vector<unsigned> turns = {mode->GetTurn()};
    for (const auto& square : moves) {
        ASSERT_TRUE(mode->GetBoard()->Movable(Point(square))) << square;
        mode->GetBoard()->TurnChange();
        turns.push_back(mode->GetTurn());
    }
    // The first entry is taken before any move. After f4 it is still turn 1, the reply f5
    // completes the turn and gives 2, and e6 is the first half of turn 2.
    EXPECT_EQ(turns, (std::vector<unsigned>{1, 1, 2, 2}));
}

TEST_F(NormalMode, EveryBagUsesEachPatternOnceAndARefillNeverRepeatsTheLast) {
    Seat();
    PictureNormal mode(StageWithFloors({{1, 4}, {2, 2}, {3, 1}}), &participants, kOpening);
    for (int round = 0; round < 20; ++round) {
        std::set<uint32_t> bag;
        // Four draws use up the four patterns of floor 1, so each round begins with a refill. The
        // pattern in use at that moment is the one that the first new draw must avoid.
        uint32_t last = mode.GetPatternId();
        for (int sheet = 0; sheet < 4; ++sheet) {
            const uint32_t id = mode.LotPatternID(1);
            if (sheet == 0) {
                EXPECT_NE(id, last);
            }
            EXPECT_GE(id, 1u);
            EXPECT_LE(id, 4u);
            bag.insert(id);
        }
        // Four draws within 1 to 4 that give four different ids mean that no pattern was repeated
        // or left out.
        EXPECT_EQ(bag.size(), 4u);
    }
    // With one layout there is nothing else to draw, so the rule against repeats gives way. Floor
    // 4 has no entry in the stage and throws.
    EXPECT_EQ(mode.LotPatternID(3), 1u);
    EXPECT_EQ(mode.LotPatternID(3), 1u);
    EXPECT_THROW(mode.LotPatternID(4), std::out_of_range);
}

TEST_F(NormalMode, AStageThatLeavesAReachableFloorWithoutLayoutsIsRefused) {
    Seat();
    struct Case {
        const char* what;
        unsigned floorMax;
        std::map<unsigned, uint32_t> layouts;
        bool starts;
    };
    // Each floor from 1 up to floorMax needs an entry with at least one layout. With floorMax 3
    // and layouts for floors 1 and 3, for example, floor 2 is uncovered and Init answers false.
    const Case cases[] = {
        {"every floor has layouts", 3, {{1, 2}, {2, 1}, {3, 1}}, true},
        {"the middle floor is missing", 3, {{1, 2}, {3, 1}}, false},
        {"the last floor is missing", 2, {{1, 1}}, false},
        {"a floor with no layouts", 2, {{1, 1}, {2, 0}}, false},
        {"the first floor is missing", 1, {{2, 1}}, false},
    };
    for (const Case& item : cases) {
        Stage stage = StageWithFloors(item.layouts);
        stage.mStageMain.setFloorMax(item.floorMax);
        PictureNormal mode(stage, &participants, kOpening);
        EXPECT_EQ(mode.Init(true), item.starts) << item.what;
    }
}

TEST_F(NormalMode, ABagLeftFromAnotherFloorIsEmptiedFirst) {
    Seat();
    PictureNormal mode(StageWithFloors({{1, 4}, {2, 2}}), &participants, kOpening);
    mode.LotPatternID(1); // three ids of floor 1 stay in the bag
    ASSERT_EQ(mode.GetPatternBag().size(), 3u);
    // The leftover ids could include 3 or 4, which floor 2 does not have. Six draws also go
    // through several bags of two, so later refills are checked as well.
    for (int sheet = 0; sheet < 6; ++sheet) EXPECT_LE(mode.LotPatternID(2), 2u);
}

TEST_F(NormalMode, FloorTypeIsTheStrongestEntranceOfTheFloor) {
    Seat();
    Stage stage = StageWithFloors({{1, 1}});
    // The highest value for floor 1 is neither first nor last, so taking the first or last row
    // would give a wrong answer.
    for (const auto& [floor, animation] : std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}, {1, 2}, {1, 1}, {2, 0}}) {
        lib::orm::VStagePlayerEnemy row;
        row.setFloorId(floor);
        row.setAnimationType(animation);
        stage.stageStart.vStagePlayerEnemyList.push_back(row);
    }
    PictureNormal mode(stage, &participants, kOpening);
    EXPECT_EQ(mode.GetFloorType(1), 2u);
    // A floor whose rows all have type 0 answers 0, while floor 3, which has no row at all,
    // throws.
    EXPECT_EQ(mode.GetFloorType(2), 0u);
    EXPECT_THROW(mode.GetFloorType(3), std::out_of_range);
}

TEST_F(NormalMode, TheGuideShowsTheFlipsOfAPoint) {
    Seat();
    auto mode =
        StartMode({"........", "........", "........", "...ox...", "...xxx..", "........", "........", "........"});
    // From f6 the diagonal passes x on e5 and ends at o on d4, so e5 flips. Straight up, x on f5
    // is followed by the empty f4, so it stays.
    const auto points = mode->GetGuidePointList(Point("f6"), Normal::GuideFlip);
    std::vector<std::string> squares;
    for (const auto& point : points) squares.push_back(std::string(point));
    EXPECT_EQ(squares, (std::vector<std::string>{"e5"}));
    EXPECT_TRUE(mode->GetGuidePointList(Point("a1"), Normal::GuideFlip).empty());
}

} // namespace
} // namespace reversi::battle::mode::testing
