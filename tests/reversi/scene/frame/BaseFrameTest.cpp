/*
 * Drives a real BaseFrame on a test stage and checks which page, menus and filters it shows after
 * taps, back-key presses and posted notifications. The fixture stores the master records and the
 * player's rows before the frame enters the scene, then lets the opening settle. Tests act through
 * the tap helpers or through postFromPage, which sends a payload by way of the page now shown, and
 * read the outcome with pages and shownPage. Tutorial bits, player rows and page makers live in
 * singletons that outlast a test, so TearDown drops them.
 */
#include "reversi/scene/frame/BaseFrame.h"

#include <chrono>
#include <thread>
#include <vector>

#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerUnit.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/unit/MasterRecords.h"
#include "FramePlayerData.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/contents/FramePage.h"
#include "reversi/scene/frame/contents/mission/Mission.h"
#include "reversi/scene/frame/contents/preference/Preference.h"
#include "reversi/scene/frame/contents/lottery/BaseLottery.h"
#include "engine/core/Boxed.h"
#include "engine/render/LayerColor.h"
#include "reversi/util/CCNotificationManager.h"
#include "support/NodeTree.h"

namespace reversi::scene::frame {
namespace {

using contents::E_Page;
using player::data::tutorial::TutorialExperience;

// The master records of the player's units, kept on a data folder of their own for one test.
struct MasterUnits : reversi_test::UnitFixture {
    // The base is itself a test class with an abstract body; this empty override lets it be
    // created as a plain member.
    void TestBody() override {}
    // The framework calls SetUp and TearDown on the running test object, not on its members, so
    // the owner has to call open and close itself.
    void open() { UnitFixture::SetUp(); }
    void close() { UnitFixture::TearDown(); }
    using UnitFixture::storeUnit;
};

class BaseFrameTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        // The skip macro returns from SetUp here and the test body does not run. TearDown still
        // does, with frame null.
        if (!hasAsset(LowerMenu::LAYOUT_FILE)) GTEST_SKIP() << "no assets built";
        // The menu tutorial is over: every entry answers.
        TutorialExperience::SetTutorialDisped(TutorialExperience::MENU_TUTORIAL_BITS);
        masters.open();
        // Record 1 is the one that the player's unit in sendPlayerData refers to.
        masters.storeUnit(1);
        sendPlayerData();
        frame = BaseFrame::create();
        ASSERT_NE(frame, nullptr);
        scene->addChild(frame);
        // Half a second lets the opening finish, so that a test starts with a single page in the
        // frame.
        seconds(0.5f);
    }
    void TearDown() override {
        frame = nullptr;
        UpperMenu::Destroy();
        TutorialExperience::Reset();
        player::data::unit::UnitSingleton::Destroy();
        player::data::deck::DeckSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        // Two tests below register makers whose lambdas capture a local by reference. Such a maker
        // must not outlive its test, or a later request for that page would write through a
        // dangling reference.
        contents::PageMaker::Destroy();
        masters.close();
        SceneStage::TearDown();
    }

