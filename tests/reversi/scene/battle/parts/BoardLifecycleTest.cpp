/*
 * Checks that the board's animations clean up after themselves and report once. Node counts of the
 * whole scene show whether repeated changes pile up views and whether a released board takes its
 * nodes along. Other tests compare the draw count of the shared random source before and after an
 * animation, with and without readable layouts. Reports are collected in the fixture's event list,
 * which keeps growing until a test clears it.
 */
#include "reversi/scene/battle/parts/Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Sprite.h"
#include "lib/RandomSingleton.h"
#include "reversi/scene/battle/parts/BoardStage.h"
#include "reversi/scene/battle/parts/Cell.h"
#include "reversi/scene/battle/parts/common/TimingBeat.h"

namespace reversi::scene::battle::parts::testing {
namespace {

// Counts the node itself and everything below it, so a node with two childless children gives 3.
std::size_t CountNodes(const engine::Node* node) {
    std::size_t count = 1;
    for (const auto& child : node->getChildren()) count += CountNodes(child.get());
    return count;
}

class BoardLifecycle : public BoardStage {
protected:
    // A running total: tests take it after Start() and compare only the difference.
    int Pops() const { return lib::RandomSingleton::GetInstance()->GetPopCount(); }
    // Plays the assets or, when `withAssets` is false, nothing but the battle's own files.
    void Assets(bool withAssets) {
        // Tests call this after Start(), so the board is already built and only files looked up
        // from then on are missing.
        if (!withAssets) engine::FileUtils::getInstance().setSearchPaths({writable()});
    }
};

TEST_F(BoardLifecycle, RepeatedBoardChangesLeaveAsManyNodesAsBefore) {
    Start();
    std::vector<std::size_t> counts;
    for (int change = 0; change < 4; ++change) {
        board->runBoardChangeAnimation();
        frames(60);
        // The change does not finish by itself here; its second half is asked for once the first
        // has had 60 frames.
        board->requestBoardChangeFinishAnimation();
        frames(90);
        counts.push_back(CountNodes(scene.get()));
    }
    // The first change is the baseline, so nodes it creates once and keeps are allowed. One node
    // left over per change would make the last count three higher.
    EXPECT_EQ(counts[1], counts[0]);
    EXPECT_EQ(counts[3], counts[0]);
    ExpectPiecesEqualModel();
}

TEST_F(BoardLifecycle, NoReportReachesAnythingOnceTheBoardIsGone) {
    Start();
    man()->SetSelectPoint(model()->GetMovableList().front());
    PlayChosen(man());
    // Two frames leave the move's animations under way when the board is released.
    frames(2);
    events.clear();
    const std::size_t before = CountNodes(scene.get());
    board = nullptr;
    // References still waiting in the pool would keep the board alive, so they are let go before
    // the nodes are counted.
    engine::AutoreleasePool::current().clear();
    EXPECT_LT(CountNodes(scene.get()), before) << "its nodes went with it";
    // Long enough for a delayed action that survived the board to show itself as an event.
    frames(120);
    EXPECT_TRUE(events.empty());
}

// The views' draws on the shared source happen in number whether or not their layouts can be read.
class BoardDraws : public BoardLifecycle, public ::testing::WithParamInterface<bool> {};

// Runs once with layouts and once without. If a missing file skipped a draw, every later number
// from the shared source would shift.
TEST_P(BoardDraws, TheStageStartShufflesEachSide) {
    Start();
    Assets(GetParam());
    const int before = Pops();
    int called = 0;
    board->runAppearanceCellUnitAnimation([&called] { ++called; });
    // Two pieces a side: one draw each, the second side's once the first side has appeared.
    EXPECT_EQ(Pops(), before + 1);
    frames(90);
    EXPECT_EQ(Pops(), before + 2);
    EXPECT_EQ(called, 1);
    for (const auto& [index, record] : board->getCellMap()) {
        const Cell* cell = record->cell.get();
        // Cells without a piece image pass; each of the others must have ended up visible.
        EXPECT_TRUE(!cell->hasPieceImage() || cell->getUnitSprite()->isVisible()) << index;
    }
}

TEST_P(BoardDraws, ASkillFlipDrawsOnceAfterItsDelayAndCallsBackOnce) {
    Start();
    Assets(GetParam());
    Cell* cell = view(Point(4, 4));
    const int before = Pops();
    int called = 0;
    cell->runOverTurnAnimation(
        model()->GetBattleCell(Point(4, 4))->GetUnit(), Cell::E_Over_Turn_Type::Skill, 0.2f,
        [&called](engine::Node*, void*) { ++called; }, nullptr);
    EXPECT_EQ(Pops(), before) << "nothing is drawn before the delay";
    frames(6);
    EXPECT_EQ(called, 0);
    frames(60);
    // The draw comes when the flip starts, not when it is requested, so the delay decides its
    // place among other draws.
    EXPECT_EQ(Pops(), before + 1);
    EXPECT_EQ(called, 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BoardDraws, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "WithLayouts" : "WithoutLayouts"; });

TEST_F(BoardLifecycle, TheTimingBeatRingRunsOutAsAMissAndReportsOnce) {
    Start();
    EXPECT_FALSE(board->isTimingBeatOccured()) << "no unit earns a timing beat";
    const unsigned index = model()->GetIndexFromPoint(Point(3, 3));
    // The ring is started directly, since no unit on this board would bring it about.
    board->runTimingBeatAnimation(index);
    EXPECT_TRUE(board->isTimingBeatActive());
    // The test deck's unit shrinks the ring at once after its half-second swell: a tap then reads 1.
    frames(33);
    EXPECT_NEAR(board->getTimingBeatScaleValue(), 1.0f, 1e-4f);
    frames(120);
    EXPECT_FALSE(board->isTimingBeatActive());
    EXPECT_EQ(std::count(events.begin(), events.end(), E_NotificationId::ReverseEnd), 1);
    // A decision that arrives after the ring has run out must not send a second report.
    board->decisionTimingBeatFromPoint({0, 0});
    frames(30);
    EXPECT_EQ(std::count(events.begin(), events.end(), E_NotificationId::ReverseEnd), 1) << "decided once only";
}

TEST(TimingBeatGrade, EachGradeShowsItsProductionAndAnUnknownOneTheMiss) {
    // Only 8 to 11 are grades. 12 and 0 lie outside them and fall back to the miss, which is also
    // the name of grade 8.
    const std::vector<std::pair<unsigned, std::string>> grades = {{8, "miss"},       {9, "good"},  {10, "great"},
                                                                  {11, "excellent"}, {12, "miss"}, {0, "miss"}};
    for (const auto& [grade, name] : grades) EXPECT_EQ(common::TimingBeat::getGradeName(grade), name) << grade;
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
