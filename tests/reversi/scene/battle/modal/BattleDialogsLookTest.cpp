// Draws the battle's dialogs on an off-screen surface at both design heights, to be looked at: in
// MQ_SCREENSHOT_DIR when set, else in a folder that goes with the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/battle/modal/BossAppear.h"
#include "reversi/scene/battle/modal/FloorMove.h"
#include "reversi/scene/battle/modal/Menu.h"
#include "reversi/scene/battle/modal/NewGimmick.h"
#include "reversi/scene/battle/modal/Pass.h"
#include "reversi/scene/battle/modal/ResultLose.h"
#include "reversi/scene/battle/modal/ResultWin.h"
#include "reversi/scene/battle/modal/Start.h"
#include "reversi/scene/battle/modal/menu/GiveUp.h"
#include "reversi/scene/battle/modal/menu/Help.h"
#include "reversi/scene/battle/modal/menu/Item.h"
#include "reversi/scene/battle/modal/menu/SettingSound.h"
#include "support/TempFolder.h"

namespace reversi::scene::battle::modal {
namespace {

using Maker = std::function<engine::Node*()>;

// A blue ground standing in for the battle, and the dialog over it.
class DialogOnly : public engine::ApplicationDelegate {
public:
    // Takes a maker instead of a finished dialog, since nodes can be built only once the engine is
    // running. The maker is called during launch.
    explicit DialogOnly(Maker maker) : maker_(std::move(maker)) {}
    bool applicationDidFinishLaunching() override {
        // The atlas is loaded before maker_ runs, so a dialog can find its frames by name while it
        // is being built.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("battle/atlas/battle_1.plist");
        engine::Scene* scene = engine::Scene::create();
        if (engine::Node* ground = engine::Sprite::create("ui/common/ground.png")) {
            // Anchored at its lower left corner, the picture grows up and to the right when
            // scaled, and so keeps covering the screen's origin.
            ground->setAnchorPoint({0, 0});
            ground->setScale(4);
            scene->addChild(ground);
        }
        if (engine::Node* dialog = maker_()) scene->addChild(dialog, zorder::kModal);
        engine::Director::instance().runWithScene(scene);
        return true;
    }

private:
    Maker maker_;
};

// Registers one gimmick in the master singleton, which takes ownership. Call it before open, whose
// launch builds the dialog. The rows stay until TearDown destroys the singleton, so they don't
// reach the next test. The type serves as the icon id too.
void addGimmick(int32_t id, uint32_t type, const char* name, const char* description, bool isNew) {
    auto gimmick = std::make_unique<reversi::battle::gimmick::data::master::Gimmick>();
    gimmick->setMGimmickMainId(static_cast<uint32_t>(id));
    gimmick->setGimmickType(type);
    gimmick->setIconId(type);
    gimmick->setName(name);
    gimmick->setDescription(description);
    gimmick->SetNewAppearance(isNew);
    reversi::battle::gimmick::data::master::ControllerSingleton::GetInstance()->SetGimmick(std::move(gimmick));
}

// Each test hands open a maker, steps the application until the dialog's opening motion has had
// its time, and takes a picture. The parameter is the design height. No picture is compared with
// another, so a passing test says that the dialog was built and drawn, not that it looks right.
class BattleDialogsLookTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        // The menu's layout stands for all the packaged assets here. TearDown runs even after this
        // skip, with `application` still null, which reset accepts.
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/" + Menu::CONTENT_LAYOUT))
            GTEST_SKIP() << "no assets built";
        look::prepareDesign(GetParam());
    }
    void TearDown() override {
        // The application goes first, as its nodes still use the singletons and the engine state
        // that the next lines clear.
        application.reset();
        reversi::battle::gimmick::data::master::ControllerSingleton::GetInstance()->Destroy();
        lib::orm::GameDataManager::resetInstance();
        look::resetEngine();
    }
    void open(Maker maker) {
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(GetParam());
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        // The application takes over both the delegate and the surface, so resetting `application`
        // later releases the two together with the dialog.
        application = std::make_unique<engine::Application>(std::make_unique<DialogOnly>(std::move(maker)),
                                                            engine::E_RunMode::Offscreen, std::move(display));
        ASSERT_TRUE(application->launch());
    }
    void steps(float seconds) {
        // Time is counted in whole frames at 60 a second, with any fraction dropped: 0.8 seconds
        // gives 48 steps, 2.4 gives 144.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) application->step();
    }
    void shoot(const std::string& what) { look::shoot(*application, temp.path(), "battle-dialog", what, GetParam()); }

    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
};

