// Draws both area lists (a cleared area with a bonus, a new one, a multiplayer one covered in solo play, and
// the time-limited areas with their category marks) and the stage list of the first area on an off-screen
// surface at both design heights, to be looked at: in MQ_SCREENSHOT_DIR when set, else in a folder that goes
// with the test. The lists start where the back button ends, and their first item right below it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/NotificationCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ListView.h"
#include "lib/orm/GameDataManager.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/DataFixture.h"
#include "reversi/quest/data/area/local/ControllerSingleton.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/frame/contents/quest/Area.h"
#include "reversi/scene/frame/contents/quest/Stage.h"
#include "reversi/quest/data/stage/local/ControllerSingleton.h"
#include "reversi/scene/OffscreenLook.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::quest {
namespace {

using look::WIDTH;

// One bit for each of three stages, all set. It serves both as the view's masks and as the
// progress of an area played in full.
constexpr int32_t THREE_STAGES = 0b111;
constexpr unsigned FIRST_STAGE = 101;
// Zero has to stay apart from the Normal and Limited values, or launching one of those lists would
// open the stage list instead.
constexpr auto STAGE_LIST = static_cast<Area::E_DisplayType>(0);
// Between the back button and the first item: no more than the button's own height.
constexpr float MOST_GAP = 64;

// One row feeds two sources that are joined by id: SetUp writes the type, flags and name into the
// area master, and the delegate puts the tried bits into the player's rows.
struct Sample {
    unsigned id;
    Area::E_AreaType type;
    unsigned multiOnly;
    unsigned openedDay;
    const char* name;
    unsigned long long tried;
};

// The tried value is used for the cleared stages too. Measured against the mask 0b111, area 1 is
// complete, area 2 has one stage of three, and areas 3 and 4 have none.
constexpr Sample SAMPLES[] = {
    {1, Area::E_AreaType::Normal, 0, 0, "Mistvale Road", THREE_STAGES},
    {2, Area::E_AreaType::Normal, 0, 0, "Glimmer Caves", 0b1},
    {3, Area::E_AreaType::Normal, 1, 0, "Twin Keep", 0},
    {4, Area::E_AreaType::Event, 0, 2, "Monday Trials", 0},
    {5, Area::E_AreaType::Weekday, 0, 0, "Harvest Fair", THREE_STAGES},
};

// Stands in for the game's own start: it fills the data tables and runs a scene that holds a
// single screen. For an area list it hands that screen out through its public member; for the
// stage list the member stays null.
class AreaOnly : public engine::ApplicationDelegate {
public:
    // Display type 0 stands for the stage list of the first area.
    explicit AreaOnly(Area::E_DisplayType type) : type_(type) {}
    // The rows go into GameDataManager before a screen is created, since the screen's reply
    // handling carries no data of its own.
    bool applicationDidFinishLaunching() override {
        auto* data = lib::orm::GameDataManager::GetInstance();
        lib::orm::GameDataManager::Rows areas, views, bonuses;
        for (const Sample& sample : SAMPLES) {
            auto area = std::make_unique<lib::orm::TPlayerArea>();
            area->setMAreaMainId(sample.id);
            area->setTriedMStageMainId(sample.tried);
            area->setClearedMStageMainId(sample.tried);
            areas.push_back(std::move(area));
            auto view = std::make_unique<lib::orm::VAreaMain>();
            view->setMAreaMainId(sample.id);
            view->setStageClearMask(THREE_STAGES);
            view->setStageDispMask(THREE_STAGES);
            views.push_back(std::move(view));
        }
        auto bonus = std::make_unique<lib::orm::VAreaBonus>();
        bonus->setMAreaMainId(1);
        // Read as seconds, 7300 is 2 hours, 1 minute and 40 seconds, enough for a text in hours.
        bonus->setEndtime(7300);
        bonus->setDispText("スタミナ半減キャンペーン");
        bonuses.push_back(std::move(bonus));
        data->SetTempOrmData("t_player_area", std::move(areas));
        data->SetTempOrmData("v_area_main", std::move(views));
        data->SetTempOrmData("v_area_bonus", std::move(bonuses));
        engine::Scene* scene = engine::Scene::create();
        if (type_ == STAGE_LIST) {
            Stage* stage = Stage::create();
            auto input = std::make_unique<Stage::PrepareData>();
            // Three stages are open, 101 to 103, and the bits give them different states: the
            // lowest is tried and cleared, the second tried but not cleared, the third neither.
            input->area.setMAreaMainId(1);
            input->area.setFirstMStageMainId(FIRST_STAGE);
            input->area.setOpenedMStageMainId(FIRST_STAGE + 2);
            input->area.setTriedMStageMainId(0b11);
            input->area.setClearedMStageMainId(0b01);
            // The input is handed over before the screen joins the scene, so it is there when the
            // scene starts.
            stage->prepare(std::move(input));
            scene->addChild(stage);
            engine::Director::instance().runWithScene(scene);
            return true;
        }
        Area* area = Area::create();
        auto input = std::make_unique<Area::PrepareData>();
        input->displayType = type_;
        area->prepare(std::move(input));
        scene->addChild(area);
        engine::Director::instance().runWithScene(scene);
        screen = area;
        return true;
    }

