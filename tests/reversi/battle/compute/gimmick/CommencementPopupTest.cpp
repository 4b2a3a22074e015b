/*
 * Runs the gimmick lottery on a board and checks which gimmicks it places, how many and which it
 * lists. SetUp writes master records and quest layouts to the test's folder, from which a board is
 * then set up by its stage and floor numbers. Rows name a gimmick by id with a rate, a count and a
 * maximum; Run hands them to a popup through Init and Exec and returns the listed gimmicks. What
 * one run places stays live for the next, and several tests build on that.
 */
#include "reversi/battle/compute/gimmick/CommencementPopup.h"

#include "lib/orm/MGimmickMain.h"
#include "reversi/DataFixture.h"
#include "reversi/battle/board/BoardFixture.h"
#include "reversi/battle/compute/gimmick/TurnPopup.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/HitPointRecovery.h"
#include "reversi/battle/gimmick/data/Obstacle.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"

#include <algorithm>

namespace reversi::battle::compute::gimmick {
namespace {

using battle::board::testing::Rows;
using console::board::cell::Point;
using Id = player::Object::E_Player_Id;
using Registry = battle::gimmick::data::ControllerSingleton;

// SetUp writes one record under each of these ids, and the rows must use the same ids to reach a
// gimmick type.
constexpr unsigned kDamage = 10, kRecovery = 30, kObstacle = 50, kTreasure = 60;

const Rows kOpening = {"........", "........", "........", "...EP...", "...PE...", "........", "........", "........"};
// Two free squares.
const Rows kNearlyFull = {"########", "########", "########", "##.EP###",
                          "###PE.##", "########", "########", "########"};

// The popups run with the same human and computer throughout; the boards belong to the tests,
// since their layouts differ.
class GimmickLottery : public battle::board::testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // One master record per type. Only id and type are set, as the lottery's numbers come from
        // the rows.
        for (const auto& [id, type] :
             std::vector<std::pair<unsigned, unsigned>>{{kDamage, battle::gimmick::GimmickDamage},
                                                        {kRecovery, battle::gimmick::GimmickHitPointRecovery},
                                                        {kObstacle, battle::gimmick::GimmickObstacle},
                                                        {kTreasure, battle::gimmick::GimmickTreasure}}) {
            lib::orm::MGimmickMain record;
            record.setMGimmickMainId(id);
            record.setGimmickType(type);
            reversi_test::writeMaster(folder.path(), record, id);
        }
        WriteQuestLayout(1, 1, kOpening);
        WriteQuestLayout(1, 2, kNearlyFull);
        // The group owns the player, and man is a plain pointer into it, valid as long as the
        // group keeps that player.
        group.Add(std::make_unique<player::Object>(Id::Man));
        man = group.GetPlayer(0);
    }
    // The rate is in thousandths, lotValue is the number of gimmicks asked for and maxValue limits
    // how many of that id may be live together.
    static lib::orm::VFloorGimmick Row(unsigned id, unsigned rate, unsigned lotValue, unsigned maxValue) {
        lib::orm::VFloorGimmick row;
        row.setMGimmickMainId(id);
        row.setLotRate(rate);
        row.setLotValue(lotValue);
        row.setMaxValue(maxValue);
        return row;
    }
    // Runs the lottery as the mode does and gives the gimmicks listed.
    std::vector<battle::gimmick::data::GimmickSource*> Run(CommencementPopup& popup, battle::board::Board& board,
                                                           const std::vector<lib::orm::VFloorGimmick>& rows) {
        auto option = std::make_unique<CommencementPopup::Option>();
        option->floorGimmicks = rows;
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(popup.Init(&board, man, &com, std::move(option)));
        popup.Exec();
        return popup.GetResult()->gimmicks;
    }
    // Number of values taken from the random source so far; two readings show whether a step drew
    // at all.
    static int Pops() { return lib::RandomSingleton::GetInstance()->GetPopCount(); }

    player::Group group{0};
    player::Object* man = nullptr;
    player::Object com{Id::Com};
};

TEST_F(GimmickLottery, ARateOf1000AlwaysWinsAndARateOf0NeverDraws) {
    battle::board::Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    TurnPopup popup;
    const int before = Pops();
    EXPECT_TRUE(Run(popup, board, {Row(kDamage, 0, 1, 5)}).empty());
    EXPECT_EQ(Pops(), before) << "no draw for a rate of 0";
    // Both rows win their draw, but the second asks for zero gimmicks, so one is placed.
    const auto placed = Run(popup, board, {Row(kDamage, 1000, 1, 5), Row(kDamage, 1000, 0, 5)});
    ASSERT_EQ(placed.size(), 1u) << "a row without a count places nothing";
    EXPECT_EQ(placed[0]->GetGimmickType(), battle::gimmick::GimmickDamage);
    EXPECT_EQ(placed[0]->GetContinuousTurn(), battle::gimmick::data::GimmickSource::kPermanent);
    EXPECT_EQ(placed[0]->GetSide(), board.GetCurrentState());
    // The gimmick's own point and layer must lead back to the same object on the board.
    EXPECT_EQ(board.GetBattleCell(placed[0]->GetAttachPoint())->GetGimmickByLayer(placed[0]->GetAttachLayer()),
              placed[0]);
    EXPECT_TRUE(Registry::GetInstance()->HasConfirmation(placed[0]));
}

TEST_F(GimmickLottery, RecoveryRatesRiseForAMultiplayerGroupOnly) {
    battle::board::Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    TurnPopup popup;
    // An empty run, only to give the popup its board and player before the rate is asked for
    // directly.
    Run(popup, board, {});
    EXPECT_EQ(popup.GetGimmickLotRate(kRecovery, 400), 400u) << "solo";
    // The members join after that run, so the rate must be worked out from the group as it stands
    // when asked.
    for (int64_t person : {2, 3}) {
        auto member = std::make_unique<player::Object>(Id::Man);
        member->SetControlTPlayerMainId(person);
        group.Add(std::move(member));
    }
    // For three players 400 becomes 540, which is 1.35 times as much; damage keeps its 400.
    EXPECT_EQ(popup.GetGimmickLotRate(kRecovery, 400), 540u);
    EXPECT_EQ(popup.GetGimmickLotRate(kDamage, 400), 400u);
}

// The first run leaves two live under a maximum of 3. Asking for 1000 then adds 3 - 2 = 1, and
// with three live the last run adds none.
TEST_F(GimmickLottery, TheMaximumAndTheFreeSquaresBoundTheCount) {
    battle::board::Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    TurnPopup popup;
    ASSERT_EQ(Run(popup, board, {Row(kDamage, 1000, 1, 3), Row(kDamage, 1000, 1, 3)}).size(), 2u);
    EXPECT_EQ(Run(popup, board, {Row(kDamage, 1000, 1000, 3)}).size(), 1u) << "two live of three";
    EXPECT_TRUE(Run(popup, board, {Row(kDamage, 1000, 1000, 3)}).empty());

    battle::board::Board full;
    ASSERT_TRUE(full.Init(stage, Selection(1, 2, true)));
    full.SetGimmickObstacle();
    // Here the maximum of 60 is no limit; the two dots in the layout are.
    EXPECT_EQ(Run(popup, full, {Row(kRecovery, 1000, 1000, 60)}).size(), 2u) << "every free square";
}

TEST_F(GimmickLottery, EachGimmickIsOfItsTypesClassAndObstaclesChangeTheLegalMoves) {
    battle::board::Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    TurnPopup popup;
    const auto recoveries = Run(popup, board, {Row(kRecovery, 1000, 1, 1)});
    ASSERT_EQ(recoveries.size(), 1u);
    EXPECT_NE(dynamic_cast<battle::gimmick::data::HitPointRecovery*>(recoveries[0]), nullptr);

    // This first obstacle counts against the maximum of 60 in the loop below.
    const auto obstacles = Run(popup, board, {Row(kObstacle, 1000, 1, 50)});
    ASSERT_EQ(obstacles.size(), 1u);
    EXPECT_NE(dynamic_cast<battle::gimmick::data::Obstacle*>(obstacles[0]), nullptr);
    // Cover the whole board but the discs: no legal move can be left on an obstacle.
    for (int i = 0; i < 60 && board.GetEmptyPointList().size() > 0; ++i)
        Run(popup, board, {Row(kObstacle, 1000, 1, 60)});
    // Each pass above asks for one obstacle, and 64 squares less 4 discs leave 60, so sixty passes
    // are enough to fill the board. The list and HasMovable must then agree that no move is left.
    const std::vector<Point> legal = board.GetMovableList();
    EXPECT_TRUE(legal.empty());
    EXPECT_FALSE(board.HasMovable());
}

TEST_F(GimmickLottery, AFloorsStartListsTheTreasuresAlreadyThereBeforeTheNewGimmicks) {
    battle::board::Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    TurnPopup turn;
    // Placed by a turn's popup, so the treasure is already on the board when the floor's start
    // runs.
    const auto treasures = Run(turn, board, {Row(kTreasure, 1000, 1, 1)});
    ASSERT_EQ(treasures.size(), 1u);
    CommencementPopup start;
    const auto listed = Run(start, board, {Row(kDamage, 1000, 1, 1)});
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], treasures[0]);
    EXPECT_EQ(listed[1]->GetGimmickType(), battle::gimmick::GimmickDamage);
    // The maximum is 2 because one damage gimmick is live already; with 1 nothing new could be
    // placed.
    EXPECT_EQ(Run(turn, board, {Row(kDamage, 1000, 1, 2)}).size(), 1u) << "a turn lists only the new";
}

} // namespace
} // namespace reversi::battle::compute::gimmick
