#pragma once
// The battle scene on a solo stage of the packaged sample boards (area 1, stage 1), run on a fresh director
// of 640 x 960 whose frames are stepped by hand. The scene is built as a fade's cover would have it: its
// loading starts at once. Every task it enters is recorded in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/NotificationCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/RandomSingleton.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/MStageEnemyUnit.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/ParticipantsFixture.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/quest/rule/ControllerSingleton.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/common/KeypadStackSingleton.h"

namespace reversi::scene::battle::testing {

constexpr float FRAME = 1.0f / 60;
constexpr uint32_t TUTORIAL_DONE = 10;
using Task = Reversi::E_TaskId;

class ReversiStage : public reversi::battle::player::testing::ParticipantsSetUp {
protected:
    void SetUp() override {
        ParticipantsSetUp::SetUp();
        engine::Director::reset();
        engine::NotificationCenter::reset();
        common::KeypadStackSingleton::Destroy();
        native::PreferenceSingleton::Reset();
        auto& window = native::PreferenceSingleton::GetInstance()->window;
        window.designWidth = 640;
        window.designHeight = 960;
        window.screenType = 1;
        CopySampleBoard();
        engine::FileUtils::getInstance().setSearchPaths({writable(), std::string(MQ_ASSETS_DIR) + "/"});
        stage.mStageMain.setMAreaMainId(1);
        stage.mStageMain.setStageNoOfArea(1);
        stage.mStageMain.setName("Sample stage");
        stage.stageStart.vFloorMap[1].setBoardMax(1);
        SetEnemyHitPoints(ENEMY_HIT_POINTS);
    }
    void TearDown() override {
        Kill();
        ParticipantsSetUp::TearDown();
    }
    // The scene and everything of the running battle gone at once, as when the game is killed.
    void Kill() {
        reversi = nullptr;
        holder = nullptr;
        engine::Director::reset();
        engine::NotificationCenter::reset();
        engine::AutoreleasePool::current().clear();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        common::KeypadStackSingleton::Destroy();
        native::PreferenceSingleton::Reset();
        reversi::battle::gimmick::data::ControllerSingleton::GetInstance()->Destroy();
        reversi::battle::gimmick::data::master::ControllerSingleton::GetInstance()->Destroy();
        quest::rule::ControllerSingleton::Destroy();
        lib::RandomSingleton::Destroy();
    }

    // An enemy that outlives many turns, unless a test asks for a weaker one.
    static constexpr unsigned ENEMY_HIT_POINTS = 100000;
    void SetEnemyHitPoints(unsigned hp) const {
        lib::orm::MStageEnemyUnit unit;
        unit.setMStageEnemyUnitId(10);
        unit.setEnemyImage("1234");
        unit.setHp(hp);
        storeMaster(unit, 10);
    }

    // A player past the tutorial (or still in it), whose battles are saved under save-data version 1.
    static void SendSavingPlayer(bool tutorialDone) {
        auto setting = std::make_unique<lib::orm::MServiceSetting>();
        setting->setBattleSavedataVersion(1);
        lib::orm::GameDataManager::Rows settings;
        settings.push_back(std::move(setting));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", std::move(settings));
        auto self = std::make_unique<lib::orm::VPlayerMain>();
        self->setNickName("Hero");
        self->setTPlayerMainId(77);
        self->setCurrentDeckId(2);
        self->setTutorialScene(tutorialDone ? TUTORIAL_DONE : 0);
        lib::orm::GameDataManager::Rows players;
        players.push_back(std::move(self));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
    }
    // The fixture's battle start as the frame gives it to the scene.
    std::unique_ptr<Reversi::PrepareData> BattleStart() const {
        auto input = std::make_unique<Reversi::PrepareData>();
        input->stage = stage;
        input->assistor = assistor;
        input->deckId = 2;
        input->players = {{1, {"Hero", 77}}};
        return input;
    }
    // What the stage start and the frame leave before the battle opens: the player's units and decks, then the
    // battle's start, in the interrupted battle's set.
    void SaveBattleStart() {
        auto* saves = reversi::battle::save::ControllerSingleton::GetInstance();
        ASSERT_TRUE(saves->Load(Reversi::SAVE_SET, reversi::battle::save::ControllerSingleton::E_Type::Battle));
        ASSERT_TRUE(units().LoadFromGameDataManager());
        ASSERT_TRUE(reversi::player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager());
        ASSERT_TRUE(saves->GetBattle()->Save(reversi::battle::save::Battle::PrepareData, BattleStart()->Pack()));
        ASSERT_TRUE(saves->GetBattle()->SaveGeneralInformation());
    }
    static bool SetComplete(reversi::battle::save::ControllerSingleton::E_Type kind) {
        reversi::battle::save::ControllerSingleton::Destroy();
        auto* saves = reversi::battle::save::ControllerSingleton::GetInstance();
        return saves->Load(Reversi::SAVE_SET, kind) && saves->GetCurrent()->HasInterruptionFileExist();
    }