    // The player's answer of the start-up: unit 7, in the first of five decks.
    static void sendPlayerData() {
        lib::orm::GameDataManager::Rows units;
        auto unit = std::make_unique<lib::orm::VPlayerUnit>();
        // Two ids are in play: 7 names the player's own unit, which decks and notifications use,
        // and 1 names the master record behind it.
        unit->setTPlayerUnitId(7);
        unit->setMUnitMainId(1);
        unit->setLevel(1);
        units.push_back(std::move(unit));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_unit", std::move(units));
        // The argument has to equal the unit id set above, so that deck 1 points at a row that
        // exists. Decks 2 to 5 get 0 there.
        frame::fixtures::sendFiveDecks(7);
    }
    // The pages in the frame; exactly one once a switch has settled.
    std::vector<contents::FramePage*> pages() const {
        std::vector<contents::FramePage*> found;
        // Looks at the frame's direct children only. A content that is not a FramePage, such as
        // SlowPage further down, is not counted, and the slow-page test builds on that.
        for (const auto& child : frame->getChildren())
            if (auto* page = dynamic_cast<contents::FramePage*>(child.get())) found.push_back(page);
        return found;
    }
    E_Page shownPage() const {
        const std::vector<contents::FramePage*> shown = pages();
        // The ASSERT macros return without a value and cannot stand in a function that returns
        // one. After a failure the result is therefore COUNT when there is no page, or the first
        // page when two overlap.
        EXPECT_EQ(shown.size(), 1u);
        return shown.empty() ? E_Page::COUNT : shown.front()->getRequest().page;
    }
    // Touches the stage at the widget's position instead of calling the widget, so a cover lying
    // above it can take the tap. A missing name ends this helper only; the test that called it
    // goes on. The wait at the end covers a slide or a page change.
    static void tapWidget(engine::ui::Widget* root, const char* name) {
        engine::ui::Widget* widget = findWidget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        tap(widget->getWorldPosition());
        seconds(0.5f);
    }
    void tapFooter(const char* name) { tapWidget(frame->getLowerMenu()->getButtonWidget("root"), name); }
    // What a page does to open another: it posts to the frame while it fades.
    void postFromPage(int32_t id, engine::Ref* object) {
        util::CCNotificationManager* notification = util::CCNotificationManager::create();
        notification->setCCNotificationData(id, object);
        // The page now shown does the posting, and front() on an empty vector is undefined, so an
        // empty frame has to stop here.
        ASSERT_FALSE(pages().empty());
        pages().front()->postContentCCNotification(frame, notification, true);
        seconds(0.5f);
    }
    // The action chooses what opens, and the ids name the player's units it is for; the list may
    // be empty.
    void postUnit(int32_t to, std::vector<uint32_t> ids) {
        CCNotificationUnit* unit = CCNotificationUnit::create();
        unit->toAction = to;
        unit->unitIds = std::move(ids);
        postFromPage(BaseFrame::ID_UNIT_MENU, unit);
    }

    MasterUnits masters;
    engine::RefPtr<BaseFrame> frame;
};

TEST_F(BaseFrameTest, PlayerDataThatFailsToLoadShowsTheErrorAndStillUncoversTheScreen) {
    engine::RefPtr<BaseFrame> second = BaseFrame::create();
    // The rows go after create but before the frame enters the scene, so the load that fails is
    // one that runs after create.
    lib::orm::GameDataManager::GetInstance()->ClearTempOrmData("t_player_deck");
    scene->addChild(second);
    seconds(0.5f);
    // The same flag is set after a normal opening. The failing path has to reach it too, or the
    // dialog would stay behind the covered screen.
    EXPECT_TRUE(second->isCustomTransitionFadeProceed());
    // The dialog stands above the frame's pages and menus, where it can be seen and answered.
    engine::Node* dialog = testing_support::findByText(second, BaseFrame::LOAD_ERROR_TITLE);
    ASSERT_NE(dialog, nullptr);
    while (dialog->getParent() != second.get()) dialog = dialog->getParent();
    // Draw order is compared among siblings, so the loop climbs from the text to the ancestor that
    // is a direct child of the frame. That node's order is the one to hold against the filter's.
    EXPECT_GT(dialog->getLocalZOrder(), BaseFrame::Z_FRAME_FILTER);
    second->removeFromParent();
}

TEST_F(BaseFrameTest, OpensOnTheQuestsWithHeaderAndFooter) {
    EXPECT_EQ(shownPage(), E_Page::QUEST);
    EXPECT_TRUE(frame->getUpperMenu()->isVisible());
    EXPECT_TRUE(frame->getLowerMenu()->isVisible());
    EXPECT_EQ(frame->getLowerMenu()->getRunningAnimationName(), "quest");
    EXPECT_TRUE(frame->isCustomTransitionFadeProceed());
}

TEST_F(BaseFrameTest, EveryFooterButtonOpensItsPage) {
    const struct {
        const char* button;
        E_Page page;
    } walk[] = {{"gacha", E_Page::LOTTERY_TOP}, {"preference", E_Page::PREFERENCE}, {"quest", E_Page::QUEST}};
    // The frame already shows the quests at the start, so that button comes last: each step then
    // has to change the page. The button's name doubles as the name of the footer animation.
    for (const auto& step : walk) {
        tapFooter(step.button);
        EXPECT_EQ(shownPage(), step.page) << step.button;
        EXPECT_EQ(frame->getLowerMenu()->getRunningAnimationName(), step.button);
    }
}

