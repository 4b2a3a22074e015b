// Draws the frame's screens on an off-screen surface at both design heights and saves each as a PNG, to be
// looked at: in MQ_SCREENSHOT_DIR when set, else in a temporary folder that goes with the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "FrameOnly.h"
#include "FramePlayerData.h"
#include "engine/core/Application.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/WallClock.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/common/unit/Detail.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/OffscreenLook.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame {
namespace {

using look::WIDTH;

using fixtures::FrameOnly;

// Runs the frame in an Application of its own on an off-screen surface. The parameter is the
// design height, and a machine without assets or such a surface skips the tests.
class FrameLookTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/" + LowerMenu::LAYOUT_FILE))
            GTEST_SKIP() << "no assets built";
        const float height = GetParam();
        look::prepareDesign(height);
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(height);
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        player::data::tutorial::TutorialExperience::SetTutorialDisped(
            player::data::tutorial::TutorialExperience::MENU_TUTORIAL_BITS);
        frame::fixtures::sendFiveDecks();
        auto game = std::make_unique<FrameOnly>();
        // Ownership passes to the application in the next statement, so the pointer is taken
        // first. It is valid until TearDown resets the application.
        delegate = game.get();
        application =
            std::make_unique<engine::Application>(std::move(game), engine::E_RunMode::Offscreen, std::move(display));
        ASSERT_TRUE(application->launch());
        // Thirty steps let the opening page settle before the first picture.
        steps(30);
    }
    void TearDown() override {
        // The application goes first, while the singletons its scene uses still exist. After a
        // skip it is null and the reset does nothing.
        application.reset();
        UpperMenu::Destroy();
        lib::orm::GameDataManager::resetInstance();
        player::data::tutorial::TutorialExperience::Reset();
        look::resetEngine();
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) application->step();
    }
    void shoot(const std::string& what) { look::shoot(*application, temp.path(), "frame", what, GetParam()); }

    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
    FrameOnly* delegate = nullptr;
};

TEST_P(FrameLookTest, TheMenuItsSubMenusAndAPage) {
    BaseFrame* frame = delegate->frame.get();
    lib::orm::VPlayerMain player;
    player.setNickName("Mirelle");
    player.setLevel(12);
    player.setLifePoint(7);
    player.setLifePointMax(20);
    player.setJewel(150);
    player.setGold(23400);
    player.setPartnerPoint(480);
    // No reply has come, so the countdown counts from time zero: the next point is 95 seconds away.
    player.setLifePointRemainRecoverSecond(static_cast<unsigned>(engine::wallclock::now()) + 95);
    // Both calls take the same record: one updates the player's values, the other the partner
    // points, and the picture needs both.
    frame->getUpperMenu()->changeParameter(&player);
    frame->getUpperMenu()->changePartnerPoint(&player);
    steps(2);
    shoot("quest");
    // The call is a toggle: the first opens the menu and the second closes it. Forty steps let
    // each slide end, and closing this menu before the partner menu opens keeps one sub-menu to a
    // picture.
    frame->getUnitMenu()->switchAppearation();
    steps(40);
    shoot("unit-menu");
    frame->getUnitMenu()->switchAppearation();
    steps(40);
    frame->getPartnerMenu()->switchAppearation();
    steps(40);
    shoot("partner-menu");
}

TEST_P(FrameLookTest, TheUnitCard) {
    // The view unit below is given the address of this local, which lives until the end of the
    // test, past the card's removal. Both carry the id 1001.
    reversi::unit::MasterUnitMain master;
    master.setMUnitMainId(1001);
    master.setLevelMax(50);
    master.setSize(2);
    master.setDescription("A fox that carries the first spark of every dawn.");
    auto data = std::make_unique<common::unit::Detail::DetailPrepareData>();
    data->unit = std::make_unique<reversi::unit::ViewUnit>();
    data->unit->setMasterUnit(&master);
    data->unit->setMUnitMainId(1001);
    data->unit->setName("Ember Fox");
    data->unit->setRarity(4);
    data->unit->setElement(1);
    data->unit->setSize(2);
    data->unit->setLevel(12);
    data->unit->setCost(8);
    data->unit->setHp(1520);
    data->unit->setAttack(840);
    data->unit->setRecovery(310);
    engine::RefPtr<common::unit::Detail> card = common::unit::Detail::create();
    // The card is filled by hand and before it enters the scene, so no player row is needed for
    // it. The data now belongs to the card.
    card->prepare(std::move(data));
    // Goes into the running scene beside the frame; the order 10 draws it above the frame, which
    // was added without one.
    engine::Director::instance().getRunningScene()->addChild(card, 10);
    steps(40);
    shoot("unit-card");
    // The card leaves the scene here, and the last reference to it ends with the test body, while
    // the application is still running.
    card->removeFromParent();
    steps(1);
}

// Two tests at two heights make four runs. Each height yields four pictures, three of the menus
// and one of the card, so eight in all.
INSTANTIATE_TEST_SUITE_P(Heights, FrameLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame
