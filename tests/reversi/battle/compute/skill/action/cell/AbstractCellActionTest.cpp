/*
 * Runs single cell actions straight on chosen squares, without a skill around them, and checks
 * which squares each accepts and what it leaves behind. An action is bound to a cell, a practising
 * unit and the board by Init, and Exec then answers whether it applies and, in a real run, changes
 * the board and appends an entry to the shared result. The tests read the answer, the cell and the
 * last entry together. Refusals and previews must leave the result and the board as they were.
 */
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"

#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/compute/skill/SkillFixture.h"
#include "reversi/battle/compute/skill/action/cell/Barrier.h"
#include "reversi/battle/compute/skill/action/cell/Blow.h"
#include "reversi/battle/compute/skill/action/cell/Bomb.h"
#include "reversi/battle/compute/skill/action/cell/DamageFloor.h"
#include "reversi/battle/compute/skill/action/cell/TurnOver.h"
#include "reversi/battle/compute/skill/action/cell/Warp.h"
#include "reversi/battle/gimmick/data/DamageFloor.h"

#include <algorithm>

namespace reversi::battle::compute::skill::testing {
namespace {

using namespace action::cell;
using Gimmick = gimmick::E_Gimmick_Type;

// Every test starts with own discs on d4 and e5 and opponent discs on e4 and d5, and with one unit
// for each side.
class CellActions : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        Build({"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"});
        man = AddMan({{}});
        enemy = AddEnemy({{}});
        unit = man->GetDeck()->GetDeckSlot(1, 1);
        foe = enemy->GetDeck()->GetDeckSlot(1, 1);
        // Puts an enemy unit on e4, so that entries about this square can name the enemy as the
        // owner concerned.
        Stand("e4", foe);
        // The masters have to be registered before an action places a gimmick; a bomb whose value
        // names no registered one is refused.
        AddGimmickMaster(kWarp, gimmick::GimmickWarp);
        AddGimmickMaster(kFloor, gimmick::GimmickDamageFloor);
        AddGimmickMaster(kBomb, gimmick::GimmickBomb);
    }
    // Runs one action of the effect on the square; its answer.
    template <class Action>
    bool Run(const std::string& square, const Effect& effect, bool real, Action* action = nullptr) {
        // Used when the caller passes no action. A warp is passed in instead, because its list of
        // destinations has to be set before Exec.
        Action local(&result);
        Action& used = action ? *action : local;
        // A fresh id for each call keeps records apart within a test; tests that write a record
        // directly choose ids from 50 up, out of the counter's way.
        Data* record = WriteEffect(++ids, effect);
        auto source = SourceOf(record, unit);
        EXPECT_TRUE(used.Init(Cell(square), unit, board.get()));
        return used.Exec(source.get(), real);
    }
    board::Cell* Cell(const std::string& square) const { return board->GetBattleCell(Point(square)); }
    // A cell of the ring around the playing squares, which is reached by coordinates and not by a
    // square name.
    board::Cell* Wall() const { return board->GetBattleCell(Point(0, 4)); }
    // Needs at least one entry. The result owns it, so the pointer is good only as long as the
    // result keeps that entry.
    const action::ResultAction* Last() const { return result.GetActions().back().get(); }

    // A bomb effect names its master through its value, while the floor and warp effects in these
    // tests name none.
    static constexpr uint32_t kWarp = 300000;
    static constexpr uint32_t kFloor = 400000;
    static constexpr uint32_t kBomb = 700;
    Object* man = nullptr;
    EnemyObject* enemy = nullptr;
    PlayerUnit* unit = nullptr;
    PlayerUnit* foe = nullptr;
    ResultBattle result;
    uint32_t ids = 0;
};