TEST_F(BaseFrameTest, EveryUnitMenuEntryOpensItsPage) {
    const struct {
        const char* entry;
        E_Page page;
    } walk[] = {{"menu_panel_list", E_Page::UNIT_LIST},
                {"menu_panel_edit_deck", E_Page::UNIT_DECK},
                {"menu_panel_composite", E_Page::UNIT_LIST},
                {"menu_panel_evolve", E_Page::UNIT_LIST},
                {"menu_panel_sall", E_Page::UNIT_LIST}};
    for (const auto& step : walk) {
        // This button toggles the sub-menu instead of opening a page. Each round needs the menu
        // closed at its start, which the check after the entry's tap confirms.
        tapFooter("deck");
        ASSERT_TRUE(frame->getUnitMenu()->isShown()) << step.entry;
        EXPECT_TRUE(frame->getContentsFilter()->isVisible());
        // The sub-menu leaves the page where it is.
        EXPECT_EQ(pages().size(), 1u);
        tapWidget(frame->getUnitMenu()->getLayout(), step.entry);
        // Four of the five entries lead to UNIT_LIST. For the last two that page is already there,
        // so what tells in those rounds is that the sub-menu and the filter go away.
        EXPECT_EQ(shownPage(), step.page) << step.entry;
        EXPECT_FALSE(frame->getUnitMenu()->isShown());
        EXPECT_FALSE(frame->getContentsFilter()->isVisible());
    }
}

TEST_F(BaseFrameTest, EveryPartnerMenuEntryOpensItsPage) {
    // With no service state held yet the mailbox counts as under maintenance: dim, and it answers nothing.
    tapFooter("friend");
    ASSERT_TRUE(frame->getPartnerMenu()->isShown());
    tapWidget(frame->getPartnerMenu()->getLayout(), "menu_panel_mail");
    EXPECT_EQ(shownPage(), E_Page::QUEST);
    EXPECT_LT(findWidget(frame->getPartnerMenu()->getLayout(), "menu_panel_mail")->getOpacity(), 255);
    // The mail entry did not answer, so the sub-menu is still open and this press closes it. The
    // loop below relies on that: its first press has to open the menu, not close it.
    tapFooter("friend");
    ASSERT_FALSE(frame->getPartnerMenu()->isShown());

    const struct {
        const char* entry;
        E_Page page;
    } walk[] = {{"menu_panel_list", E_Page::PARTNER_LIST},
                {"menu_panel_search", E_Page::PARTNER_SEARCH},
                {"menu_panel_invite", E_Page::PARTNER_INVITE}};
    for (const auto& step : walk) {
        tapFooter("friend");
        ASSERT_TRUE(frame->getPartnerMenu()->isShown()) << step.entry;
        tapWidget(frame->getPartnerMenu()->getLayout(), step.entry);
        EXPECT_EQ(shownPage(), step.page) << step.entry;
    }
}

TEST_F(BaseFrameTest, AHiddenSubMenuNoLongerAnswersTheBackKey) {
    tapFooter("deck");
    ASSERT_TRUE(frame->getUnitMenu()->isShown());
    // Leaving by the footer hides the menu at once.
    tapFooter("gacha");
    EXPECT_FALSE(frame->getUnitMenu()->isShown());
    // A menu that still listened would take this press and could slide back in; the wait gives it
    // time to show.
    pressBack();
    seconds(0.5f);
    EXPECT_FALSE(frame->getUnitMenu()->isVisible());
    EXPECT_EQ(shownPage(), E_Page::LOTTERY_TOP);
}

TEST_F(BaseFrameTest, TheUnitDetailHidesTheMenusAndTheWayBackRestoresThem) {
    // Without a unit, or with one the player's cache does not hold, there is nothing to show.
    postUnit(Action::UNIT_DETAIL, {});
    EXPECT_EQ(shownPage(), E_Page::QUEST);
    postUnit(Action::UNIT_DETAIL, {99});
    EXPECT_EQ(shownPage(), E_Page::QUEST);
    // An empty id list is refused for this action as well, not just for the detail.
    postUnit(Action::UNIT_EVOLUTION, {});
    EXPECT_EQ(shownPage(), E_Page::QUEST);
    postUnit(Action::UNIT_DETAIL, {7});
    EXPECT_EQ(shownPage(), E_Page::UNIT_DETAIL);
    EXPECT_FALSE(frame->getUpperMenu()->isVisible());
    EXPECT_FALSE(frame->getLowerMenu()->isVisible());
    // The footer is hidden now, so the way back is the page's own button, looked up under the root
    // widget of the page on show.
    tapWidget(pages().front()->getRootWidget(), "button_back");
    EXPECT_EQ(shownPage(), E_Page::QUEST);
    EXPECT_TRUE(frame->getUpperMenu()->isVisible());
    EXPECT_TRUE(frame->getLowerMenu()->isVisible());
}

