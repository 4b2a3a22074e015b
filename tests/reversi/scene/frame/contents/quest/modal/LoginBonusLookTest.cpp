// Draws the login bonus card with its stamp and then its reward dialog on an off-screen surface at both
// design heights, to be looked at: in MQ_SCREENSHOT_DIR when set, else in a folder that goes with the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/NotificationCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/orm/GameDataManager.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/frame/contents/quest/modal/LoginBonus.h"
#include "reversi/scene/OffscreenLook.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::quest::modal {
namespace {

using look::WIDTH;

// Runs a whole off-screen application whose only content is the login bonus card, and takes two
// pictures of it as time passes. SetUp prepares the design height, opens the surface and launches
// the application, whose delegate stores the reward rows and puts the card in the first scene. The
// test then steps the frames by hand, so each picture falls on a fixed step. Without the assets or
// a surface it is skipped.
constexpr unsigned CAMPAIGN = 2;

// A card of seven days on its fifth day: money, jewels and friend points in turn.
class CardOnly : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        lib::orm::GameDataManager::Rows rows;
        for (unsigned day = 1; day <= 7; ++day) {
            auto row = std::make_unique<lib::orm::MLoginBonusReward>();
            row->setCampaignId(CAMPAIGN);
            // Days 1, 4 and 7 give money, 2 and 5 jewels, 3 and 6 friend points, so the fifth day
            // brings 500 jewels.
            row->setLoginNum(day);
            row->setObjectType1(day % 3 == 0 ? LoginBonus::KIND_FRIEND_POINT
                                             : (day % 3 == 1 ? LoginBonus::KIND_MONEY : LoginBonus::KIND_JEWEL));
            row->setObjectNum1(day * 100);
            rows.push_back(std::move(row));
        }
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData(LoginBonus::REWARD_TABLE, std::move(rows));
        lib::orm::VLoginBonus bonus;
        bonus.setCampaignId(CAMPAIGN);
        bonus.setLoginNum(5);
        bonus.setLoginNumMax(7);
        engine::Scene* scene = engine::Scene::create();
        LoginBonus* card = LoginBonus::create();
        // The reward rows and the bonus are ready before show() is called. A card that cannot be
        // made or shown does not reach the scene; the delegate reports false instead.
        if (!card || !card->show(&bonus)) return false;
        scene->addChild(card);
        engine::Director::instance().runWithScene(scene);
        return true;
    }
};

class LoginBonusLookTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/" + LoginBonus::LAYOUT))
            GTEST_SKIP() << "no assets built";
        const float height = GetParam();
        look::prepareDesign(height);
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(height);
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        application = std::make_unique<engine::Application>(std::make_unique<CardOnly>(), engine::E_RunMode::Offscreen,
                                                            std::move(display));
        ASSERT_TRUE(application->launch());
    }
    void TearDown() override {
        // The application goes first, while the data and the engine that its nodes rest on are
        // still there.
        application.reset();
        lib::orm::GameDataManager::resetInstance();
        look::resetEngine();
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) application->step();
    }
    void shoot(const std::string& what) { look::shoot(*application, temp.path(), "login-bonus", what, GetParam()); }

    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
};

TEST_P(LoginBonusLookTest, TheCardWithItsStampThenTheRewardDialog) {
    steps(90);
    shoot("card");
    // Counted on from the 90 steps before, so the second picture is taken at step 150.
    steps(60);
    shoot("reward");
}

INSTANTIATE_TEST_SUITE_P(Heights, LoginBonusLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::quest::modal
