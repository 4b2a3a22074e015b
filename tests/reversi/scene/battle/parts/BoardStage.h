#pragma once
// A solo battle booted on the packaged sample boards (floor 1 of area 1, stage 1: 8 x 8; the 6 x 6 board of
// floor 2 when asked), and a board view of it drawn into a running scene of 640 x `height` whose frames are
// stepped by hand. The view's reports are recorded in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/ParticipantsFixture.h"
#include "reversi/scene/battle/BattleRig.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/scene/battle/parts/Cell.h"

namespace reversi::scene::battle::parts::testing {

constexpr float FRAME = 1.0f / 60;

class BoardStage : public reversi::battle::player::testing::ParticipantsSetUp {
protected:
    using E_NotificationId = Board::E_NotificationId;
    using Point = console::board::cell::Point;

    void SetUp() override {
        ParticipantsSetUp::SetUp();
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/tilemap/quest/data/1/1/1/1.tmx"))
            GTEST_SKIP() << "no assets built";
    }

    // Boots the battle and draws its board; `smallMap` plays the 6 x 6 sample board on the first floor.
    void Start(bool smallMap = false, float height = 960) {
        Boot(smallMap, height);
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        frames(1);
        Draw(scene.get());
    }
    // The battle alone, on a design screen of 640 x `height`.
    void Boot(bool smallMap, float height) {
        auto& window = native::PreferenceSingleton::GetInstance()->window;
        window.designWidth = 640;
        window.designHeight = height;
        CopySampleBoard(smallMap);
        engine::FileUtils::getInstance().setSearchPaths({writable(), std::string(MQ_ASSETS_DIR) + "/"});
        stage.mStageMain.setMAreaMainId(1);
        stage.mStageMain.setStageNoOfArea(1);
        stage.stageStart.vFloorMap[1].setBoardMax(1);
        lib::RandomSingleton::Destroy();
        lib::RandomSingleton::GetInstance()->SetSeed(5);
        lib::RandomSingleton::GetInstance()->Init(1024);
        ASSERT_TRUE(battle.Init(stage, assistor, reversi::battle::Manage::E_Quest_Play_Mode::Solo,
                                reversi::battle::Manage::E_Multi_Type::AllUsers, {{1, {"room", 77}}}));
        ASSERT_TRUE(mode()->Boot());
    }
    // The board of the booted battle in `layer`, its units dealt out.
    void Draw(engine::Node* layer) {
        board = Board::create(layer, &battle);
        board->setEventListener([this](E_NotificationId id) { events.push_back(id); });
        board->initCellUnit();
        board->clearAllCellSprite();
    }
    void TearDown() override {
        board = nullptr;
        scene = nullptr;
        battle::testing::forgetBattle();
        ParticipantsSetUp::TearDown();
    }

    reversi::battle::mode::Normal* mode() const { return battle.GetRunningNormalMode(); }
    reversi::battle::board::Board* model() const { return mode()->GetBoard(); }
    reversi::battle::player::Object* man() const { return battle.GetPlayerManage()->GetManPlayer(); }
    Cell* view(const Point& point) const { return board->getCellNode(model()->GetIndexFromPoint(point)); }
    engine::Vec2 centre(const Point& point) const { return view(point)->getPosition(); }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::instance().mainLoop(FRAME);
    }
    // Steps frames until the view has reported `id`, at most `limit` seconds; true when it came.
    bool RunUntil(E_NotificationId id, float limit = 10) {
        for (float time = 0; time < limit; time += FRAME) {
            if (std::find(events.begin(), events.end(), id) != events.end()) return true;
            frames(1);
        }
        return std::find(events.begin(), events.end(), id) != events.end();
    }
    // Puts the player's chosen square as the scene does: the mode's move, the placed unit on the square and on
    // every flipped disc, the flip compute, then the view's placement.
    void PutChosen(reversi::battle::player::Object* player) {
        const Point chosen = player->GetSelectPoint();
        ASSERT_FALSE(chosen.HasEmpty());
        ASSERT_EQ(mode()->Movable(player), reversi::battle::mode::AbstractMode::Moved);
        const unsigned index = model()->GetIndexFromPoint(chosen);
        board->putUnitToCell(index);
        model()->SwapUnitByFlipPointList(chosen);
        mode()->RunNormalCompute(reversi::battle::mode::Normal::CellFlipDuring, nullptr);
        board->runPutUnitToCellAnimation(index);
    }
    // The put, and once it has landed its flips.
    void PlayChosen(reversi::battle::player::Object* player) {
        PutChosen(player);
        ASSERT_TRUE(RunUntil(E_NotificationId::PutEnd));
        board->setReverseCellAnimationInfo();
        board->runReverseCellAnimation();
    }
    // Every square of the model with a unit shows that unit's coin for its side; every other square none.
    void ExpectPiecesEqualModel() const {
        const int n = static_cast<int>(model()->GetSize());
        for (int y = 1; y <= n; ++y) {
            for (int x = 1; x <= n; ++x) {
                const auto* cell = model()->GetBattleCell(Point(x, y));
                const Cell* shown = view(Point(x, y));
                ASSERT_NE(shown, nullptr);
                const bool side = cell->state == console::board::cell::Cell::First ||
                                  cell->state == console::board::cell::Cell::Second;
                const auto* expected = side ? cell->GetUnit() : nullptr;
                EXPECT_EQ(shown->getShownUnit(), expected) << std::string(Point(x, y));
                if (expected) {
                    EXPECT_EQ(shown->isShownAsEnemy(), cell->state == console::board::cell::Cell::Second)
                        << std::string(Point(x, y));
                }
            }
        }
    }

    reversi::battle::Manage battle;
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<Board> board;
    std::vector<E_NotificationId> events;

private:
    // The sample boards as the content download leaves them, below the writable folder.
    void CopySampleBoard(bool smallMap) const {
        const std::string from = std::string(MQ_ASSETS_DIR) + "/tilemap/quest/data/";
        const std::string to = writable() + "tilemap/quest/data/";
        std::filesystem::create_directories(to + "1/1/1");
        const std::string map = smallMap ? "1/1/2/1.tmx" : "1/1/1/1.tmx";
        for (const std::string suffix : {"", ".key"})
            std::filesystem::copy_file(from + map + suffix, to + "1/1/1/1.tmx" + suffix);
        std::filesystem::copy_file(from + "board_tiles.png", to + "board_tiles.png");
    }
};

} // namespace reversi::scene::battle::parts::testing
