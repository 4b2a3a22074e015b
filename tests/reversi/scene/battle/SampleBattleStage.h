#pragma once
// What every rig of the whole battle scene shares: a solo stage on the packaged sample board (area 1, stage 1)
// as the content download leaves it, a fresh director of 640 x 960 whose frames are stepped by hand, the scene
// started as a fade's cover would have it, and everything of the battle forgotten afterwards. For pictures,
// the same on an off-screen surface of either design height.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/input/Touch.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/board/Cell.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/ParticipantsFixture.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/scene/battle/BattleRig.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/scene/battle/parts/Cell.h"

namespace reversi::scene::battle::testing {

class SampleBattleStage : public reversi::battle::player::testing::ParticipantsSetUp {
protected:
    static constexpr float FRAME = 1.0f / 60;
    // The screen types of the layouts for the short and the tall design.
    static constexpr int SCREEN_SHORT = 1;
    static constexpr int SCREEN_TALL = 5;
    // The background that the sample content draws.
    static constexpr unsigned SAMPLE_BACKGROUND = 1;

    void SetUp() override {
        ParticipantsSetUp::SetUp();
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/tilemap/quest/data/1/1/1/1.tmx"))
            GTEST_SKIP() << "the packaged assets are not built";
        forgetBattle();
        auto& window = native::PreferenceSingleton::GetInstance()->window;
        window.designWidth = 640;
        window.designHeight = 960;
        window.screenType = SCREEN_SHORT;
        CopySampleBoard();
        engine::FileUtils::getInstance().setSearchPaths({writable(), std::string(MQ_ASSETS_DIR) + "/"});
        stage.mStageMain.setMAreaMainId(1);
        stage.mStageMain.setStageNoOfArea(1);
        stage.mStageMain.setName("Sample stage");
        stage.stageStart.vFloorMap[1].setBoardMax(1);
    }
    void TearDown() override {
        Kill();
        ParticipantsSetUp::TearDown();
    }
    // The scene and everything of the running battle gone at once, as when the game is killed.
    void Kill() {
        reversi = nullptr;
        holder = nullptr;
        application.reset();
        forgetBattle();
    }

