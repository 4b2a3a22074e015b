#pragma once
// A booted battle scene on the packaged sample board (area 1, stage 1) for the modals that need the scene
// itself: its layout, its model and its own notification ids. Frames are stepped by hand on a director of
// 640 x 960.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/AutoreleasePool.h"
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
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/ParticipantsFixture.h"
#include "reversi/quest/rule/ControllerSingleton.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/common/KeypadStackSingleton.h"

namespace reversi::scene::battle::modal::testing {

class BattleStage : public reversi::battle::player::testing::ParticipantsSetUp {
protected:
    static constexpr float FRAME = 1.0f / 60;

    void SetUp() override {
        ParticipantsSetUp::SetUp();
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/tilemap/quest/data/1/1/1/1.tmx"))
            GTEST_SKIP() << "the packaged assets are not built";
        engine::Director::reset();
        engine::NotificationCenter::reset();
        common::KeypadStackSingleton::Destroy();
        native::PreferenceSingleton::Reset();
        auto& window = native::PreferenceSingleton::GetInstance()->window;
        window.designWidth = 640;
        window.designHeight = 960;
        window.screenType = 1;
        copySampleBoard();
        engine::FileUtils::getInstance().setSearchPaths({writable(), std::string(MQ_ASSETS_DIR) + "/"});
        stage.mStageMain.setMAreaMainId(1);
        stage.mStageMain.setStageNoOfArea(1);
        stage.mStageMain.setName("Sample stage");
        stage.stageStart.vFloorMap[1].setBoardMax(1);
    }
    void TearDown() override {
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
        ParticipantsSetUp::TearDown();
    }
    // The scene on the fixture's stage, loaded and at the player's first choice of a cell.
    void boot() {
        auto input = std::make_unique<Reversi::PrepareData>();
        input->stage = stage;
        input->assistor = assistor;
        input->deckId = 2;
        input->players = {{1, {"Hero", 77}}};
        reversi = Reversi::create();
        ASSERT_NE(reversi, nullptr);
        reversi->prepare(std::move(input));
        holder = engine::Scene::create();
        holder->addChild(reversi.get());
        engine::Director::instance().runWithScene(holder);
        frames(1);
        reversi->onCustomTransitionFadeInFinish();
        ASSERT_TRUE(runUntil([&] {
            auto* normal = reversi->getManage()->GetRunningNormalMode();
            return reversi->getTaskId() == Reversi::E_TaskId::TurnActive && normal &&
                   normal->GetPracticePlayer() == man() && !normal->GetBoard()->GetMovableList().empty();
        })) << "the player's first turn";
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::instance().mainLoop(FRAME);
    }
    static void seconds(float time) { frames(static_cast<int>(time / FRAME) + 1); }
    // Steps frames until `done` holds, at most `limit` seconds of game time, with real time between them for
    // the texture loader's thread.
    template <class Done>
    static bool runUntil(Done done, float limit = 60) {
        for (float time = 0; time < limit; time += FRAME) {
            if (done()) return true;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    reversi::battle::player::Object* man() const { return reversi->getManage()->GetPlayerManage()->GetManPlayer(); }

    engine::RefPtr<Reversi> reversi;
    engine::RefPtr<engine::Scene> holder;

private:
    // The sample board as the content download leaves it, below the writable folder.
    void copySampleBoard() const {
        const std::string from = std::string(MQ_ASSETS_DIR) + "/tilemap/quest/data/1/1/1/";
        const std::string to = writable() + "tilemap/quest/data/1/1/1/";
        std::filesystem::create_directories(to);
        for (const char* file : {"1.tmx", "1.tmx.key", "tmx_component.plist"})
            if (std::filesystem::exists(from + file)) std::filesystem::copy_file(from + file, to + file);
        const std::string tiles = std::string(MQ_ASSETS_DIR) + "/tilemap/quest/data/board_tiles.png";
        if (std::filesystem::exists(tiles))
            std::filesystem::copy_file(tiles, writable() + "tilemap/quest/data/board_tiles.png");
    }
};

} // namespace reversi::scene::battle::modal::testing