TEST_P(BattleDialogsLookTest, TheMenuWithItsHeader) {
    open([] {
        Menu* menu = Menu::create();
        // Prepared inside the maker, and so before the delegate adds the menu to the scene.
        menu->prepare(std::make_unique<Menu::PrepareData>("Windmill Hill", 3, 2));
        return menu;
    });
    steps(0.8f);
    shoot("menu");
}

TEST_P(BattleDialogsLookTest, TheGiveUpDialog) {
    open([] { return menu::GiveUp::create(); });
    steps(0.8f);
    shoot("give-up");
}

TEST_P(BattleDialogsLookTest, TheSoundSettings) {
    open([] { return menu::SettingSound::create(); });
    steps(0.8f);
    shoot("sound");
}

TEST_P(BattleDialogsLookTest, TheHelpPairAndTheNewGimmickList) {
    addGimmick(300000, 10, "Warp", "Moves a unit to the other warp.", true);
    addGimmick(400000, 14, "Damage floor", "Hurts whoever stands on it, every turn, until the floor is cleared.",
               false);
    // Two of the three rows are marked as new and one is not, so the picture shows what the list
    // does with each sort.
    addGimmick(500000, 7, "Bomb", "Bursts when stepped on.", true);
    open([] { return NewGimmick::create(); });
    steps(0.8f);
    shoot("new-gimmick");
}

TEST_P(BattleDialogsLookTest, TheHelpChartAboveTheBoardsGimmicks) {
    open([] {
        auto* help = menu::Help::create();
        help->prepare(new menu::Help::PrepareData());
        return help;
    });
    steps(0.8f);
    shoot("help");
}

TEST_P(BattleDialogsLookTest, TheTreasuresWonSoFar) {
    open([] {
        auto* page = menu::Item::create();
        page->prepare(new menu::Item::PrepareData(nullptr));
        return page;
    });
    steps(0.8f);
    shoot("treasures");
}

TEST_P(BattleDialogsLookTest, TheContinueOfferAfterTheDefeat) {
    open([] { return ResultLose::create(); });
    steps(2.4f);
    shoot("continue");
}

TEST_P(BattleDialogsLookTest, TheWinWithItsAdvice) {
    open([] { return ResultWin::create(); });
    steps(0.6f);
    shoot("win");
    // The picture of the win comes after 36 steps and that of the advice 180 steps later, 3.6
    // seconds in all. The advice appears only after ResultWin's own delay, so a shorter wait would
    // draw the win twice.
    steps(3.0f);
    shoot("advice");
}

TEST_P(BattleDialogsLookTest, TheBanners) {
    open([] {
        quest::data::stage::local::Stage stage;
        stage.mStageMain.setName("Windmill Hill");
        Start* start = Start::create();
        start->prepare(std::make_unique<Start::PrepareData>(stage));
        return start;
    });
    steps(0.8f);
    shoot("title");
}

TEST_P(BattleDialogsLookTest, ThePassAndFloorBanners) {
    open([] { return Pass::create(true); });
    steps(0.5f);
    shoot("pass");
    // Released by hand before the next open. The assignment in open destroys the old application
    // only after the new one has been constructed, so two would otherwise exist at once.
    application.reset();
    open([] { return FloorMove::create(); });
    steps(0.5f);
    shoot("floor");
    application.reset();
    open([] { return BossAppear::create(); });
    steps(0.5f);
    shoot("boss");
}

// Runs every test above twice, once at the short design height and once at the tall one.
INSTANTIATE_TEST_SUITE_P(Heights, BattleDialogsLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::modal