TEST_F(BaseFrameTest, TheUnitMenuIgnoresTheFooterWhileItSlides) {
    // Taps directly because tapFooter would wait half a second and let the slide end. Three frames
    // are enough to start the slide but not to finish it.
    tap(frame->getLowerMenu()->getButtonWidget("deck")->getWorldPosition());
    frames(3);
    ASSERT_TRUE(frame->getUnitMenu()->isSliding());
    // Taken as a toggle, this press would close the menu and turn isShown false.
    tap(frame->getLowerMenu()->getButtonWidget("deck")->getWorldPosition());
    frames(1);
    EXPECT_TRUE(frame->getUnitMenu()->isShown()) << "the second press comes while it still slides";
    seconds(0.5f);
    // The same press works once the slide is over, which shows that the slide blocked it and not
    // the button.
    tapFooter("deck");
    EXPECT_FALSE(frame->getUnitMenu()->isShown());
}

TEST_F(BaseFrameTest, AKeptPageComesBackAtOnce) {
    contents::PageRequest shop;
    shop.page = E_Page::SHOP_LIST;
    contents::BaseContent* kept = frame->makePage(shop, 0);
    // Buffering hides the page and keeps it. ID_KEPT_PAGE later shows this very object and empties
    // the buffer, so one buffering serves for one return.
    frame->setContentBuffer(kept);
    EXPECT_FALSE(kept->isVisible());
    EXPECT_EQ(frame->getContentBuffer(), kept);
    // The payload stays blank, since the page comes from the buffer and not from a request.
    postFromPage(BaseFrame::ID_KEPT_PAGE, BaseFrame::CCNotificationData::create());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(frame->getContentBuffer(), nullptr);
    EXPECT_EQ(frame->getLowerMenu()->getContent(), kept);
}

TEST_F(BaseFrameTest, APageFadesTheWholeFrameThroughTheFrameFilter) {
    int calls = 0;
    int datum = 5;
    void* heard = nullptr;
    // The callback writes to the locals above by reference, so both fades have to end before the
    // test returns; the waits below see to that.
    auto note = [&](engine::Node*, void* data) {
        ++calls;
        heard = data;
    };
    contents::FramePage* page = pages().front();
    page->fadeOutFullScreen(page, note, &datum);
    ASSERT_NE(frame->getFrameFilter(), nullptr);
    // Brackets the length of the fade: no call after 0.1 seconds, exactly one after 0.2. The
    // callback gets back the pointer given to the fade, so only the address of datum matters and
    // its value 5 is not read.
    seconds(0.1f);
    EXPECT_EQ(calls, 0);
    seconds(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(heard, &datum);
    page->fadeInFullScreen(page, note, nullptr);
    seconds(0.2f);
    EXPECT_EQ(calls, 2);
    // Opacity 0 leaves the filter's sprite fully transparent, so the screen is clear again after
    // the fade in.
    EXPECT_EQ(frame->getFrameFilter()->getFilterSprite()->getOpacity(), 0);
}

TEST_F(BaseFrameTest, TheLotteryDrawTakesTheWholeScreen) {
    using Lottery = contents::lottery::BaseLottery::NotificationLottery;
    Lottery* draw = Lottery::create();
    draw->setToAction(Action::LOTTERY_ANIMATION);
    draw->setFromAction(Action::LOTTERY_TOP);
    postFromPage(BaseFrame::ID_LOTTERY, draw);
    EXPECT_EQ(shownPage(), E_Page::LOTTERY_ANIMATION);
    EXPECT_FALSE(frame->getUpperMenu()->isVisible());
    EXPECT_FALSE(frame->getLowerMenu()->isVisible());
    // An action the lottery does not know, or a payload of another kind, opens nothing.
    Lottery* unknown = Lottery::create();
    unknown->setToAction(Action::QUEST_TOP);
    postFromPage(BaseFrame::ID_LOTTERY, unknown);
    EXPECT_EQ(shownPage(), E_Page::LOTTERY_ANIMATION);
    // The action would be a valid target in a lottery payload; only the payload's type differs.
    // The page stays, so the number alone is not enough to open anything.
    BaseFrame::CCNotificationData* other = BaseFrame::CCNotificationData::create();
    other->item = Action::LOTTERY_TOP;
    postFromPage(BaseFrame::ID_LOTTERY, other);
    EXPECT_EQ(shownPage(), E_Page::LOTTERY_ANIMATION);
    // The animation hands back to the top, which opens with both menus again.
    Lottery* back = Lottery::create();
    back->setToAction(Action::LOTTERY_TOP);
    back->setFromAction(Action::LOTTERY_ANIMATION);
    postFromPage(BaseFrame::ID_LOTTERY, back);
    EXPECT_EQ(shownPage(), E_Page::LOTTERY_TOP);
}

TEST_F(BaseFrameTest, BannersOpenTheirPagesAndKeepBothMenus) {
    const struct {
        int banner;
        E_Page page;
    } banners[] = {{1, E_Page::UNIT_LIST},       {2, E_Page::UNIT_LIST},      {3, E_Page::UNIT_LIST},
                   {4, E_Page::UNIT_DECK},       {5, E_Page::UNIT_SALE},      {6, E_Page::UNIT_COLLECTION_BOOK},
                   {7, E_Page::LOTTERY_TOP},     {8, E_Page::PARTNER_LIST},   {9, E_Page::PARTNER_MAILBOX},
                   {10, E_Page::PARTNER_SEARCH}, {11, E_Page::PARTNER_INVITE}};
    // There is no return to the quests between steps: each banner is posted from the page that the
    // one before it opened.
    for (const auto& step : banners) {
        // The quest page's banners send the frame's own payload with the banner's kind.
        BaseFrame::CCNotificationData* banner = BaseFrame::CCNotificationData::create();
        // Kind 9 opens the mailbox although no service state is held here either. The maintenance
        // rule that silences the partner menu's mail entry does not apply on this path.
        banner->item = step.banner;
        postFromPage(BaseFrame::ID_BANNER, banner);
        EXPECT_EQ(shownPage(), step.page) << step.banner;
        // Compares pointers: the page must hold the frame's own menus, not null or menus of its
        // own.
        EXPECT_EQ(pages().front()->getLowerMenu(), frame->getLowerMenu()) << step.banner;
        EXPECT_EQ(pages().front()->getUpperMenu(), frame->getUpperMenu()) << step.banner;
    }
}

} // namespace
} // namespace reversi::scene::frame

