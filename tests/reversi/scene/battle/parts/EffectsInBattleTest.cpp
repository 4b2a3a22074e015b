// The gimmick views and skill runners inside a booted battle scene: their stage answers with the scene's own
// board, dock and enemies; every gimmick type lets the battle go on; a warp shows its unit at the exit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "reversi/battle/board/Cell.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/gimmick/data/Warp.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/SampleBattleStage.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/scene/battle/parts/Cell.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/Gimmick.h"

namespace reversi::scene::battle::parts::testing {
namespace {

using Point = console::board::cell::Point;
using reversi::battle::gimmick::data::GimmickSource;

// Boots the sample battle, waits until its views exist, and then drives the gimmick part through
// the running scene rather than a fake stage. The tests build gimmick sources with `make`, hand
// them to the part with `put` and `invoke`, and step time by hand to see what has happened by
// then. The fixture owns the sources and their masters, while the tests and the gimmick part work
// with raw pointers to them. The accessors read through the live scene, so they need a `SetUp`
// that ran to its end.
class EffectsInBattleTest : public battle::testing::SampleBattleStage {
protected:
    void SetUp() override {
        SampleBattleStage::SetUp();
        // A skip in the base `SetUp` only returns from that function, so it has to be checked here
        // before a battle is started.
        if (IsSkipped()) return;
        Start();
        ASSERT_TRUE(RunUntil([&] { return reversi->getPartsGimmick() && reversi->getPartsBoard() && normal(); }))
            << "the battle never built its views";
        seconds(3);
    }
    void TearDown() override {
        // The battle ends first because its gimmick part was given raw pointers to these sources.
        Kill();
        sources.clear();
        SampleBattleStage::TearDown();
    }

    // Null until the manager exists, which lets the wait in `SetUp` poll it from the first frame.
    reversi::battle::mode::Normal* normal() const {
        return reversi->getManage() ? reversi->getManage()->GetRunningNormalMode() : nullptr;
    }
    Gimmick* gimmicks() const { return reversi->getPartsGimmick(); }
    EffectStage* effects() const { return gimmicks()->getStage(); }
    Cell* cellView(const Point& cell) const {
        return reversi->getPartsBoard()->getCellNode(normal()->GetBoard()->GetIndexFromPoint(cell));
    }
    // A gimmick of that type on a square, kept here as the battle's registry keeps it.
    GimmickSource* make(uint32_t type, Point cell) {
        // The type doubles as the animation id. The returned pointer stays good when the vectors
        // grow, since they move only the owning pointers, and it lasts until `TearDown`.
        auto master = std::make_unique<reversi::battle::gimmick::data::master::Gimmick>();
        master->setGimmickType(type);
        master->setAnimationId(type);
        auto source = GimmickSource::Create(master.get(), nullptr, console::board::cell::Cell::Second);
        source->SetAttachPoint(cell);
        masters.push_back(std::move(master));
        sources.push_back(std::move(source));
        return sources.back().get();
    }

    // Declared before `sources` so that it is destroyed after them: each source was created from a
    // raw pointer to its master.
    std::vector<std::unique_ptr<reversi::battle::gimmick::data::master::Gimmick>> masters;
    std::vector<std::unique_ptr<GimmickSource>> sources;
};

TEST_F(EffectsInBattleTest, TheStageAnswersWithTheScenesOwnViews) {
    EffectStage* views = effects();
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(views->layer(), reversi.get());
    EXPECT_EQ(views->boardSize(), 8);
    const Point cell(3, 5);
    EXPECT_EQ(views->cellScreenPoint(cell, true), reversi->getPartsBoard()->convertBoardPointToScreenPoint(cell, true));
    // A round trip: the point computed for (3, 5) must map back to (3, 5).
    EXPECT_EQ(views->screenToCell(views->cellScreenPoint(cell, true)), cell);
    EXPECT_FLOAT_EQ(views->boardScale(), reversi->getPartsBoard()->getContentScaleFactor());
    EXPECT_FALSE(views->dockItems().empty());
    EXPECT_NE(views->enemySprite(0), nullptr);
    EXPECT_EQ(views->aliveEnemyNumbers(), std::vector<int32_t>{0});
    EXPECT_NE(views->practicePlayer(), nullptr);
}

TEST_F(EffectsInBattleTest, EveryGimmickTypeLetsTheBattleGoOn) {
    for (uint32_t type = 1; type <= 15; ++type) {
        SCOPED_TRACE("gimmick_type " + std::to_string(type));
        // Gives each type its own square: types 1 to 7 take x 2 to 8 at y 2, and types 8 to 15
        // take x 1 to 8 at y 7.
        GimmickSource* source = make(type, Point(1 + static_cast<int32_t>(type % 8), type < 8 ? 2 : 7));
        gimmicks()->put(source);
        seconds(0.5f);
        // A count rather than a flag, so a callback that fires twice fails as well as one that
        // never fires.
        int done = 0;
        gimmicks()->invoke(source, [&done](gimmick::GimmickBase*) { ++done; });
        seconds(3.5f);
        EXPECT_EQ(done, 1);
        gimmicks()->remove(source);
    }
    EXPECT_EQ(gimmicks()->getViewCount() + gimmicks()->getLeavingCount(), 0u);
}

TEST_F(EffectsInBattleTest, AWarpShowsItsUnitAtTheExit) {
    // The cast is unchecked and relies on type 10 producing a `Warp`.
    auto* entrance = static_cast<reversi::battle::gimmick::data::Warp*>(make(10, Point(4, 4)));
    auto* exit = static_cast<reversi::battle::gimmick::data::Warp*>(make(10, Point(1, 2)));
    reversi::battle::player::Object* player = reversi->getManage()->GetPlayerManage()->GetManPlayer();
    reversi::battle::player::Unit* traveller = player->GetDeck()->TopStackUnitList();
    ASSERT_NE(traveller, nullptr);
    entrance->SetToGimmickSource(exit);
    exit->SetWarpUnit(traveller);
    gimmicks()->put(entrance);
    gimmicks()->put(exit);
    // The exit must start empty, or finding the traveller there later would prove nothing.
    ASSERT_EQ(cellView(Point(1, 2))->getShownUnit(), nullptr);
    int done = 0;
    gimmicks()->invoke(entrance, [&done](gimmick::GimmickBase*) { ++done; });
    seconds(1.5f);
    // The exit has taken the unit over and grown it back to its size.
    EXPECT_EQ(cellView(Point(1, 2))->getShownUnit(), traveller);
    EXPECT_TRUE(cellView(Point(1, 2))->hasPieceImage());
    engine::Sprite* arrived = cellView(Point(1, 2))->getUnitSprite();
    ASSERT_NE(arrived, nullptr);
    // A cell can hold the unit while its sprite is still at scale 0 and cannot be seen.
    EXPECT_GT(arrived->getScale(), 0.0f);
    seconds(1.0f);
    EXPECT_EQ(done, 1);
    // Nothing calls `remove` here, so both views must have gone by themselves 4.5 seconds after
    // the invoke.
    seconds(2.0f);
    EXPECT_EQ(gimmicks()->getViewCount() + gimmicks()->getLeavingCount(), 0u);
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