    // The beat mode's weights and boards, as the content download leaves them; nothing in a skipped test.
    void CopyBeatContents() const {
        if (IsSkipped()) return;
        namespace fs = std::filesystem;
        const std::string assets = std::string(MQ_ASSETS_DIR) + "/";
        for (const char* part : {"master_data/m_beat_probability", "tilemap/crazybeat"}) {
            fs::create_directories(writable() + part);
            fs::copy(assets + part, writable() + part,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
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
    // The scene, built and loading, in a scene of its own or in one that already runs (an off-screen
    // application's).
    void Start() { Start(BattleStart()); }
    void Start(std::unique_ptr<Reversi::PrepareData> input) {
        holder = engine::Scene::create();
        engine::Director::instance().runWithScene(holder);
        StartIn(holder.get(), std::move(input));
    }
    void StartIn(engine::Scene* running, std::unique_ptr<Reversi::PrepareData> input) {
        reversi = Reversi::create();
        ASSERT_NE(reversi, nullptr);
        Prepared(*reversi);
        reversi->prepare(std::move(input));
        running->addChild(reversi.get());
        frames(1);
        reversi->onCustomTransitionFadeInFinish();
    }
    // What a rig does to the scene before it is prepared.
    virtual void Prepared(Reversi& /*scene*/) {}

    // An off-screen application of the design width and `height` whose empty scene the battle can start in, the
    // test units drawn with sample pictures; the test is skipped when no GL surface is to be had.
    void OpenLook(float height) {
        look::prepareDesign(height);
        auto& window = native::PreferenceSingleton::GetInstance()->window;
        window.screenType = height > 1100 ? SCREEN_TALL : SCREEN_SHORT;
        engine::FileUtils::getInstance().setSearchPaths({writable(), std::string(MQ_ASSETS_DIR) + "/"});
        lendSamplePictures(writable());
        stage.mStageMain.setBackgroundType(SAMPLE_BACKGROUND);
        LookApplication opened = openLookApplication(height);
        if (!opened.application) GTEST_SKIP() << "no off-screen GL surface";
        application = std::move(opened.application);
        holder = opened.scene;
    }
    // The off-screen battle at the fixture's stage (after OpenLook).
    void StartLook() { StartLook(BattleStart()); }
    void StartLook(std::unique_ptr<Reversi::PrepareData> input) { StartIn(holder.get(), std::move(input)); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) application->step();
    }

    // Frames of the engine's clock; the texture thread is waited for, so a frame never outruns the decoding.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::TextureCache::getInstance().finishDecoding();
            engine::Director::instance().mainLoop(FRAME);
        }
    }
    static void seconds(float time) { frames(static_cast<int>(time / FRAME) + 1); }
    // Steps frames until `done` holds, at most `limit` seconds; true when it held.
    template <class Done>
    static bool RunUntil(Done done, float limit = 30) {
        for (float time = 0; time < limit; time += FRAME) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // Until the human may choose a cell.
    bool RunUntilHumanTurn(float limit = 60) {
        return RunUntil(
            [&] {
                return reversi->getTaskId() == Reversi::E_TaskId::TurnActive && mode() &&
                       mode()->GetPracticePlayer() == man() && !mode()->GetBoard()->GetMovableList().empty();
            },
            limit);
    }

    // Every square's disc, row by row.
    std::string Discs() const {
        const auto* board = mode()->GetBoard();
        std::string text;
        for (int y = 1; y <= static_cast<int>(board->GetSize()); ++y)
            for (int x = 1; x <= static_cast<int>(board->GetSize()); ++x)
                text += std::to_string(board->GetCell(console::board::cell::Point(x, y))->state) + ",";
        return text;
    }

    // The squares whose drawn piece is not the unit the model has there, as "x,y ".
    std::string PiecesApartFromTheModel() const {
        const auto* board = mode()->GetBoard();
        std::string apart;
        for (int y = 1; y <= static_cast<int>(board->GetSize()); ++y)
            for (int x = 1; x <= static_cast<int>(board->GetSize()); ++x) {
                const console::board::cell::Point point(x, y);
                const parts::Cell* view = reversi->getPartsBoard()->getCellNode(board->GetIndexFromPoint(point));
                if (view && view->getShownUnit() != board->GetBattleCell(point)->GetUnit())
                    apart += std::to_string(x) + "," + std::to_string(y) + " ";
            }
        return apart;
    }
    // A touch on the first legal square, as the scene receives it; at (0, 0) when there is none.
    engine::Touch TouchAtFirstLegalSquare() const {
        const std::vector<engine::Vec2> squares = reversi->getPartsBoard()->getMovablePointsWorldPosition(battle());
        engine::Touch touch;
        if (!squares.empty()) touch.location = touch.startLocation = touch.previousLocation = squares.front();
        return touch;
    }
    // Every gauge of the human side full, as after many flips.
    void FillGauges() const {
        for (auto* member : battle()->GetPlayerManage()->GetManGroup()->GetQueueList())
            member->GetTechnicManage()->SetTechnicPoint(reversi::battle::player::technic::Manage::GetMaxTechnicPoint());
    }

    reversi::battle::Manage* battle() const { return reversi->getManage(); }
    reversi::battle::mode::Normal* mode() const { return battle()->GetRunningNormalMode(); }
    reversi::battle::player::Object* man() const { return battle()->GetPlayerManage()->GetManPlayer(); }
    reversi::battle::player::Object* com() const { return battle()->GetPlayerManage()->GetComPlayer(); }

    engine::RefPtr<Reversi> reversi;
    engine::RefPtr<engine::Scene> holder;
    std::unique_ptr<engine::Application> application;

private:
    // The sample board and the obstacle master of its fixed blocks, below the writable folder.
    void CopySampleBoard() const {
        const std::string assets = std::string(MQ_ASSETS_DIR) + "/";
        const auto copy = [&](const std::string& folder, std::initializer_list<const char*> files) {
            std::filesystem::create_directories(writable() + folder);
            for (const char* file : files)
                if (std::filesystem::exists(assets + folder + file))
                    std::filesystem::copy_file(assets + folder + file, writable() + folder + file,
                                               std::filesystem::copy_options::overwrite_existing);
        };
        copy("tilemap/quest/data/1/1/1/", {"1.tmx", "1.tmx.key", "tmx_component.plist"});
        copy("master_data/m_gimmick_main/", {"200000.dat", "200000.dat.key"});
        copy("tilemap/quest/data/", {"board_tiles.png"});
    }
};

} // namespace reversi::scene::battle::testing