namespace reversi::scene::frame {
namespace {

// A page whose request answers when the test says so.
class SlowPage : public contents::BaseContent {
public:
    static SlowPage* create() { return engine::makeAutoreleased<SlowPage>(); }
    // One texture is named so that the page has something to load after its answer is in.
    void getTexturePaths() override { addTexturePath("ui/common/ground.png"); }
    // Sends nothing, so the page goes on waiting until a test calls finishPostHttp.
    void postHttp() override {}
};

TEST_F(BaseFrameTest, ASlowPageAppearsOnlyOnceItsAnswerAndItsTexturesAreIn) {
    // A weak pointer lets the test watch the page without keeping it alive.
    engine::WeakPtr<SlowPage> slow;
    contents::PageMaker::Set(E_Page::PARTNER_MAILBOX, [&slow](const contents::PageRequest&) {
        SlowPage* page = SlowPage::create();
        slow = page;
        return page;
    });
    tapFooter("friend");
    tapWidget(frame->getPartnerMenu()->getLayout(), "menu_panel_list");
    ASSERT_EQ(shownPage(), E_Page::PARTNER_LIST);
    frame->getPartnerMenu()->switchAppearation();
    seconds(0.5f);
    // With the mailbox open for maintenance' sake, the banner for it opens the slow page.
    BaseFrame::CCNotificationData* banner = BaseFrame::CCNotificationData::create();
    banner->item = 9;
    postFromPage(BaseFrame::ID_BANNER, banner);
    ASSERT_TRUE(slow);
    // Twice the usual settling time passes without a change, so it is the missing answer that
    // holds the page back and not a fade still running.
    seconds(1);
    EXPECT_EQ(shownPage(), E_Page::PARTNER_LIST) << "the old page stays while the new one waits for its answer";
    slow->finishPostHttp(true);
    // The textures load in real time, which stepping frames does not supply, so each round sleeps
    // 2 ms and then runs one frame. The limit of 500 rounds, about a second at least, turns a load
    // that never ends into a failed check instead of a hang.
    for (int i = 0; i < 500 && !slow->isCompletedAsyncTexture(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frames(1);
    }
    frames(2);
    EXPECT_TRUE(pages().empty()) << "the frame shows the slow page alone";
    EXPECT_EQ(slow->getParent(), frame.get());
}

TEST_F(BaseFrameTest, ThePendingPageIsReplacedByALaterOne) {
    engine::WeakPtr<SlowPage> slow;
    contents::PageMaker::Set(E_Page::LOTTERY_TOP, [&slow](const contents::PageRequest&) {
        SlowPage* page = SlowPage::create();
        slow = page;
        return page;
    });
    tapFooter("gacha");
    ASSERT_TRUE(slow);
    // The wait cover keeps fingers off while a page loads; a page may still ask for another.
    BaseFrame::CCNotificationData* options = BaseFrame::CCNotificationData::create();
    options->item = LowerMenu::FRAME_PREFERENCE;
    // The quest page stays in the frame while the slow one waits, so there is still a page to post
    // from.
    postFromPage(BaseFrame::ID_FOOTER, options);
    frames(2);
    // The weak pointer turns false only when the object is destroyed, so a page that was merely
    // hidden or detached but still owned would fail here.
    EXPECT_FALSE(slow) << "the page that never loaded is let go";
    EXPECT_EQ(shownPage(), E_Page::PREFERENCE);
}

TEST_F(BaseFrameTest, TheBackKeyLeadsToTheTitleOnlyFromTheFrameItself) {
    int titles = 0;
    // Replaces the link to the title screen with one that counts its calls and hands back an empty
    // scene.
    ScreenLinks::Get().title = [&titles] {
        ++titles;
        return engine::Scene::create();
    };
    tapFooter("deck");
    pressBack();
    frames(2);
    EXPECT_EQ(titles, 0) << "the unit menu closes first";
    EXPECT_FALSE(frame->getUnitMenu()->isShown());
    // Waits out the closing slide. With no sub-menu left to take the key, the next press reaches
    // the frame.
    seconds(0.5f);
    pressBack();
    frames(2);
    EXPECT_EQ(titles, 1);
}

TEST_F(BaseFrameTest, DuringTheDeckTutorialOnlyTheHighlightedDeckEditAnswers) {
    // SetUp marked the whole menu tutorial as done; those bits have to go first, so that only the
    // value set next remains.
    TutorialExperience::Reset();
    TutorialExperience::SetTutorialDisped(32);
    tapFooter("deck");
    ASSERT_TRUE(frame->getUnitMenu()->isShown());
    FrameFilter* filter = frame->getFrameFilter();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->getAttachedWidget(), nullptr);
    // The rest of the menu lies under the cover.
    tapWidget(frame->getUnitMenu()->getLayout(), "menu_panel_list");
    EXPECT_EQ(shownPage(), E_Page::QUEST);
    pressBack();
    frames(2);
    EXPECT_TRUE(frame->getUnitMenu()->isShown()) << "the back key waits for the end of the menu tutorial";
    // Aims at whatever the filter holds up; the page that opens then proves it to be the deck edit
    // entry.
    tap(filter->getAttachedWidget()->getWorldPosition());
    seconds(0.5f);
    EXPECT_EQ(shownPage(), E_Page::UNIT_DECK);
    EXPECT_EQ(filter->getAttachedWidget(), nullptr);
}

} // namespace
} // namespace reversi::scene::frame

