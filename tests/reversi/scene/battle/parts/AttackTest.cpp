// The attacks after a move as the player sees them: every hit of the model shows once, on the enemy it hit or,
// when reflected, on the player's total; the side's attack ends once; the defeats run as one queue.
#include "reversi/scene/battle/parts/Attack.h"

#include <numeric>

#include "reversi/battle/compute/battle/CellFlipFinish.h"
#include "reversi/scene/battle/parts/EffectsFixture.h"

namespace reversi::scene::battle::parts::effects_testing {
namespace {

using reversi::battle::compute::battle::CellFlipFinish;
using reversi::battle::compute::battle::E_Attack_Type;

int64_t sumOf(const std::vector<std::string>& texts, bool reflected) {
    int64_t sum = 0;
    for (const std::string& text : texts) {
        const bool minus = !text.empty() && text.front() == '-';
        if (minus == reflected) sum += std::stoll(minus ? text.substr(1) : text);
    }
    return sum;
}

class AttackShow : public EffectsFixture {
protected:
    // Plays the man side's attack of the move and waits for it to end, answering a last hit as the battle
    // scene does: with the defeats of the targets alive when the attack began.
    void PlayAttack(const std::vector<Object*>& targets, float time = 6) {
        stage->on(kEnemyId, [this, targets](engine::Ref* object) {
            auto* data = dynamic_cast<Enemy::CCNotificationData*>(object);
            if (data && data->notificationKind == Enemy::E_NotificationId::LastDamaged)
                defeatsStarted = row->checkAttachDeadAnimation(targets);
        });
        attack->runAttackAnimationMan(*flip.GetResult());
        seconds(time);
    }
    std::vector<int> kindsFrom(int first) const {
        std::vector<int> kinds;
        for (int kind : enemyKinds())
            if (kind >= first) kinds.push_back(kind);
        return kinds;
    }

    CellFlipFinish flip;
    bool defeatsStarted = false;
};

TEST_F(AttackShow, SevenFlipsWithUnisonShowEveryHitOnceAndEndOnce) {
    // d4 flips c3 (towards b2), d5-d7 (towards d8) and e4-g4 (towards the partner's h4): seven combos.
    Build({"........", ".o......", "..x.....", "....xxxo", "...x....", "...x....", "...x....", "...o...."});
    Object* man = AddMan({{.attack = 1000, .element = 1}, {.attack = 200}});
    Unit* placed = man->GetDeck()->GetDeckSlot(1, 1);
    Unit* partner = man->GetDeck()->GetDeckSlot(1, 2);
    EnemyObject* first = AddEnemy({{.defense = 10, .hp = 100000, .element = 2}});
    EnemyObject* second = AddEnemy({{.defense = 10, .hp = 100000, .element = 2}});
    Stand("d8", placed);
    Stand("b2", placed);
    Stand("h4", partner);
    Play(*man, "d4", placed);
    ASSERT_NE(RunCompute(flip, man, first), nullptr);
    const auto* result = flip.GetResult();
    ASSERT_EQ(result->unisonList.size(), 1u);
    ASSERT_EQ(result->GetComboList(placed).size(), 7u);

    buildViews(man);
    PlayAttack({first, second});

    // Whole sweeps and single attacks of both units, as the model made them.
    for (Unit* unit : {placed, partner}) {
        size_t whole = 0, single = 0;
        for (const auto& made : result->GetComboList(unit))
            (made.attackType == E_Attack_Type::Whole ? whole : single)++;
        EXPECT_EQ(attack->getWholeAttacks(unit).size(), whole);
        EXPECT_EQ(attack->getSingleAttacks(unit).size(), single);
        EXPECT_GT(whole, 0u);
        EXPECT_GT(single, 0u);
    }
    EXPECT_EQ(attack->getLastAttacker(), partner);
    EXPECT_EQ(attackEvents(), (std::vector<int32_t>{1, 2}));
    // The numbers shown add up to the model's damage, and the gauges end where the model's hit points are.
    EXPECT_EQ(sumOf(numbers, false), static_cast<int64_t>(result->totalDamage));
    EXPECT_EQ(sumOf(numbers, true), 0);
    EXPECT_EQ(row->get(0)->getShownHitPoint(), first->GetHp(false));
    EXPECT_EQ(row->get(1)->getShownHitPoint(), second->GetHp(false));
    EXPECT_EQ(combo->getCount(), result->comboList.size());
    // The last hit was told once, on the enemy flagged for it; nobody died.
    const auto kinds = enemyKinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 1), 1);
    EXPECT_FALSE(defeatsStarted);
}

