// The menu tutorials the quest page runs on its first visits, in the frame, by real taps: the lottery guide
// leads through the highlighted footer button to the lottery; the beginner mission without a mission row
// goes straight to its second page and reports the tutorial step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../FrameOnly.h"
#include "../../FramePlayerData.h"
#include "device/Desktop.h"
#include "lib/orm/GameDataManager.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/common/dialog/TutorialDialog.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/FramePage.h"
#include "reversi/scene/frame/contents/quest/Pages.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "support/BuiltAssets.h"
#include "support/GameDriver.h"
#include "support/InProcessDevice.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::quest {
namespace {

using player::data::tutorial::TutorialExperience;

// Runs the frame with its quest page in a driven game, where the bits of the tutorials already
// shown decide which guide comes next. This delegate sets the design size before the base class
// launches, so the frame is built at the size the driver uses. SetUp installs the recording
// desktop, the pages and a link that notes each tutorial page asked for. start then sets the bits,
// launches and waits for the quest page. The tests read the noted pages, the dialog on screen and
// the recorded device calls.
class FrameOnly : public fixtures::FrameOnly {
public:
    bool applicationDidFinishLaunching() override {
        auto& window = native::PreferenceSingleton::GetInstance()->window;
        window.designWidth = testing_support::GameDriver::DESIGN_WIDTH;
        window.designHeight = testing_support::GameDriver::DESIGN_HEIGHT;
        return fixtures::FrameOnly::applicationDidFinishLaunching();
    }
};

class QuestTutorialTest : public testing_support::InProcessDeviceTest {
protected:
    void SetUp() override {
        InProcessDeviceTest::SetUp();
        device::DesktopSettings settings;
        // Data goes to a temporary folder, so no state saved by an earlier run can change which
        // guide appears.
        settings.dataDir = folder.path();
        device::Desktop::install(settings);
        // The recorded calls are searched later, so those of earlier tests have to go.
        device::Desktop::clearRecordedCalls();
        RegisterPages();
        // Notes each request as id and page and answers with a page titled after it: id 32, page 1
        // is noted as 32/1 and titled page 32/1. The link captures the fixture, so TearDown has to
        // destroy it.
        ScreenLinks::Get().tutorialPage = [this](int id, int page) -> std::optional<ScreenLinks::TutorialPage> {
            pages.push_back(std::to_string(id) + "/" + std::to_string(page));
            return ScreenLinks::TutorialPage{"page " + pages.back(), ""};
        };
        frame::fixtures::sendFiveDecks();
        testing_support::SkipWithoutAssets();
    }
    void TearDown() override {
        // The driver was given the delegate, so the pointer may be used only before the driver is
        // reset. It is null when start never ran.
        if (delegate) delegate->frame = nullptr;
        driver.reset();
        UpperMenu::Destroy();
        PageMaker::Destroy();
        ScreenLinks::Destroy();
        lib::orm::GameDataManager::resetInstance();
        TutorialExperience::Reset();
        native::PreferenceSingleton::Reset();
        InProcessDeviceTest::TearDown();
    }
    void start(unsigned shownBits) {
        // The bits have to be set before the launch, because the quest page consults them on its
        // first visit.
        TutorialExperience::SetTutorialDisped(shownBits);
        auto game = std::make_unique<FrameOnly>();
        // Ownership moves to the driver on the next line; this plain pointer is kept to reach the
        // frame.
        delegate = game.get();
        driver = std::make_unique<testing_support::GameDriver>(std::move(game));
        ASSERT_TRUE(driver->started());
        ASSERT_TRUE(driver->waitUntil("the quest page", [&] { return findQuest() != nullptr; }));
        // The page may exist before its guide has opened, so half a second more is played before a
        // test looks.
        driver->advance(0.5);
    }
    Quest* findQuest() const {
        for (const auto& child : delegate->frame->getChildren())
            if (auto* page = dynamic_cast<Quest*>(child.get())) return page;
        return nullptr;
    }
    // Returns the first dialog in drawing order that still has a parent, passing over one already
    // taken out of the tree; null when none is open.
    common::dialog::TutorialDialog* tutorial() const {
        for (engine::Node* node : testing_support::inDrawingOrder(driver->scene()))
            if (auto* dialog = dynamic_cast<common::dialog::TutorialDialog*>(node); dialog && dialog->getParent())
                return dialog;
        return nullptr;
    }

    testing_support::TempFolder folder;
    std::vector<std::string> pages;
    std::unique_ptr<testing_support::GameDriver> driver;
    FrameOnly* delegate = nullptr;
};

TEST_F(QuestTutorialTest, TheLotteryGuideLeadsThroughTheHighlightedFooterButton) {
    // No bit is set, so the first guide in the chain, the lottery, runs.
    start(0);
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_EQ(pages, std::vector<std::string>{"32/1"});
    EXPECT_TRUE(driver->tap("ok"));
    // The cover and its arrow need not be there right after the tap. The condition is tried
    // repeatedly, so it has to accept a null filter.
    ASSERT_TRUE(driver->waitUntil("the footer copy", [&] {
        FrameFilter* filter = delegate->frame->getFrameFilter();
        return filter && filter->getArrowAnimation();
    }));
    FrameFilter* filter = delegate->frame->getFrameFilter();
    // The search starts at the cover, so it finds the highlighted copy and not the footer's own
    // button below it.
    engine::Node* copy = testing_support::findByName(filter, "gacha");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(driver->tap(copy));
    EXPECT_TRUE(driver->waitUntil("the lottery page", [&] {
        // Pages are direct children of the frame, and the request a page was made from tells which
        // one it is.
        for (const auto& child : delegate->frame->getChildren())
            if (auto* page = dynamic_cast<FramePage*>(child.get());
                page && page->getRequest().page == E_Page::LOTTERY_TOP)
                return true;
        return false;
    }));
}

TEST_F(QuestTutorialTest, WithoutAFirstUnitTheDeckGuideIsOnlyRecorded) {
    // With the lottery bit set, the deck guide is next. Its bit ends up recorded although no
    // tutorial page was asked for and no dialog opened.
    start(Quest::TUTORIAL_LOTTERY);
    EXPECT_FALSE(TutorialExperience::IsFirstExperience(Quest::TUTORIAL_DECK));
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(tutorial(), nullptr);
}

TEST_F(QuestTutorialTest, WithoutAMissionRowTheBeginnerMissionShowsItsSecondPageAndReportsTheStep) {
    // Both earlier guides count as shown, which leaves the beginner mission. The exact list proves
    // that page 1 was never asked for.
    start(Quest::TUTORIAL_LOTTERY | Quest::TUTORIAL_DECK);
    EXPECT_EQ(pages, std::vector<std::string>{"128/2"});
    EXPECT_FALSE(TutorialExperience::IsFirstExperience(Quest::TUTORIAL_MISSION));
    const std::vector<std::string> calls = device::Desktop::recordedCalls();
    // Looks only for the word tutorial in a recorded call, so the rest of the call's text may
    // change without breaking the test.
    EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                           [](const std::string& call) { return call.find("tutorial") != std::string::npos; }),
              calls.end());
    EXPECT_TRUE(driver->tap("ok"));
    driver->advance(0.5);
    EXPECT_EQ(delegate->frame->getFrameFilter(), nullptr) << "the cover goes with the last page";
}

} // namespace
} // namespace reversi::scene::frame::contents::quest
