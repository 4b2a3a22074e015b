// The gimmick views: every gimmick type lets the battle go on, with or without a view; a warp carries the unit
// to its exit; a view never touches its gimmick once its run has completed, and clearing stops everything.
#include <gtest/gtest.h>

#include <set>

#include "reversi/battle/gimmick/data/Treasure.h"
#include "reversi/battle/gimmick/data/Warp.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/battle/parts/Gimmick.h"
#include "reversi/scene/battle/parts/gimmick/Warp.h"
#include "reversi/scene/battle/parts/FakeEffectStage.h"

namespace reversi::scene::battle::parts::testing {
namespace {

using reversi::battle::gimmick::data::GimmickSource;
using Point = console::board::cell::Point;
using Cell = console::board::cell::Cell;

// Puts a real Gimmick part on a fake stage. The two refer to each other: the part receives the
// stage when created, and the stage then gets a plain pointer back, so the stage has to come
// first. Tests make gimmicks with make(), hand them to the part and advance time with seconds().
class GimmickViewTest : public reversi::scene::testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        layer = engine::Node::create();
        scene->addChild(layer.get());
        stage = std::make_shared<FakeEffectStage>(layer.get());
        part = Gimmick::create(nullptr, stage);
        stage->gimmicks = part.get();
    }
    void TearDown() override {
        // Views and timers are stopped while the scene and the gimmicks still exist; the base
        // class tears down only afterwards.
        part->clear();
        part = nullptr;
        SceneStage::TearDown();
    }

    // A gimmick of that type on a cell; kept by the test like the model's registry keeps it.
    GimmickSource* make(uint32_t type, Point cell) {
        // The type doubles as the animation id. The source is created from a raw pointer to its
        // master, so both are stored in the fixture; the pointer returned is valid until its entry
        // leaves sources.
        auto master = std::make_unique<reversi::battle::gimmick::data::master::Gimmick>();
        master->setGimmickType(type);
        master->setAnimationId(type);
        auto source = GimmickSource::Create(master.get(), nullptr, Cell::Second);
        source->SetAttachPoint(cell);
        masters.push_back(std::move(master));
        sources.push_back(std::move(source));
        return sources.back().get();
    }
    // A completion that counts its calls.
    Gimmick::Completion counting(int& calls) {
        // The counter is captured by reference, so it must live for as long as the completion can
        // still be called.
        return [&calls](gimmick::GimmickBase*) { ++calls; };
    }

    engine::RefPtr<engine::Node> layer;
    std::shared_ptr<FakeEffectStage> stage;
    engine::RefPtr<Gimmick> part;
    std::vector<std::unique_ptr<reversi::battle::gimmick::data::master::Gimmick>> masters;
    // Declared after masters, so it is destroyed first and no source outlives the master it was
    // made from.
    std::vector<std::unique_ptr<GimmickSource>> sources;
};

// Types without a view matter as much as those with one: the battle waits for the completion, so
// it must come exactly once for both. All types can use the same cell because each is removed
// before the next is put.
TEST_F(GimmickViewTest, EveryGimmickTypeLetsTheTurnGoOn) {
    for (uint32_t type = 1; type <= 15; ++type) {
        SCOPED_TRACE("gimmick_type " + std::to_string(type));
        GimmickSource* source = make(type, Point(2, 3));
        part->put(source);
        const bool hasView = part->getGimmick(source) != nullptr;
        EXPECT_EQ(hasView, (std::set<uint32_t>{3, 4, 6, 7, 10, 14, 15}.count(type) > 0));
        int invoked = 0;
        int blocked = 0;
        part->invoke(source, counting(invoked));
        seconds(4);
        EXPECT_EQ(invoked, 1);
        // A separate counter, so a late second completion of the first run could not pass for the
        // blocked one.
        part->invokeAnti(source, counting(blocked));
        seconds(1);
        EXPECT_EQ(blocked, 1);
        part->disappear(source);
        part->remove(source);
        seconds(1);
        EXPECT_EQ(part->getGimmick(source), nullptr);
    }
    // Both counts are added because a view that getGimmick() no longer finds may still be playing
    // its departure.
    EXPECT_EQ(part->getViewCount() + part->getLeavingCount(), 0u);
}

// Checks along one clock: nothing has moved at 0.9 s, the unit is handed over by 1.1 s, the
// completion has come by 2.1 s, the entrance is gone by 3.1 s and the exit by 4.1 s.
TEST_F(GimmickViewTest, AWarpCarriesTheUnitToItsExitAndBothEndsLeaveInTurn) {
    auto* entrance = static_cast<reversi::battle::gimmick::data::Warp*>(make(10, Point(2, 2)));
    auto* exit = static_cast<reversi::battle::gimmick::data::Warp*>(make(10, Point(7, 6)));
    reversi::battle::player::Object owner(reversi::battle::player::Object::E_Player_Id::Man);
    reversi::battle::player::Unit traveller(&owner, 1);
    entrance->SetToGimmickSource(exit);
    // The traveller is set on the exit, not on the entrance, and the change is expected on the
    // exit's cell.
    exit->SetWarpUnit(&traveller);
    stage->standUnit(Point(2, 2));
    stage->standUnit(Point(7, 6));
    part->put(entrance);
    part->put(exit);
    int done = 0;
    part->invoke(entrance, counting(done));
    seconds(0.9f);
    EXPECT_TRUE(stage->changedUnits.empty());
    seconds(0.2f);
    ASSERT_EQ(stage->changedUnits.size(), 1u);
    EXPECT_EQ(stage->changedUnits[0].first, std::make_pair(7, 6));
    EXPECT_EQ(stage->changedUnits[0].second, &traveller);
    EXPECT_EQ(done, 0);
    seconds(1.0f);
    EXPECT_EQ(done, 1);
    // The entrance lets its gimmick go with the completion: the battle may release it now.
    sources.front().reset();
    // The entrance's gimmick is already destroyed during this second, while its view is still
    // leaving, so the view must not read it any more.
    seconds(1.0f);
    // The entrance has gone 3 s after its start; the exit stays until 3 s after its own.
    EXPECT_EQ(part->getViewCount() + part->getLeavingCount(), 1u);
    EXPECT_NE(part->getGimmick(exit), nullptr);
    seconds(1.0f);
    EXPECT_EQ(part->getViewCount() + part->getLeavingCount(), 0u);
    EXPECT_EQ(done, 1);
}