// An own disc on d4 and the empty a1 are both refused, and so is the wall cell.
TEST_F(CellActions, BlowAndTurnOverTakeOnlyOpponentDiscs) {
    for (const std::string square : {"d4", "a1"}) {
        EXPECT_FALSE(Run<Blow>(square, {.type = Data::Blow}, true)) << square;
        EXPECT_FALSE(Run<TurnOver>(square, {.type = Data::TurnOver}, true)) << square;
    }
    Blow onWall(&result);
    onWall.Init(Wall(), unit, board.get());
    EXPECT_FALSE(onWall.Exec(SourceOf(WriteEffect(99, {.type = Data::Blow}), unit).get(), true));
    // None of the five refused real runs may have left an entry.
    EXPECT_TRUE(result.GetActions().empty());
    EXPECT_EQ(board->GetState(Point("d4")), kMan);

    // The answer is the one a real run would give, but neither the disc nor the result may change.
    EXPECT_TRUE(Run<Blow>("e4", {.type = Data::Blow}, false));
    EXPECT_EQ(board->GetState(Point("e4")), kCom) << "a preview changes nothing";
    EXPECT_TRUE(result.GetActions().empty());
}

TEST_F(CellActions, TurnOverGivesTheDiscItsUnitAndColourAndACombo) {
    const uint32_t combos = man->GetComboManage()->GetCount();
    EXPECT_TRUE(Run<TurnOver>("e4", {.type = Data::TurnOver}, true));
    EXPECT_EQ(Cell("e4")->GetUnit(), unit);
    EXPECT_EQ(board->GetState(Point("e4")), kMan);
    EXPECT_EQ(man->GetComboManage()->GetCount(), combos + 1);
    // The turned square is also entered in the board's list of points to ignore when flipping.
    const auto& ignored = board->GetIgnoreFlipPointList();
    EXPECT_NE(std::find(ignored.begin(), ignored.end(), Point("e4")), ignored.end());
    ASSERT_EQ(result.GetActions().size(), 1u);
    const auto* entry = dynamic_cast<const TurnOver::ResultAction*>(Last());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->point, Point("e4"));
    EXPECT_EQ(entry->owner, enemy) << "the former unit's owner";
    EXPECT_EQ(entry->effectType, Data::TurnOver);

    // A second opponent disc with a unit shows that a blow clears both the unit and the colour,
    // and adds one combo just as the turn over did.
    Stand("d5", foe);
    EXPECT_TRUE(Run<Blow>("d5", {.type = Data::Blow}, true));
    EXPECT_EQ(Cell("d5")->GetUnit(), nullptr);
    EXPECT_EQ(board->GetState(Point("d5")), console::board::cell::Cell::Empty);
    EXPECT_EQ(man->GetComboManage()->GetCount(), combos + 2);
}

TEST_F(CellActions, PlacedGimmicksBelongToThePracticeOwnerWithTheirTurnLimits) {
    EXPECT_TRUE(Run<Bomb>("c3", {.type = Data::Bomb, .value = kBomb, .continuousType = 1, .continuousTurn = 3}, true));
    const auto* bomb = dynamic_cast<const Bomb::ResultAction*>(Last());
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(bomb->gimmickSource, nullptr);
    // The entry and the cell have to point at the same gimmick, here on the lower layer.
    EXPECT_EQ(Cell("c3")->GetGimmickByLayer(gimmick::E_Gimmick_Layer::Lower), bomb->gimmickSource);
    EXPECT_EQ(bomb->gimmickSource->GetContinuousTurn(), 3);
    EXPECT_EQ(bomb->gimmickSource->GetOwner(), man);
    EXPECT_EQ(bomb->gimmickSource->GetAttachType(), gimmick::E_Gimmick_Attach_Type::BySkill);
    EXPECT_FALSE(Run<Bomb>("c3", {.type = Data::Bomb, .value = kBomb}, true)) << "the cell holds a gimmick";
    EXPECT_FALSE(Run<Bomb>("d4", {.type = Data::Bomb, .value = kBomb}, true)) << "a disc";
    EXPECT_FALSE(Run<Bomb>("c4", {.type = Data::Bomb, .value = 12345}, true)) << "no such gimmick";

    // The disc on d4 kept the bomb out but doesn't hinder a floor, which goes to the upper layer.
    EXPECT_TRUE(Run<DamageFloor>(
        "d4",
        {.type = Data::DamageFloor, .continuousType = 2, .continuousTurn = 3, .triggerType = 3, .triggerValue = 4},
        true));
    const auto* floor = dynamic_cast<const DamageFloor::ResultAction*>(Last());
    ASSERT_NE(floor, nullptr);
    // Three turns were asked for, but under continuous type 2 they are not taken over and the
    // floor gets -1.
    EXPECT_EQ(floor->gimmickSource->GetContinuousTurn(), -1) << "turns count only under continuous type 1";
    // The floor's element comes from the effect's trigger value of 4.
    EXPECT_EQ(dynamic_cast<gimmick::data::DamageFloor*>(floor->gimmickSource)->GetElement(), 4u);
    EXPECT_EQ(Cell("d4")->GetGimmickByLayer(gimmick::E_Gimmick_Layer::Upper), floor->gimmickSource);
    EXPECT_FALSE(Run<DamageFloor>("d4", {.type = Data::DamageFloor}, false)) << "a skill's gimmick is there";
}

