// Draws the player's side of the battle (stage background, dock plate, dock, technic gauge, status display
// and condition icons) on an off-screen surface at both design heights and saves each as a PNG, to be looked
// at: in MQ_SCREENSHOT_DIR when set, else in a temporary folder that goes with the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/extension/util/NodeUtil.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/battle/parts/Background.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/scene/battle/parts/ConditionIconMan.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/SideViewStage.h"
#include "reversi/scene/battle/parts/StatusBackground.h"
#include "reversi/scene/battle/parts/TechnicBeat.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace reversi::scene::battle::parts::testing {
namespace {

using look::WIDTH;
constexpr float BOARD_HEIGHT = 576;

// The battle layout's keys for the player's side, at a screen height.
engine::ValueMap sideLayout(float height) {
    const auto at = [](float cx, float cy, float width = 40, float h = 20) {
        return engine::Value(engine::ValueMap{{"cx", engine::Value(static_cast<double>(cx))},
                                              {"cy", engine::Value(static_cast<double>(cy))},
                                              {"x", engine::Value(static_cast<double>(cx - width / 2))},
                                              {"y", engine::Value(static_cast<double>(cy))},
                                              {"width", engine::Value(static_cast<double>(width))},
                                              {"height", engine::Value(static_cast<double>(h))}});
    };
    const float top = height - 32;
    return {{"deck_base", at(320, 642, 640, 132)},
            {"dock", at(320, 594)},
            {"tp_gauge_background", at(320, 725, 560)},
            {"tp_gauge", at(320, 725, 552)},
            {"tp_gauge_frame", at(320, 725, 560)},
            {"gauge_frame_man", at(320, 758, 600)},
            {"gauge_bar_man", at(320, 758, 576)},
            {"hp_value_man", at(515, 788, 190)},
            {"man_buf_icon", at(36, 790)},
            {"man_buf_value", at(74, 790)},
            {"menu_icon", at(48, top)},
            {"treasure_icon", at(120, top)},
            {"treasure_value", at(158, top)},
            {"money_icon", at(210, top)},
            {"money_value", at(330, top)},
            {"background_animation_node", at(320, BOARD_HEIGHT + (height - BOARD_HEIGHT) / 2)}};
}

class Stage : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        host = Host::create();
        scene->addChild(host.get());
        engine::Director::instance().runWithScene(scene);
        return true;
    }
    engine::RefPtr<Host> host;
};

class SideViewsLookTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/battle/atlas/battle_1.plist"))
            GTEST_SKIP() << "no assets built";
        const float height = GetParam();
        look::prepareDesign(height);
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(height);
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        auto game = std::make_unique<Stage>();
        stage = game.get();
        application =
            std::make_unique<engine::Application>(std::move(game), engine::E_RunMode::Offscreen, std::move(display));
        ASSERT_TRUE(application->launch());
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("battle/atlas/battle_1.plist");
    }
    void TearDown() override {
        views.reset();
        application.reset();
        group.reset();
        look::resetEngine();
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) application->step();
    }
    void shoot(const std::string& what) { look::shoot(*application, temp.path(), "side-views", what, GetParam()); }

    struct Views {
        engine::RefPtr<Background> background;
        std::unique_ptr<StatusBackground> plate;
        engine::RefPtr<Dock> dock;
        engine::RefPtr<TechnicBeat> gauge;
        engine::RefPtr<Battle> status;
        engine::RefPtr<ConditionIconMan> icons;
    };

    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
    Stage* stage = nullptr;
    std::unique_ptr<Group> group;
    std::unique_ptr<Views> views;
};

TEST_P(SideViewsLookTest, ThePlayersSideInTheMiddleOfATurn) {
    const float height = GetParam();
    Host* host = stage->host.get();
    const engine::ValueMap layout = sideLayout(height);
    // The board's place, which another view fills.
    engine::LayerColor* board = engine::LayerColor::create({8, 16, 48, 255}, WIDTH, BOARD_HEIGHT);
    host->addChild(board, 1);

    group = std::make_unique<Group>(0);
    auto owned = std::make_unique<Object>(Object::E_Player_Id::Man);
    Object* player = owned.get();
    player->SetDeckNumber(1);
    const std::map<int32_t, uint32_t> counters{{1, 4}, {2, 12}, {4, 0}};
    for (const auto& [slot, counter] : counters) {
        unit::MasterUnitMain master;
        master.setMUnitMainId(static_cast<uint32_t>(slot));
        master.setElement(static_cast<uint32_t>(slot));
        master.setMUnitSkillId(900);
        auto unit = std::make_unique<Unit>(master, player, slot);
        unit->SetSkillCounter(counter);
        player->GetDeck()->SetUnit(1, slot, std::move(unit));
    }
    player->SetMaxHp(1000, true);
    group->Add(std::move(owned));
    group->InitGroupPlayer(true);
    player->SetHp(640, false);

    auto log = std::make_unique<testing_support::LogCapture>();
    views = std::make_unique<Views>();
    views->background = engine::makeAutoreleasedFrom<Background>(nullptr, host, layout);
    views->background->attach(1);
    ASSERT_NE(views->background->getBackContainer(), nullptr);
    EXPECT_EQ(views->background->getBackContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(views->background->getFrontContainer()->getChildrenCount(), 1u);
    views->plate = std::make_unique<StatusBackground>(host);
    views->plate->attachStatusBackground(lib::extension::util::getCenterPositionForKeyByLayout("deck_base", layout),
                                         400);
    views->dock =
        Dock::create(host, player, lib::extension::util::getCenterPositionForKeyByLayout("dock", layout), nullptr);
    views->dock->updateSPValues();
    views->dock->attachReservationSPFullAnimation();
    views->dock->recordUnitsSP();
    views->dock->updatePickingItem(player->GetDeck()->GetDeckSlot(1, 1));
    views->gauge = TechnicBeat::create(host, layout, player, nullptr);
    views->gauge->addPoint(60);
    views->gauge->startGaugeAnimation();
    views->status = Battle::create(host, nullptr, layout);
    views->status->obtainHitPoint(player);
    views->status->addMoneyValue(1250);
    views->status->addTreasureValue(3);
    views->status->runActiveTurnNotification(player);
    views->icons = engine::makeAutoreleasedFrom<ConditionIconMan>(nullptr, host, layout);
    views->icons->setTargetPlayer(player);
    views->icons->refresh();
    steps(100);
    // Sounds come with the downloaded contents; every picture, font and timeline is packaged.
    for (const std::string& line : log->lines())
        if (line.find("missing") != std::string::npos) {
            EXPECT_NE(line.find("missing sound"), std::string::npos) << line;
        }
    log.reset();
    shoot("turn");
    EXPECT_EQ(views->status->getMoneyValue()->getString(), "1250");
}

INSTANTIATE_TEST_SUITE_P(Heights, SideViewsLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::parts::testing