// The exit is linked but never put, so it has no view to take the unit over. The completion must
// still come, with no unit changed.
TEST_F(GimmickViewTest, AWarpWhoseExitHasNoViewStillLetsTheBattleGoOn) {
    auto* entrance = static_cast<reversi::battle::gimmick::data::Warp*>(make(10, Point(2, 2)));
    auto* exit = static_cast<reversi::battle::gimmick::data::Warp*>(make(10, Point(7, 6)));
    entrance->SetToGimmickSource(exit);
    part->put(entrance);
    int done = 0;
    part->invoke(entrance, counting(done));
    seconds(2.1f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(stage->changedUnits.empty());
}

TEST_F(GimmickViewTest, ClearingStopsTheViewsAndTheirTimers) {
    // Taken after the fixture has added the stage's own sprites, so the comparison at the end
    // covers only what the views added.
    const std::size_t before = layer->getChildrenCount();
    GimmickSource* warp = make(10, Point(2, 2));
    GimmickSource* cure = make(3, Point(3, 3));
    part->put(warp);
    part->put(cure);
    int done = 0;
    part->invoke(warp, counting(done));
    part->invoke(cure, counting(done));
    seconds(0.5f);
    // Half a second in, both runs are still pending. The part is cleared before the sources are
    // freed, and the four seconds that follow would expose a timer that survived.
    part->clear();
    sources.clear();
    seconds(4);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(part->getViewCount() + part->getLeavingCount(), 0u);
    EXPECT_EQ(layer->getChildrenCount(), before);
}

TEST_F(GimmickViewTest, ATreasureCreditsWhatItHoldsAfterItsCompletion) {
    struct Chest {
        uint32_t effectType;
        int64_t money;
        int64_t treasures;
    };
    // Effect type 1 pays its 500 as money, 8 as treasures, and 5 credits neither.
    for (const Chest chest : {Chest{1, 500, 0}, Chest{8, 0, 500}, Chest{5, 0, 0}}) {
        SCOPED_TRACE("effect_type " + std::to_string(chest.effectType));
        stage->money = stage->treasures = 0;
        auto* source = static_cast<reversi::battle::gimmick::data::Treasure*>(make(6, Point(4, 4)));
        lib::orm::VTreasure contents;
        contents.setEffectType(chest.effectType);
        contents.setObjectNum(500);
        source->SetVTreasure(contents);
        part->put(source);
        // Starts at -1 so that a completion that never came differs from one that came with
        // nothing credited yet, which is 0.
        int64_t creditedAtCompletion = -1;
        // The chest is gone the moment the battle hears of the run's end.
        part->invoke(source, [&](gimmick::GimmickBase*) {
            // Read before the chest is destroyed on the next line. The credit arrives later, so
            // the view must have taken the amount from the gimmick before this call.
            creditedAtCompletion = stage->money + stage->treasures;
            sources.pop_back();
        });
        seconds(3);
        EXPECT_EQ(creditedAtCompletion, 0);
        EXPECT_EQ(stage->money, chest.money);
        EXPECT_EQ(stage->treasures, chest.treasures);
    }
    // The stage is shared by all three chests and keys is never reset, so both icons are looked up
    // once at the end.
    EXPECT_TRUE(stage->keys.count("treasure_icon"));
    EXPECT_TRUE(stage->keys.count("money_icon"));
}

// The view can no longer be found right after the call, yet the completion waits for the block's
// animation to end.
TEST_F(GimmickViewTest, ABlockedPutDestroyGimmickLosesItsViewAtOnceWhileTheBlockPlaysOn) {
    GimmickSource* source = make(3, Point(5, 5));
    part->put(source);
    int blocked = 0;
    part->invokeAnti(source, counting(blocked));
    EXPECT_EQ(part->getGimmick(source), nullptr);
    EXPECT_EQ(blocked, 0);
    seconds(1);
    EXPECT_EQ(blocked, 1);
}

TEST_F(GimmickViewTest, ARecoveryVanishesAtOnceWhileABombPlaysItsDisappearanceFirst) {
    GimmickSource* cure = make(4, Point(1, 1));
    GimmickSource* bomb = make(7, Point(2, 1));
    part->put(cure);
    part->put(bomb);
    int cureDone = 0;
    int bombDone = 0;
    part->disappear(cure, counting(cureDone));
    part->disappear(bomb, counting(bombDone));
    EXPECT_EQ(part->getGimmick(cure), nullptr);
    EXPECT_EQ(part->getGimmick(bomb), nullptr);
    seconds(2);
    // The recovery's completion is dropped, not merely delayed: two seconds later it still has not
    // been called, while the bomb's has come once.
    EXPECT_EQ(cureDone, 0);
    EXPECT_EQ(bombDone, 1);
    EXPECT_EQ(part->getViewCount() + part->getLeavingCount(), 0u);
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
