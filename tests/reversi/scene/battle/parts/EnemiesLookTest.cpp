// Draws the enemy row in the middle of an attack on an off-screen surface at both design heights and saves it
// as a PNG, to be looked at: in MQ_SCREENSHOT_DIR when set, else in a temporary folder that goes with the test.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "lib/extension/util/NodeUtil.h"
#include "reversi/battle/compute/ComputeFixture.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/battle/parts/EffectsFixture.h"
#include "support/TempFolder.h"

namespace reversi::scene::battle::parts::effects_testing {
namespace {

// The stage alone, run by the application.
class StageOnly : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        if (engine::Sprite* ground = engine::Sprite::create("ui/common/ground.png")) {
            const auto& size = ground->getContentSize();
            ground->setAnchorPoint({0, 0});
            ground->setScaleX(640 / size.width);
            ground->setScaleY(1138 / size.height);
            scene->addChild(ground);
        }
        stage = Stage::create();
        scene->addChild(stage);
        engine::Director::instance().runWithScene(scene);
        return true;
    }
    engine::RefPtr<Stage> stage;
};

class EnemyLook : public ComputeFixture, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        if (!engine::FileUtils::getInstance().isFileExist(std::string(MQ_ASSETS_DIR) +
                                                          "/battle/atlas/batte_enemy.plist"))
            GTEST_SKIP() << "no assets built";
        const float height = GetParam();
        look::prepareDesign(height);
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(height);
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        auto game = std::make_unique<StageOnly>();
        delegate = game.get();
        application =
            std::make_unique<engine::Application>(std::move(game), engine::E_RunMode::Offscreen, std::move(display));
        ASSERT_TRUE(application->launch());
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("battle/atlas/batte_enemy.plist");
    }
    void TearDown() override {
        application.reset();
        look::resetEngine();
        ComputeFixture::TearDown();
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) application->step();
    }
    // An enemy whose front unit is the master unit `id` of that element.
    EnemyObject* AddPictured(uint32_t id, uint32_t element, uint32_t hp) {
        EnemyObject* enemy = AddEnemy({});
        unit::MasterUnitMain master;
        master.setMUnitMainId(id);
        master.setName("enemy");
        master.setHp(hp);
        master.setAttack(100);
        master.setElement(element);
        master.setSize(1);
        enemy->GetDeck()->SetUnit(1, 1, std::make_unique<Unit>(master, enemy, 1));
        enemy->SetParameter(1);
        enemy->GetDeck()->SetStackUnitList(1);
        return enemy;
    }
    // The layout of the design height: the enemies keep their distance from the top.
    engine::ValueMap layoutFor(float height) const {
        engine::ValueMap layout = sampleLayout();
        for (auto& [key, value] : layout) {
            // The enemies' band grows with the screen; the player's side stays where it is.
            if (key.rfind("enemy", 0) != 0 && key.rfind("gauge_", 0) != 0 && key.rfind("attribute", 0) != 0 &&
                key != "all_attack")
                continue;
            if (key == "gauge_bar_man") continue;
            auto& entry = value.asValueMap();
            entry["cy"] = engine::Value(entry["cy"].asFloat() + height - 960);
        }
        return layout;
    }

    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
    StageOnly* delegate = nullptr;
};

TEST_P(EnemyLook, ThreeEnemiesTakingHitsWithTheComboCounter) {
    const float height = GetParam();
    Stage* stage = delegate->stage.get();
    Object* man = AddMan({{.attack = 100, .hp = 100}});
    AddPictured(101, 1, 1000);
    AddPictured(107, 2, 1000);
    AddPictured(124, 4, 1000);
    const engine::ValueMap layout = layoutFor(height);
    auto* batch = engine::SpriteBatchNode::create("battle/atlas/batte_enemy.png");
    ASSERT_NE(batch, nullptr);
    stage->addChild(batch, 201);
    engine::RefPtr<Enemies> row = Enemies::create(stage, layout);
    row->popup(stage, batch, &enemies, man, kAppearId, kEnemyId, 0);
    steps(80);
    ASSERT_EQ(row->getAliveEnemies().size(), 3u);
    for (Enemy* view : row->getAliveEnemies()) EXPECT_TRUE(view->hasAppeared());

    // Spheres fly from the dock's place to the enemies; a sweep flashes over the row.
    engine::RefPtr<Attack> attack = Attack::create(stage, kAttackId);
    std::vector<engine::Vec2> targets;
    for (Enemy* view : row->getAliveEnemies()) targets.push_back(view->getHomePosition());
    attack->attachAllAttackEffect(1, {160, 640}, targets, BaseAttack::Z_ATTACK_SPHERE, nullptr, nullptr);
    attack->attachSingleAttackEffect(2, {480, 640}, targets[1], BaseAttack::Z_ATTACK_SPHERE, nullptr, nullptr);
    steps(6);
    attack->attachAllAttackAnimation(4, lib::extension::util::getCenterPositionForKeyByLayout("all_attack", layout),
                                     BaseAttack::Z_ATTACK_FLASH, nullptr, nullptr);
    attack->attachSingleAttackAnimation(2, targets[2], stage, BaseAttack::Z_ATTACK_FLASH, nullptr, nullptr);
    steps(4);
    look::shoot(*application, temp.path(), "enemies", "spheres", height);
    steps(40);

    // The middle one is the target and has been hit hard; a strong hit's number rises over it.
    row->lockOn(1);
    enemies.GetPlayer(1)->SetHp(350, true);
    row->get(1)->obtainDamage(650);
    row->get(0)->attachAttributeAdvantage();
    engine::RefPtr<Damage> damage = Damage::create(stage, layout);
    damage->attachDamageToCom(650, row->get(1)->getHomePosition() + engine::Vec2(10, 30), 2, BaseDamage::Strong);
    damage->attachDamageToCom(48, row->get(2)->getHomePosition() + engine::Vec2(-20, 10), 2, BaseDamage::Weak);
    engine::RefPtr<Combo> combo = Combo::create(nullptr, stage);
    combo->pushToStack(1);
    for (int i = 0; i < 11; ++i) combo->pushToStack(1);
    steps(12);
    EXPECT_EQ(combo->getStackedComboNumString(), "ab");
    EXPECT_TRUE(row->hasLockOn(1));
    look::shoot(*application, temp.path(), "enemies", "hits", height);

    // The first falls: its defeat plays and a coin drops where it stood.
    enemies.GetPlayer(0)->SetHp(0, true);
    EXPECT_TRUE(row->checkAttachDeadAnimation({enemies.GetPlayer(0)}));
    engine::RefPtr<ItemDrop> drops = ItemDrop::create();
    drops->setLayout(layout);
    drops->setParentNode(stage, 627);
    auto* coin = ItemDrop::DropItem::create();
    coin->dropType = ItemDrop::Money;
    coin->dropAmount = 120;
    coin->startPoint = row->get(0)->getHomePosition();
    EXPECT_TRUE(drops->attachDropAnimation(coin));
    steps(20);
    look::shoot(*application, temp.path(), "enemies", "defeat", height);
    steps(200);
}

INSTANTIATE_TEST_SUITE_P(Heights, EnemyLook, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::parts::effects_testing