namespace reversi::scene::frame {
namespace {

TEST_F(BaseFrameTest, TheMissionsAndPreferencesOpenFromTheirOwnRequestsOrABoxedAction) {
    auto* mission = contents::mission::Mission::CCNotificationMission::create();
    mission->setToAction(Action::MISSION);
    postFromPage(BaseFrame::ID_MISSION, mission);
    EXPECT_EQ(shownPage(), E_Page::MISSION);
    auto* other = contents::preference::Preference::CCNotificationPreference::create();
    // The payload's type is right and only its action differs, so the mission page has to stay.
    other->setToAction(Action::PREFERENCE_HELP);
    postFromPage(BaseFrame::ID_PREFERENCE, other);
    EXPECT_EQ(shownPage(), E_Page::MISSION) << "only action 34 opens the preferences";
    auto* preference = contents::preference::Preference::CCNotificationPreference::create();
    preference->setToAction(Action::PREFERENCE);
    postFromPage(BaseFrame::ID_PREFERENCE, preference);
    EXPECT_EQ(shownPage(), E_Page::PREFERENCE);
    EXPECT_EQ(pages().front()->getRequest().toAction, Action::PREFERENCE);
    // A bare boxed number works in place of the mission payload. The preferences are on show at
    // this point, so the switch back is a real change.
    postFromPage(BaseFrame::ID_MISSION, engine::Integer::create(Action::MISSION));
    EXPECT_EQ(shownPage(), E_Page::MISSION);
    EXPECT_EQ(pages().front()->getRequest().toAction, Action::MISSION);
}

} // namespace
} // namespace reversi::scene::frame