TEST_F(AttackShow, TwoEnemiesDyingInOneAttackDropAndPayOnce) {
    // g4 flips b4-f4 towards a4: one sweep that kills both, then four single attacks.
    Build({"........", "........", "........", "oxxxxx..", "........", "........", "........", "........"});
    flip.SetTutorial(true);
    Object* man = AddMan({{.attack = 1000, .element = 1}});
    Unit* placed = man->GetDeck()->GetDeckSlot(1, 1);
    EnemyObject* first = AddRewardEnemy({.hp = 50}, 30, ItemDrop::Money, 120);
    EnemyObject* second = AddRewardEnemy({.hp = 60}, 40, ItemDrop::TreasureGold, 1);
    Play(*man, "g4", placed);
    // The views stand before the move is computed, as in a battle.
    buildViews(man);
    ASSERT_NE(RunCompute(flip, man, first), nullptr);
    ASSERT_TRUE(first->IsDied());
    ASSERT_TRUE(second->IsDied());
    // What the battle scene does with the row's and the drops' posts.
    auto drops = engine::RefPtr<ItemDrop>(ItemDrop::create());
    drops->setLayout(layout);
    drops->setParentNode(stage.get(), 627);
    drops->setNotificationId(kDropId);
    int64_t money = 0, treasures = 0;
    stage->on(kEnemyId, [&](engine::Ref* object) {
        auto* data = dynamic_cast<Enemy::CCNotificationData*>(object);
        if (!data || !data->enemyView) return;
        const auto& record = data->enemyView->getEnemyRecord();
        if (data->notificationKind == Enemy::E_NotificationId::Dead) money += record.getGold();
        if (data->notificationKind == Enemy::E_NotificationId::Defeated) {
            auto* item = ItemDrop::DropItem::create();
            item->dropType = static_cast<int32_t>(record.getEffectType());
            item->dropAmount = record.getObjectNum();
            item->startPoint = data->enemyView->getHomePosition();
            drops->attachDropAnimation(item);
        }
    });
    stage->on(kDropId, [&](engine::Ref* object) {
        auto* data = dynamic_cast<ItemDrop::CCNotificationData*>(object);
        (data->dropKind == ItemDrop::CCNotificationData::KindMoney ? money : treasures) += data->dropAmount;
    });
    PlayAttack({first, second}, 9);

    EXPECT_TRUE(defeatsStarted);
    EXPECT_EQ(kindsFrom(3), (std::vector<int>{5, 5, 3, 3, 4}));
    EXPECT_EQ(money, 30 + 40 + 120);
    EXPECT_EQ(treasures, 1);
    EXPECT_EQ(stage->posts[kDropId].size(), 2u);
    EXPECT_TRUE(row->getAliveEnemies().empty());
    EXPECT_EQ(attackEvents(), (std::vector<int32_t>{1, 2}));
    // The defeated views are gone from the stage and stay gone when the row moves to another scene.
    auto* elsewhere = Stage::create();
    root->addChild(elsewhere);
    row->swapAllEnemyParentScene(elsewhere, nullptr, 300, 8);
    EXPECT_EQ(elsewhere->getChildrenCount(), 0u);
    EXPECT_EQ(row->get(0)->getEnemySprite(), nullptr);

    // The next floor's one enemy: no gauge of the fallen ones is left in the sheet's batch.
    EXPECT_EQ(shownInBatch(), 0u);
    reversi::battle::player::Group nextFloor{2};
    AddRewardEnemy({.hp = 80, .element = 3}, 10, ItemDrop::None, 0, &nextFloor);
    row->popup(stage.get(), enemyBatch(), &nextFloor, man, kAppearId, kEnemyId, 0);
    seconds(1);
    EXPECT_EQ(row->getAliveEnemies().size(), 1u);
    EXPECT_EQ(batch->getChildrenCount(), 7u);
    // Gauge, its trail and ground, frame, element icon and next-attack icon; the strength sign stays hidden.
    EXPECT_EQ(shownInBatch(), 6u);
}

TEST_F(AttackShow, AReflectingEnemyAndAGutsEnemyDoNotStallTheAttack) {
    Build({"........", "........", "........", "oxxxxx..", "........", "........", "........", "........"});
    flip.SetTutorial(true);
    Object* man = AddMan({{.attack = 100, .element = 1}});
    Unit* placed = man->GetDeck()->GetDeckSlot(1, 1);
    EnemyObject* guts = AddEnemy({{.hp = 50}}, 5);
    EnemyObject* mirror = AddEnemy({{.hp = 100}}, 7);
    Grant(*guts, {.type = Data::Guts});
    Grant(*mirror, {.type = Data::Reflection, .reference = Data::ValueRelative, .value = 300});
    Play(*man, "g4", placed);
    buildViews(man);
    ASSERT_NE(RunCompute(flip, man, guts), nullptr);
    const auto* result = flip.GetResult();
    ASSERT_GT(result->totalReflectionDamage, 0u);
    ASSERT_EQ(guts->GetHp(false), 1);
    int shakes = 0;
    Damage::StatusHooks hooks;
    hooks.shakeManHitPoint = [&] { ++shakes; };
    damage->setStatusHooks(std::move(hooks));
    PlayAttack({guts, mirror}, 8);

    // Reflected hits show on the player's total, never as hits the enemies still wait for.
    int reflected = 0;
    for (const auto& made : result->comboList)
        for (const auto& entry : made.damageList) reflected += entry.player == man ? 1 : 0;
    EXPECT_EQ(shakes, reflected);
    EXPECT_EQ(sumOf(numbers, true), static_cast<int64_t>(result->totalReflectionDamage));
    EXPECT_EQ(sumOf(numbers, false), static_cast<int64_t>(result->totalDamage));
    EXPECT_EQ(attackEvents(), (std::vector<int32_t>{1, 2}));
    // The guts enemy never shows less than the hit point it came back with, and only the dead one falls.
    EXPECT_EQ(row->get(0)->getShownHitPoint(), 1);
    EXPECT_FALSE(row->get(0)->isDead());
    EXPECT_EQ(kindsFrom(3), (std::vector<int>{5, 3, 4}));
}

TEST_F(AttackShow, TheComputersSphereReachesThePlayersGauge) {
    Build({"........", "........", "........", "xooo....", "........", "........", "........", "........"});
    flip.SetTutorial(true);
    Object* man = AddMan({{.hp = 5000}});
    EnemyObject* enemy = AddEnemy({{.attack = 100, .hp = 100}});
    Unit* unit = enemy->GetDeck()->GetDeckSlot(1, 1);
    board->TurnChange();
    Play(*enemy, "e4", unit);
    ASSERT_NE(RunCompute(flip, enemy, man), nullptr);

    buildViews(man);
    attack->runAttackAnimationCom(*flip.GetResult());
    EXPECT_EQ(attackEvents(), (std::vector<int32_t>{3}));
    seconds(0.5f);
    EXPECT_EQ(attackEvents(), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(numbers, (std::vector<std::string>{"-" + std::to_string(flip.GetResult()->totalDamage)}));
    seconds(1.5f);
    EXPECT_EQ(stage->posts[Damage::NOTIFICATION_TOTAL_FINISHED].size(), 1u);
}

TEST_F(AttackShow, NothingCallsBackOnceTheSceneIsGone) {
    Build({"........", "........", "........", "oxxxxx..", "........", "........", "........", "........"});
    Object* man = AddMan({{.attack = 1000, .element = 1}});
    Unit* placed = man->GetDeck()->GetDeckSlot(1, 1);
    EnemyObject* enemy = AddEnemy({{.hp = 150}});
    Play(*man, "g4", placed);
    buildViews(man);
    ASSERT_NE(RunCompute(flip, man, enemy), nullptr);
    int heard = 0;
    stage->on(kEnemyId, [&](engine::Ref*) { ++heard; });
    attack->runAttackAnimationMan(*flip.GetResult());
    seconds(0.3f);
    ASSERT_GT(heard + static_cast<int>(attackEvents().size()), 0);

    // The scene goes mid-attack while the parts outlive it (ASan sees any touch of what has gone).
    engine::WeakPtr<Stage> gone(stage.get());
    stage = nullptr;
    root->removeAllChildren();
    engine::Director::instance().mainLoop(FRAME);
    ASSERT_EQ(gone.get(), nullptr);
    seconds(4);
    row->clear();
    combo->finish();
    seconds(1);
}

TEST_F(AttackShow, HitOffsetsDrawFromTheSharedSourceEvenWithoutPictures) {
    auto* base = Attack::create(stage.get(), kAttackId);
    const engine::Vec2 point(100, 200);
    EXPECT_EQ(BaseAttack::getRandomDamagePoint(point, 1), point);
    for (int i = 0; i < 200; ++i) {
        const engine::Vec2 moved = BaseAttack::getRandomDamagePoint(point);
        for (float offset : {point.x - moved.x, point.y - moved.y}) {
            EXPECT_LE(std::abs(offset), 39);
            EXPECT_EQ(static_cast<int>(offset) % 2 != 0, true);
        }
    }
    // Two ease rates and two draws per target, whether or not the sphere files are there.
    const int before = PopCount();
    int landed = 0;
    base->attachAllAttackEffect(
        99, {0, 0}, {{10, 10}, {20, 20}, {30, 30}}, 524, [&](engine::Node*, void*) { ++landed; }, nullptr);
    EXPECT_EQ(PopCount() - before, 2 + 2 * 3);
    base->attachSingleAttackEffect(
        99, {0, 0}, {5, 5}, 524, [&](engine::Node*, void*) { ++landed; }, nullptr);
    EXPECT_EQ(PopCount() - before, 2 + 2 * 3 + 2);
    seconds(0.3f);
    EXPECT_EQ(landed, 2);
}

} // namespace
} // namespace reversi::scene::battle::parts::effects_testing
