#pragma once
// The attack, damage, combo and enemy views on a plain scene of a fresh director, fed by battles built by hand:
// the parts record what they post, and frames are stepped by hand.
#include <gtest/gtest.h>

#include <filesystem>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/compute/ComputeFixture.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/Attack.h"
#include "reversi/scene/battle/parts/BaseAttack.h"
#include "reversi/scene/battle/parts/Combo.h"
#include "reversi/scene/battle/parts/Damage.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"
#include "reversi/scene/battle/parts/ItemDrop.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::parts::effects_testing {

using namespace reversi::battle::compute::testing;

// The battle scene's ids that the parts post under.
inline constexpr int32_t kAttackId = 14;
inline constexpr int32_t kEnemyId = 15;
inline constexpr int32_t kAppearId = 25;
inline constexpr int32_t kDropId = 30;

// A scene that listens to the parts under the battle scene's ids.
class Stage : public AbstractBaseScene {
public:
    static Stage* create() { return engine::makeAutoreleased<Stage>(); }
    // Every payload posted under the id, in order.
    void listen(int32_t id) {
        addCCNotification(this, id, [this, id](engine::Ref* payload) {
            auto* manager = dynamic_cast<util::CCNotificationManager*>(payload);
            engine::Ref* object = manager ? manager->getCCNotificationObject() : nullptr;
            posts[id].emplace_back(object);
            for (const auto& react : reactions[id]) react(object);
        });
    }
    // What the test does on a post under the id, after recording it (as the battle scene would react).
    void on(int32_t id, std::function<void(engine::Ref*)> react) { reactions[id].push_back(std::move(react)); }
    std::map<int32_t, std::vector<engine::RefPtr<engine::Ref>>> posts;
    std::map<int32_t, std::vector<std::function<void(engine::Ref*)>>> reactions;
};

// The layout keys the parts read: the battle screen's 960-point layout, whose enemies stand in the band above
// y = 790, one row of enemies of size 1 to 7.
inline engine::ValueMap sampleLayout() {
    engine::ValueMap layout;
    const auto key = [&](const std::string& name, float x, float y, float left = 0) {
        engine::ValueMap entry;
        entry["cx"] = engine::Value(x);
        entry["cy"] = engine::Value(y);
        entry["x"] = engine::Value(left);
        layout[name] = engine::Value(entry);
    };
    for (int size = 1; size <= 7; ++size) {
        const std::string s = std::to_string(size);
        const float bar = 110.0f + 10.0f * static_cast<float>(size - 1);
        key("enemy_" + s, 320, 872);
        key("enemy_shadow_" + s, 320, 820);
        key("enemy_strength_" + s, 370, 930);
        key("enemy_next_icon_" + s, 290, 944);
        key("enemy_next_value_" + s, 322, 944);
        key("gauge_frame_com_" + s, 320, 804);
        key("gauge_bar_com_" + s, 320, 804, 320 - bar / 2);
        key("attribute_icon_com_" + s, 320 - bar / 2 - 16, 804);
        key("enemy_buf_icon_" + s, 372, 850);
        key("enemy_buf_value_" + s, 388, 840);
    }
    key("all_attack", 320, 875);
    key("gauge_bar_man", 240, 732);
    key("damage_animation_node_man", 320, 780);
    key("recover_animation_node_man", 320, 780);
    key("drop_treasure_node_com", 320, 810);
    key("money_icon", 30, 766);
    key("treasure_icon", 184, 766);
    return layout;
}

class EffectsFixture : public ComputeFixture {
protected:
    static constexpr float FRAME = 1.0f / 60;

    void SetUp() override {
        ComputeFixture::SetUp();
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/battle/atlas/batte_enemy.plist"))
            GTEST_SKIP() << "no assets built";
        resetEngine();
        auto& window = native::PreferenceSingleton::GetInstance()->window;
        window.designWidth = 640;
        window.designHeight = 960;
        engine::FileUtils::getInstance().setSearchPaths({std::string(MQ_ASSETS_DIR) + "/"});
        // The enemies' sheet, which the battle scene loads before its views.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("battle/atlas/batte_enemy.plist");
        root = engine::Scene::create();
        engine::Director::instance().runWithScene(root);
        stage = Stage::create();
        root->addChild(stage);
        for (int32_t id : {kAttackId, kEnemyId, kAppearId, kDropId, Damage::NOTIFICATION_TOTAL_FINISHED})
            stage->listen(id);
        layout = sampleLayout();
        frames(1);
    }
    void TearDown() override {
        batch = nullptr;
        stage = nullptr;
        root = nullptr;
        resetEngine();
        ComputeFixture::TearDown();
    }
    static void resetEngine() {
        engine::Director::reset();
        engine::NotificationCenter::reset();
        common::KeypadStackSingleton::Destroy();
        native::PreferenceSingleton::Reset();
        engine::SpriteFrameCache::reset();
    }
    // Steps frames, collecting the numbers shown after each.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Director::instance().mainLoop(FRAME);
            collectNumbers();
        }
    }
    void seconds(float time) { frames(static_cast<int>(time / FRAME) + 1); }
    static bool hasAsset(const std::string& path) { return engine::FileUtils::getInstance().isFileExist(path); }

    // The texts of the numbers the damage part put on the stage, each once, in the order they appeared.
    void collectNumbers() {
        if (!stage) return;
        for (const auto& child : stage->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (!label || child->getLocalZOrder() != Damage::Z_NUMBER) continue;
            if (!seen.insert(label).second) continue;
            // Kept, so that a later label cannot take the address of a removed one.
            held.emplace_back(label);
            numbers.push_back(label->getString());
        }
    }
    // The enemy kinds posted under the enemy id, in order.
    std::vector<int> enemyKinds() const {
        std::vector<int> kinds;
        const auto found = stage->posts.find(kEnemyId);
        if (found == stage->posts.end()) return kinds;
        for (const auto& payload : found->second)
            if (auto* data = dynamic_cast<Enemy::CCNotificationData*>(payload.get()))
                kinds.push_back(static_cast<int>(data->notificationKind));
        return kinds;
    }
    std::vector<int32_t> attackEvents() const {
        std::vector<int32_t> events;
        const auto found = stage->posts.find(kAttackId);
        if (found == stage->posts.end()) return events;
        for (const auto& payload : found->second)
            if (auto* data = dynamic_cast<BaseAttack::CCNotificationData*>(payload.get()))
                events.push_back(data->value);
        return events;
    }

    // The batch of the enemies' sheet on the stage, as the battle scene keeps it.
    engine::SpriteBatchNode* enemyBatch() {
        if (!batch) {
            batch = engine::SpriteBatchNode::create("battle/atlas/batte_enemy.png");
            if (!batch) batch = engine::SpriteBatchNode::createWithTexture(nullptr);
            stage->addChild(batch.get(), 201);
        }
        return batch.get();
    }

    // An enemy of the enemy group whose record gives gold and a drop.
    EnemyObject* AddRewardEnemy(const UnitStats& stats, uint32_t gold, uint32_t dropType, uint32_t dropAmount,
                                reversi::battle::player::Group* group = nullptr) {
        lib::orm::VStagePlayerEnemy record;
        record.setGold(gold);
        record.setEffectType(dropType);
        record.setObjectNum(dropAmount);
        auto enemy = std::make_unique<EnemyObject>(nullptr, record, Object::E_Player_Id::Com);
        EnemyObject* added = enemy.get();
        added->SetDeckNumber(1);
        added->SetState(kCom);
        AddUnit(*added, 1, stats);
        (group ? *group : enemies).Add(std::move(enemy));
        added->SetParameter(1);
        return added;
    }
    // The parts in the enemies' batch that show.
    size_t shownInBatch() const {
        size_t shown = 0;
        if (batch)
            for (const auto& child : batch->getChildren()) shown += child->isVisible() ? 1 : 0;
        return shown;
    }

    // The views of a battle: the row popped up for the enemy group, and the attack wired to it.
    void buildViews(const Object* manPlayer) {
        row = Enemies::create(stage.get(), layout);
        row->popup(stage.get(), enemyBatch(), &enemies, manPlayer, kAppearId, kEnemyId, 0);
        damage = Damage::create(stage.get(), layout);
        combo = Combo::create(nullptr, stage.get());
        attack = Attack::create(stage.get(), kAttackId);
        Attack::Stage wiring;
        wiring.enemies = row.get();
        wiring.damage = damage.get();
        wiring.combo = combo.get();
        wiring.layout = layout;
        attack->setStage(std::move(wiring));
        // The entrances are over.
        seconds(0.3f * static_cast<float>(row->get().size()) + 0.6f);
    }

    engine::RefPtr<engine::Scene> root;
    engine::RefPtr<Stage> stage;
    engine::ValueMap layout;
    engine::RefPtr<Enemies> row;
    engine::RefPtr<engine::SpriteBatchNode> batch;
    engine::RefPtr<Damage> damage;
    engine::RefPtr<Combo> combo;
    engine::RefPtr<Attack> attack;
    std::set<const engine::Label*> seen;
    std::vector<engine::RefPtr<engine::Label>> held;
    std::vector<std::string> numbers;
};

} // namespace reversi::scene::battle::parts::effects_testing