    // The reply is handled once the screen has entered the stage, as a real reply is.
    engine::RefPtr<Area> screen;

private:
    Area::E_DisplayType type_;
};

// The parameter is the design height. SetUp writes the master files, launch starts the application
// with one screen, and shoot lets it run and takes the picture.
class AreaLookTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/" + Area::LAYOUT))
            GTEST_SKIP() << "no assets built";
        const float height = GetParam();
        look::prepareDesign(height);
        engine::FileUtils::getInstance().setWritablePath(temp.path());
        engine::UserDefault::reset();
        for (const Sample& sample : SAMPLES) {
            lib::orm::MAreaMain master;
            master.setMAreaMainId(sample.id);
            master.setAreaType(static_cast<unsigned>(sample.type));
            master.setMultiOnly(sample.multiOnly);
            master.setOpenedDay(sample.openedDay);
            master.setName(sample.name);
            reversi_test::writeMaster(temp.path(), master, sample.id);
        }
        // Stage 1 gets id 101, 4 life points and 2 floors; stage 3 gets id 103, 12 life points and
        // 4 floors. The differing numbers make the rows easy to tell apart in the picture.
        for (unsigned no = 1; no <= 3; ++no) {
            lib::orm::MStageMain stage;
            stage.setMStageMainId(FIRST_STAGE + no - 1);
            stage.setMAreaMainId(1);
            stage.setStageNoOfArea(no);
            stage.setName("Mistvale Road " + std::to_string(no));
            stage.setConsumeLifePoint(no * 4);
            stage.setFloorMax(no + 1);
            reversi_test::writeMaster(temp.path(), stage, FIRST_STAGE + no - 1);
        }
    }
    void launch(Area::E_DisplayType type) {
        const float height = GetParam();
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(height);
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        auto delegate = std::make_unique<AreaOnly>(type);
        // The pointer is taken before the delegate moves into the application, which owns it from
        // then on. It is valid as long as the application lives.
        AreaOnly* game = delegate.get();
        application = std::make_unique<engine::Application>(std::move(delegate), engine::E_RunMode::Offscreen,
                                                            std::move(display));
        ASSERT_TRUE(application->launch());
        application->step();
        // The stage list got its input through prepare and awaits no reply here, and its delegate
        // leaves the screen member null, so the steps below are for the area lists.
        if (type == STAGE_LIST) return;
        ASSERT_TRUE(game->screen);
        // The callback is given no reply object; the area rows are already waiting in
        // GameDataManager.
        game->screen->responseCallback(nullptr);
        // Giving up this reference leaves the scene as the screen's holder, so the delegate does
        // not keep it alive while the application is torn down.
        game->screen = nullptr;
    }
    void TearDown() override {
        // The application goes first, while the data and the singletons its screens used still
        // exist. The engine's own state is reset last.
        application.reset();
        lib::orm::GameDataManager::resetInstance();
        reversi::quest::data::area::local::ControllerSingleton::Destroy();
        reversi::quest::data::stage::local::ControllerSingleton::Destroy();
        engine::UserDefault::reset();
        look::resetEngine();
    }
    void shoot(const std::string& what) {
        // Thirty frames pass before the picture, so it shows the screen after it has had time to
        // settle and not its first frame.
        for (int i = 0; i < 30; ++i) application->step();
        look::shoot(*application, temp.path(), "area", what, GetParam());
    }

    // The list covers nothing of the back button, which takes its touches, and its first item follows the
    // button closely, with no empty band between.
    static void expectTheListJustBelowTheBackButton(const char* listName) {
        engine::Node* scene = engine::Director::instance().getRunningScene();
        engine::Node* back = testing_support::findByName(scene, "button_back");
        auto* list = dynamic_cast<engine::ui::ListView*>(testing_support::findByName(scene, listName));
        ASSERT_NE(back, nullptr);
        ASSERT_NE(list, nullptr);
        // A spacer stands at each end, so an empty list already has two items. With more than two,
        // index 1 is the first real item.
        ASSERT_GT(list->getItems().size(), 2u) << "spacers and at least one item";
        const engine::Rect button = testing_support::worldBox(*back);
        // Heights grow upwards, so the list's upper edge may touch the button's lower edge but not
        // pass it.
        EXPECT_LE(testing_support::worldBox(*list).maxY(), button.minY());
        // With the button's lower edge at 800, an item that ends at 740 leaves 60 and passes,
        // while one that ends at 730 leaves 70 and fails. An overlap would give a negative gap and
        // pass here, which is why the list's box is checked first.
        EXPECT_LE(button.minY() - testing_support::worldBox(*list->getItem(1)).maxY(), MOST_GAP);
    }

    // Declared before the application, so the folder is destroyed after it.
    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
};

TEST_P(AreaLookTest, TheNormalList) {
    launch(Area::E_DisplayType::Normal);
    // The picture is taken before the check, so there is one to look at even when the check fails.
    shoot("normal");
    expectTheListJustBelowTheBackButton("listview_area");
}

// Shows areas 4 and 5, the Event and Weekday samples. The picture is the result here; the list's
// position is not measured.
TEST_P(AreaLookTest, TheTimeLimitedList) {
    launch(Area::E_DisplayType::Limited);
    shoot("limited");
}

TEST_P(AreaLookTest, TheStageListOfTheFirstArea) {
    launch(STAGE_LIST);
    shoot("stages");
    expectTheListJustBelowTheBackButton("listview_stage");
}

// The three tests run once at each height, which makes six runs.
INSTANTIATE_TEST_SUITE_P(Heights, AreaLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::quest
