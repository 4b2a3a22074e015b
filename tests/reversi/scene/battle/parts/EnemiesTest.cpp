// The enemy row: placement, entrances, target choice by touch, defeats and the hit points the gauges show.
#include "reversi/scene/battle/parts/Enemies.h"

#include "engine/render/Sprite.h"
#include "reversi/scene/battle/parts/EffectsFixture.h"

namespace reversi::scene::battle::parts::effects_testing {
namespace {

class EnemyRow : public EffectsFixture {};

TEST_F(EnemyRow, EnemiesAreCentredSideBySide) {
    EXPECT_EQ(Enemies::layoutCentres({150, 200, 150}, 640), (std::vector<int32_t>{145, 320, 495}));
    // Centres are whole numbers, truncated.
    EXPECT_EQ(Enemies::layoutCentres({201}, 640), (std::vector<int32_t>{319}));
    EXPECT_TRUE(Enemies::layoutCentres({}, 640).empty());
}

TEST_F(EnemyRow, ADeadEnemyGetsNoEntranceAndTheNextComesSooner) {
    AddEnemy({{.hp = 100}});
    EnemyObject* dead = AddEnemy({{.hp = 100}});
    AddEnemy({{.hp = 100}});
    dead->SetHp(0, true);
    row = Enemies::create(stage.get(), layout);
    row->popup(stage.get(), enemyBatch(), &enemies, nullptr, kAppearId, kEnemyId, 0.8f);
    ASSERT_EQ(row->get().size(), 3u);
    EXPECT_TRUE(row->get(1)->isDead());
    // Two entrances, 0.3 s apart after the first delay; the row's end is told 0.3 s after the last one began.
    seconds(0.8f + 0.25f);
    EXPECT_TRUE(row->get(0)->getEnemySprite());
    EXPECT_FALSE(row->get(2)->getEnemySprite());
    seconds(0.1f);
    EXPECT_TRUE(row->get(2)->getEnemySprite());
    EXPECT_FALSE(row->get(1)->getEnemySprite());
    EXPECT_TRUE(stage->posts[kAppearId].empty());
    seconds(0.3f);
    EXPECT_EQ(stage->posts[kAppearId].size(), 1u);
    EXPECT_EQ(row->getAliveEnemies().size(), 2u);
    EXPECT_EQ(row->getEnemiesPositionList().size(), 2u);
    // A defeat of an enemy whose view never stood starts nothing and reports nothing.
    EXPECT_FALSE(row->checkAttachDeadAnimation({dead}));
    seconds(1);
    EXPECT_TRUE(enemyKinds().empty());
}

TEST_F(EnemyRow, GaugesFollowHitsButNeverGoBelowWhatTheBattleLeft) {
    EnemyObject* enemy = AddEnemy({{.hp = 1000, .element = 1}});
    buildViews(nullptr);
    Enemy* view = row->get(0);
    EXPECT_EQ(view->getShownHitPoint(), 1000);
    // The battle has dealt its damage before the hits are shown.
    enemy->SetHp(700, true);
    view->obtainDamage(300);
    EXPECT_EQ(view->getShownHitPoint(), 700);
    // The bar drops at once; the fading trail follows.
    EXPECT_FLOAT_EQ(view->getGaugeBar()->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(view->getGaugeFadeBar()->getScaleX(), 1.0f);
    seconds(0.9f);
    EXPECT_FLOAT_EQ(view->getGaugeFadeBar()->getScaleX(), 0.7f);
    // More hits than the battle dealt stop at its hit points; a guts revival left 1.
    view->obtainDamage(300);
    EXPECT_EQ(view->getShownHitPoint(), 700);
    enemy->SetHp(1, true);
    view->obtainDamage(5000);
    EXPECT_EQ(view->getShownHitPoint(), 1);
    enemy->SetHp(0, true);
    view->obtainDamage(5000);
    EXPECT_EQ(view->getShownHitPoint(), 0);
    // A heal climbs after a short wait and reports when asked to.
    view->obtainHitPoint(500, true);
    EXPECT_FLOAT_EQ(view->getGaugeBar()->getScaleX(), 0.0f);
    seconds(0.9f);
    EXPECT_FLOAT_EQ(view->getGaugeBar()->getScaleX(), 0.5f);
    EXPECT_EQ(enemyKinds(), (std::vector<int>{2}));
    view->obtainHitPoint(500, true);
    seconds(0.9f);
    EXPECT_EQ(enemyKinds(), (std::vector<int>{2}));
}

TEST_F(EnemyRow, TwoHitsTellTheFirstAndOnlyTheFlaggedLast) {
    AddEnemy({{.hp = 1000, .element = 1}});
    AddEnemy({{.hp = 1000, .element = 1}});
    buildViews(nullptr);
    for (bool flagged : {false, true}) {
        stage->posts.clear();
        Enemy* view = row->get(flagged ? 1 : 0);
        view->setToDamageNum(2);
        view->setLastAttackedOfGroup(flagged);
        view->runDamagedAction();
        view->runDamagedAction();
        // A third reaction has nothing pending and tells nothing.
        view->runDamagedAction();
        seconds(0.9f);
        EXPECT_TRUE(enemyKinds().empty());
        seconds(0.2f);
        EXPECT_EQ(enemyKinds(), flagged ? (std::vector<int>{0, 1}) : (std::vector<int>{0})) << flagged;
    }
}

TEST_F(EnemyRow, AnEnemyThatEndangersThePlayerShowsItsStrengthThroughItsEntrance) {
    Object* man = AddMan({{.hp = 100}});
    AddEnemy({{.attack = 500, .hp = 1000, .element = 1}});
    AddEnemy({{.attack = 10, .hp = 1000, .element = 2}});
    row = Enemies::create(stage.get(), layout);
    row->popup(stage.get(), enemyBatch(), &enemies, man, kAppearId, kEnemyId, 0);
    // The entrance is over after 0.5 s; the sign stays for its own 0.8 s.
    seconds(0.6f);
    EXPECT_TRUE(row->get(0)->hasAppeared());
    EXPECT_TRUE(row->get(0)->getStrengthSign()->isVisible());
    EXPECT_FALSE(row->get(1)->getStrengthSign()->isVisible());
    seconds(0.6f);
    EXPECT_FALSE(row->get(0)->getStrengthSign()->isVisible());
}

TEST_F(EnemyRow, RepeatedFloorsLeaveNoNodesBehind) {
    AddEnemy({{.hp = 1000, .element = 1}});
    AddEnemy({{.hp = 1000, .element = 2}});
    buildViews(nullptr);
    const size_t children = stage->getChildrenCount();
    const size_t batched = batch->getChildrenCount();
    for (int floor = 0; floor < 5; ++floor) {
        row->popup(stage.get(), enemyBatch(), &enemies, nullptr, kAppearId, kEnemyId, 0);
        seconds(1);
        row->get(0)->attachAttributeAdvantage();
        row->get(1)->emphasizeAnimation();
    }
    row->popup(stage.get(), enemyBatch(), &enemies, nullptr, kAppearId, kEnemyId, 0);
    seconds(1);
    EXPECT_EQ(stage->getChildrenCount(), children);
    EXPECT_EQ(batch->getChildrenCount(), batched);
}

TEST_F(EnemyRow, ClearingTheRowCancelsEntrancesAndPosts) {
    AddEnemy({{.hp = 1000, .element = 1}});
    row = Enemies::create(stage.get(), layout);
    row->popup(stage.get(), enemyBatch(), &enemies, nullptr, kAppearId, kEnemyId, 0.8f);
    engine::WeakPtr<Enemy> view(row->get(0));
    view.get()->setToDamageNum(1);
    view.get()->setLastAttackedOfGroup(true);
    view.get()->runDamagedAction();
    const size_t children = stage->getChildrenCount();
    row->clear();
    EXPECT_LT(stage->getChildrenCount(), children);
    seconds(2);
    EXPECT_TRUE(stage->posts[kAppearId].empty());
    EXPECT_TRUE(enemyKinds().empty());
    EXPECT_EQ(view.get(), nullptr);
}

} // namespace
} // namespace reversi::scene::battle::parts::effects_testing
