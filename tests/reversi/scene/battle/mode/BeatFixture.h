#pragma once
// A solo battle set up from a stage, switched into the beat mode, with the beat scene on a plain listening
// scene of a fresh director: the enemy row is lent to it as the battle scene lends it, taps go straight to
// the board's square widgets and frames are stepped by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/RandomSingleton.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/ParticipantsFixture.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"
#include "reversi/scene/battle/parts/crazybeat/Board.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::mode::testing {

using Task = CrazyBeat::E_CrazyBeat_TaskId;
inline constexpr int32_t kBeatId = 37;
inline constexpr int32_t kEnemyId = 15;
inline constexpr int32_t kAppearId = 25;

// The battle scene's place: it hears the beat scene's reports and the enemies' under its own ids.
class Host : public AbstractBaseScene {
public:
    static Host* create() { return engine::makeAutoreleased<Host>(); }
    std::vector<int> reports;
};

// The layout keys the enemy row and the beat scene read.
inline engine::ValueMap beatLayout() {
    engine::ValueMap layout;
    const auto key = [&](const std::string& name, float x, float y) {
        engine::ValueMap entry;
        entry["cx"] = engine::Value(x);
        entry["cy"] = engine::Value(y);
        entry["x"] = engine::Value(x - 60);
        layout[name] = engine::Value(entry);
    };
    for (int size = 1; size <= 7; ++size) {
        const std::string s = std::to_string(size);
        key("enemy_" + s, 320, 780);
        key("enemy_shadow_" + s, 320, 710);
        key("gauge_frame_com_" + s, 320, 680);
        key("gauge_bar_com_" + s, 320, 680);
        key("attribute_icon_com_" + s, 255, 680);
        key("enemy_strength_" + s, 370, 850);
        key("enemy_next_icon_" + s, 280, 860);
        key("enemy_next_value_" + s, 300, 860);
        key("enemy_buf_icon_" + s, 360, 860);
        key("enemy_buf_value_" + s, 375, 850);
    }
    key("all_attack", 320, 760);
    key("drop_treasure_node_com", 320, 700);
    key("money_icon", 60, 920);
    key("treasure_icon", 200, 920);
    return layout;
}

class BeatFixture : public reversi::battle::player::testing::ParticipantsSetUp {
protected:
    static constexpr float FRAME = 1.0f / 60;

    virtual float designHeight() const { return 960; }