TEST_F(CellActions, TheFirstWarpNeedsTwoFreeDestinations) {
    Warp first(&result);
    // Two points are listed, but c3 is the square the warp itself would stand on, so only f5 is
    // left and the first warp is refused. Adding e6 makes two real destinations.
    first.SetNextMovablePointList({Point("f5"), Point("c3")});
    EXPECT_FALSE(Run<Warp>("c3", {.type = Data::Warp, .continuousTurn = 4}, false, &first)) << "one besides itself";
    first.SetNextMovablePointList({Point("f5"), Point("c3"), Point("e6")});
    EXPECT_TRUE(Run<Warp>("c3", {.type = Data::Warp, .continuousTurn = 4}, true, &first));
    const auto* placed = dynamic_cast<const Warp::ResultAction*>(Last());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gimmickSource->GetGimmickType(), gimmick::GimmickWarp);
    EXPECT_EQ(placed->gimmickSource->GetContinuousTurn(), 4) << "whatever the continuous type";

    Warp second(&result);
    second.SetNextMovablePointList({Point("f5")});
    // Only a preview, so c5 stays free and the next check differs in its destination alone.
    EXPECT_TRUE(Run<Warp>("c5", {.type = Data::Warp}, false, &second)) << "once a warp exists one is enough";
    // The first warp now stands on c3, so the single destination listed is taken.
    second.SetNextMovablePointList({Point("c3")});
    EXPECT_FALSE(Run<Warp>("c5", {.type = Data::Warp}, false, &second)) << "the destination holds a gimmick";
}

TEST_F(CellActions, TheWallRingTakesNoBarrierFloorOrWarp) {
    Data* barrier = WriteEffect(50, {.type = Data::Barrier});
    Data* floor = WriteEffect(51, {.type = Data::DamageFloor});
    Data* warp = WriteEffect(52, {.type = Data::Warp});
    Barrier onBarrier(&result);
    DamageFloor onFloor(&result);
    Warp onWarp(&result);
    // Two free destinations are supplied so that the wall alone can be the reason for the refusal.
    onWarp.SetNextMovablePointList({Point("f5"), Point("e6")});
    for (action::AbstractAction* each : std::initializer_list<action::AbstractAction*>{&onBarrier, &onFloor, &onWarp})
        each->Init(Wall(), unit, board.get());
    EXPECT_FALSE(onBarrier.Exec(SourceOf(barrier, unit).get(), true));
    EXPECT_FALSE(onFloor.Exec(SourceOf(floor, unit).get(), true));
    EXPECT_FALSE(onWarp.Exec(SourceOf(warp, unit).get(), true));
    // The refused actions must not have attached anything to the wall cell.
    EXPECT_TRUE(Wall()->HasEmptyGimmick());

    // Barriers are accepted on a disc as well as on an empty square, and the entry's owner follows
    // the unit standing there.
    EXPECT_TRUE(Run<Barrier>("e4", {.type = Data::Barrier}, true));
    EXPECT_EQ(Last()->owner, enemy);
    EXPECT_TRUE(Run<Barrier>("a1", {.type = Data::Barrier}, true));
    EXPECT_EQ(Last()->owner, nullptr) << "no unit on the cell";
}

} // namespace
} // namespace reversi::battle::compute::skill::testing
