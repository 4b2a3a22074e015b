// The frame driven the way a player drives it: through the game driver's real taps, on a drawn screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FramePlayerData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/FramePage.h"
#include "FrameOnly.h"
#include "support/BuiltAssets.h"
#include "support/GameDriver.h"

namespace reversi::scene::frame {
namespace {

// The frame on the driver's design size.
class FrameOnly : public fixtures::FrameOnly {
public:
    // The design size goes into the shared preferences before the base class creates the scene, so
    // the frame is built with it already in place.
    bool applicationDidFinishLaunching() override {
        auto& window = native::PreferenceSingleton::GetInstance()->window;
        window.designWidth = testing_support::GameDriver::DESIGN_WIDTH;
        window.designHeight = testing_support::GameDriver::DESIGN_HEIGHT;
        return fixtures::FrameOnly::applicationDidFinishLaunching();
    }
};

TEST(FrameJourneyTest, TheFooterAnswersRealTaps) {
    testing_support::SkipWithoutAssets();
    // A skip inside a helper returns from that helper only, so the test has to ask and leave by
    // itself.
    if (IsSkipped()) return;
    player::data::tutorial::TutorialExperience::SetTutorialDisped(
        player::data::tutorial::TutorialExperience::MENU_TUTORIAL_BITS);
    frame::fixtures::sendFiveDecks();
    auto game = std::make_unique<FrameOnly>();
    // The driver takes over the delegate below; this plain pointer keeps access to it and holds
    // good as long as the driver lives.
    FrameOnly* delegate = game.get();
    testing_support::GameDriver driver(std::move(game), testing_support::GameDriver::E_Drawing::On);
    ASSERT_TRUE(driver.started());
    driver.step(30);
    BaseFrame* frame = delegate->frame.get();
    // The page in the frame, once it is there alone and the wait cover has gone.
    auto shows = [&](contents::E_Page wanted) {
        // Polls instead of waiting a fixed time. During a change two pages can stand in the frame,
        // and the wait animation is a child while loading goes on, so both conditions must hold.
        return driver.waitUntil(std::string("the page ") + contents::PageMaker::Title(wanted), [&] {
            std::vector<contents::FramePage*> pages;
            for (const auto& child : frame->getChildren())
                if (auto* page = dynamic_cast<contents::FramePage*>(child.get())) pages.push_back(page);
            return pages.size() == 1 && pages.front()->getRequest().page == wanted &&
                   !frame->getChildByTag(AbstractBaseScene::TAG_WAIT_ANIMATION);
        });
    };
    ASSERT_TRUE(shows(contents::E_Page::QUEST));
    EXPECT_TRUE(driver.tap("gacha"));
    EXPECT_TRUE(shows(contents::E_Page::LOTTERY_TOP));
    EXPECT_EQ(frame->getLowerMenu()->getFocusedButtonName(), "gacha");
    EXPECT_TRUE(driver.tap("deck"));
    // The sub-menu opens no page that shows could wait for, so a fixed time covers its slide
    // before an entry is tapped.
    driver.advance(0.5);
    EXPECT_TRUE(driver.tap("menu_panel_list"));
    EXPECT_TRUE(shows(contents::E_Page::UNIT_LIST));
    EXPECT_TRUE(driver.tap("friend"));
    driver.advance(0.5);
    EXPECT_TRUE(driver.tap("menu_panel_search"));
    EXPECT_TRUE(shows(contents::E_Page::PARTNER_SEARCH));
    EXPECT_TRUE(driver.tap("button_back"));
    // Back leads to the quests and not to the unit list that was open before the search.
    EXPECT_TRUE(shows(contents::E_Page::QUEST));
    EXPECT_EQ(frame->getLowerMenu()->getRunningAnimationName(), "quest");
    // There is no fixture to clean up, so the test clears the shared state itself. The driver goes
    // at the end of the scope, so the delegate still exists here.
    delegate->frame = nullptr;
    UpperMenu::Destroy();
    lib::orm::GameDataManager::resetInstance();
    player::data::tutorial::TutorialExperience::Reset();
    native::PreferenceSingleton::Reset();
}

} // namespace
} // namespace reversi::scene::frame