    void SetUp() override {
        ParticipantsSetUp::SetUp();
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/tilemap/crazybeat"))
            GTEST_SKIP() << "no assets built";
        look::prepareDesign(designHeight());
        const std::string assets = std::string(MQ_ASSETS_DIR) + "/";
        // The beat weights and the layouts come with the downloaded contents.
        namespace fs = std::filesystem;
        for (const char* part : {"master_data/m_beat_probability", "tilemap/crazybeat", "tilemap/quest"}) {
            fs::create_directories(writable() + part);
            fs::copy(assets + part, writable() + part,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        // The battle's own board is the first layout of the first stage.
        stage.stageStart.vFloorMap[1].setBoardMax(1);
        stage.mStageMain.setMAreaMainId(1);
        stage.mStageMain.setStageNoOfArea(1);
        layout = beatLayout();
    }
    // The scene's nodes go before the engine that holds them.
    void releaseNodes() {
        beat = nullptr;
        row = nullptr;
        host = nullptr;
        root = nullptr;
    }
    void TearDown() override {
        releaseNodes();
        battle.reset();
        look::resetEngine();
        lib::RandomSingleton::Destroy();
        ParticipantsSetUp::TearDown();
    }
    // An enemy of that many hit points on the stage's only floor.
    void EnemyHitPoints(uint32_t hp) {
        lib::orm::MStageEnemyUnit unit;
        unit.setMStageEnemyUnitId(10);
        unit.setEnemyImage("1234");
        unit.setHp(hp);
        storeMaster(unit, 10);
    }
    // A second enemy of the same deck behind the first.
    void SecondEnemy() {
        lib::orm::VStagePlayerEnemy record = stage.stageStart.vStagePlayerEnemyList.front();
        record.setSequence(2);
        stage.stageStart.vStagePlayerEnemyList.push_back(record);
    }
    // Gives the player an effect that holds whatever happens (a guts revival, a reflection of `value` percent).
    void Grant(reversi::battle::player::Object& owner, uint32_t type, uint32_t reference = 1, int32_t value = 0) {
        using Data = reversi::battle::effect::data::master::EffectData;
        auto data = std::make_unique<Data>();
        data->setMUnitBattleEffectId(static_cast<uint32_t>(effects.size() + 1));
        data->setEffectType(type);
        data->setOverrideType(Data::OverrideStack);
        data->setValueReferenceType(reference);
        data->setValue(value);
        data->setInvocationConditionType(Data::ConditionAlways);
        effects.push_back(std::move(data));
        owner.GetEffectManage()->Add(std::make_unique<reversi::battle::effect::data::EffectSource>(
                                         effects.back().get(), owner.GetState(),
                                         reversi::battle::effect::data::EffectSource::TakeSkill, nullptr),
                                     false);
    }
    // The battle, the scene and its lent enemy row, as the battle scene sets them up; then `start`.
    void Enter() {
        ASSERT_NO_FATAL_FAILURE(StartBattle());
        EnterBeat();
    }
    void StartBattle() {
        battle = std::make_unique<reversi::battle::Manage>();
        ASSERT_TRUE(battle->Init(stage, assistor, reversi::battle::Manage::E_Quest_Play_Mode::Solo,
                                 reversi::battle::Manage::E_Multi_Type::AllUsers, {{1, {"Hero", 77}}}));
        ASSERT_TRUE(battle->GetRunningNormalMode()->Boot());
        normalBoard = battle->GetRunningMode()->GetBoard();
        normalDiscs = discsOf(*normalBoard);
        root = engine::Scene::create();
        engine::Director::instance().runWithScene(root);
        host = Host::create();
        root->addChild(host);
        host->addCCNotification(host.get(), kBeatId, [this](engine::Ref* payload) {
            auto* manager = dynamic_cast<util::CCNotificationManager*>(payload);
            const auto* data = manager ? manager->getCCNotificationObjectAs<CrazyBeat::CCNotificationData>() : nullptr;
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(manager->getCCNotificationId(), kBeatId);
            host->reports.push_back(static_cast<int>(data->kind));
            // The battle scene answers the smoke's end by finishing the beat and going back to the normal mode.
            if (data->kind == CrazyBeat::E_Report::SmogGone) {
                beat->finish();
                battle->ModeChange(reversi::battle::Manage::E_Game_Mode::Normal);
            }
        });
    }
    void EnterBeat() {
        row = parts::Enemies::create(host.get(), layout);
        row->popup(host.get(), nullptr, battle.get(), kAppearId, kEnemyId, 0);
        seconds(1.0f);

        beat = CrazyBeat::create();
        beat->setParentNotificationId(kBeatId);
        host->addChild(beat.get());
        beat->loadAsyncTextures(false);
        engine::TextureCache::getInstance().finishDecoding();
        frames(2);
        ASSERT_TRUE(beat->isAllTexturesLoaded());
        ASSERT_TRUE(battle->ModeChange(reversi::battle::Manage::E_Game_Mode::CrazyBeat));
        beat->prepare(battle.get(), &layout);
        beat->setEnemies(row.get());
        row->swapAllEnemyParentScene(beat.get(), beat->getEnemyBatchNode(), 0,
                                     static_cast<int32_t>(CrazyBeat::E_Notification_Id::Enemy));
        beat->start();
    }
    static std::vector<int> discsOf(const reversi::battle::board::Board& board) {
        std::vector<int> states;
        for (const auto* cell : board.GetCellList()) states.push_back(cell->state);
        return states;
    }
    virtual void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::instance().mainLoop(FRAME);
    }
    void seconds(float time) { frames(static_cast<int>(time / FRAME) + 1); }
    // Taps the first highlighted square as a finger would release on it; false when none is movable.
    bool TapMovable() {
        reversi::battle::mode::CrazyBeat* mode = beat->getMode();
        const auto movable = mode->GetBoard()->GetMovableList();
        if (movable.empty()) return false;
        parts::crazybeat::Board* view = beat->getBoardView();
        engine::ui::Widget* widget = view->getTouchWidget(view->indexOf(movable.front().x, movable.front().y));
        if (!widget) return false;
        view->cellTouchEventListener(widget, engine::ui::E_TouchEventType::Ended);
        return true;
    }

    engine::ValueMap layout;
    std::unique_ptr<reversi::battle::Manage> battle;
    engine::RefPtr<engine::Scene> root;
    engine::RefPtr<Host> host;
    engine::RefPtr<parts::Enemies> row;
    engine::RefPtr<CrazyBeat> beat;
    const reversi::battle::board::Board* normalBoard = nullptr;
    std::vector<int> normalDiscs;
    std::vector<std::unique_ptr<reversi::battle::effect::data::master::EffectData>> effects;
};

} // namespace reversi::scene::battle::mode::testing