    // The scene with the fixture's stage, built and loading.
    void Start() { Start(BattleStart()); }
    void Start(std::unique_ptr<Reversi::PrepareData> input) {
        holder = engine::Scene::create();
        engine::Director::instance().runWithScene(holder);
        StartIn(holder.get(), std::move(input));
    }
    // The same in a scene that already runs (an off-screen application's).
    void StartIn(engine::Scene* running, std::unique_ptr<Reversi::PrepareData> input) {
        reversi = Reversi::create();
        ASSERT_NE(reversi, nullptr);
        reversi->setTaskObserver([this](Task task) { tasks.push_back(task); });
        reversi->prepare(std::move(input));
        running->addChild(reversi.get());
        frames(1);
        reversi->onCustomTransitionFadeInFinish();
    }

    // Frames of the engine's clock; the texture thread is waited for, so a frame never outruns the decoding.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::TextureCache::getInstance().finishDecoding();
            engine::Director::instance().mainLoop(FRAME);
        }
    }
    // Steps frames until `done` holds, at most `limit` seconds; true when it held.
    template <class Done>
    bool RunUntil(Done done, float limit = 30) {
        for (float time = 0; time < limit; time += FRAME) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    bool RunUntilTask(Task task, float limit = 30) {
        return RunUntil([&] { return reversi->getTaskId() == task; }, limit);
    }
    // Until the human may choose a cell.
    bool RunUntilHumanTurn(float limit = 60) {
        return RunUntil(
            [&] {
                return reversi->getTaskId() == Task::TurnActive && mode() && mode()->GetPracticePlayer() == man() &&
                       !mode()->GetBoard()->GetMovableList().empty();
            },
            limit);
    }
    // The tasks entered since `from` (an index into `tasks`), in order.
    std::vector<Task> TasksSince(size_t from) const { return {tasks.begin() + static_cast<long>(from), tasks.end()}; }

    reversi::battle::Manage* battle() const { return reversi->getManage(); }
    reversi::battle::mode::Normal* mode() const { return battle()->GetRunningNormalMode(); }
    reversi::battle::player::Object* man() const { return battle()->GetPlayerManage()->GetManPlayer(); }
    reversi::battle::player::Object* com() const { return battle()->GetPlayerManage()->GetComPlayer(); }

    engine::RefPtr<Reversi> reversi;
    engine::RefPtr<engine::Scene> holder;
    std::vector<Task> tasks;

private:
    // The sample board as the content download leaves it, below the writable folder.
    void CopySampleBoard() const {
        const std::string from = std::string(MQ_ASSETS_DIR) + "/tilemap/quest/data/1/1/1/";
        const std::string to = writable() + "tilemap/quest/data/1/1/1/";
        std::filesystem::create_directories(to);
        for (const char* file : {"1.tmx", "1.tmx.key", "tmx_component.plist"})
            if (std::filesystem::exists(from + file)) std::filesystem::copy_file(from + file, to + file);
        // The obstacle master that the board's fixed blocks are made of, as the content download leaves it.
        const std::string masters = std::string(MQ_ASSETS_DIR) + "/master_data/m_gimmick_main/";
        std::filesystem::create_directories(writable() + "master_data/m_gimmick_main/");
        for (const char* file : {"200000.dat", "200000.dat.key"})
            if (std::filesystem::exists(masters + file))
                std::filesystem::copy_file(masters + file, writable() + "master_data/m_gimmick_main/" + file,
                                           std::filesystem::copy_options::overwrite_existing);
        const std::string tiles = std::string(MQ_ASSETS_DIR) + "/tilemap/quest/data/board_tiles.png";
        if (std::filesystem::exists(tiles))
            std::filesystem::copy_file(tiles, writable() + "tilemap/quest/data/board_tiles.png");
    }
};

} // namespace reversi::scene::battle::testing
