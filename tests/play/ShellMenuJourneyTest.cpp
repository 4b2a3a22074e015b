// The main menu of a returning player, driven by touches against the local server: every footer button,
// sub-menu entry and banner opens its own page and lets the last one go; a content update announced in the
// menu; a slow mailbox; a deck edit kept by the footer; and stamina that comes back on the clock alone.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "ShellJourney.h"
#include "device/webview/DesktopWebView.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Director.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerUnit.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/cdn/layer/ContentsDownload.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/PartnerMenu.h"
#include "reversi/scene/frame/UnitMenu.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/lottery/Top.h"
#include "reversi/scene/frame/contents/mailbox/Mailbox.h"
#include "reversi/scene/frame/contents/partner/Invite.h"
#include "reversi/scene/frame/contents/partner/List.h"
#include "reversi/scene/frame/contents/partner/Search.h"
#include "reversi/scene/frame/contents/preference/Preference.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/modal/LoginBonus.h"
#include "reversi/scene/frame/contents/unit/CollectionBook.h"
#include "reversi/scene/frame/contents/unit/Deck.h"
#include "reversi/scene/frame/contents/unit/Detail.h"
#include "reversi/scene/frame/contents/unit/List.h"
#include "reversi/scene/frame/contents/unit/Sale.h"
#include "reversi/scene/frame/contents/unit/modal/DeckUnitDisposition.h"
#include "reversi/scene/system/Splash.h"
#include "reversi/scene/title/Title.h"
#include "reversi/util/CCNotificationManager.h"
#include "server/LocalServer.h"
#include "support/NodeTree.h"

namespace {

using reversi::scene::Action;
using reversi::scene::frame::BaseFrame;
using reversi::scene::frame::contents::BaseContent;
using reversi::scene::frame::contents::E_Page;
namespace pages = reversi::scene::frame::contents;
using reversi::scene::title::Title;
using shell_journey::layerAs;
using testing_support::GameDriver;

// The menu tutorial's three parts seen: every entry answers, and the announcements open by themselves.
constexpr int MENU_TUTORIAL_SEEN = 32 | 64 | 128;
// The stamina test moves the wall clock on by this many seconds and expects exactly one more point
// in the header, so it has to match the game's recovery time for a single point.
constexpr int STAMINA_SECONDS = 180;

// Whether `page` is the frame's page of kind `kind`.
bool isPage(const BaseContent* page, E_Page kind) {
    // A `dynamic_cast` of a null pointer gives null, so a null `page` is false for every kind.
    // `settlesOn` relies on that, as `shown()` is null while the frame changes pages.
    switch (kind) {
    case E_Page::QUEST: return dynamic_cast<const pages::quest::Quest*>(page);
    case E_Page::UNIT_LIST: return dynamic_cast<const pages::unit::List*>(page);
    case E_Page::UNIT_DETAIL: return dynamic_cast<const pages::unit::Detail*>(page);
    case E_Page::UNIT_DECK: return dynamic_cast<const pages::unit::Deck*>(page);
    case E_Page::UNIT_SALE: return dynamic_cast<const pages::unit::Sale*>(page);
    case E_Page::UNIT_COLLECTION_BOOK: return dynamic_cast<const pages::unit::CollectionBook*>(page);
    case E_Page::LOTTERY_TOP: return dynamic_cast<const pages::lottery::Top*>(page);
    case E_Page::PREFERENCE: return dynamic_cast<const pages::preference::Preference*>(page);
    case E_Page::PARTNER_LIST: return dynamic_cast<const pages::partners::List*>(page);
    case E_Page::PARTNER_MAILBOX: return dynamic_cast<const pages::partners::Mailbox*>(page);
    case E_Page::PARTNER_SEARCH: return dynamic_cast<const pages::partners::Search*>(page);
    case E_Page::PARTNER_INVITE: return dynamic_cast<const pages::partners::Invite*>(page);
    // A kind without a case above matches no page, so waiting for it in `settlesOn` runs out its
    // whole budget. A new page needs its case here first.
    default: return false;
    }
}

// Walks the menu on top of the journey's fresh install. `enterTheFrame` registers the player,
// edits the server's store and boots again, which sets `frame`; the helpers below all read the
// standing pages through that pointer. The usual path is `slideIn` or `footer` for a widget,
// `opens` to tap it, and `settlesOn` to wait until the new page stands alone. Server calls are
// counted from a mark taken with `calls()` just before the step under test.
class ShellMenuJourneyTest : public shell_journey::JourneyTest {
protected:
    // The web view is one instance for the whole process and was given this run's server address
    // as its allowed base, so it is reset here and does not carry that into the next test.
    void TearDown() override {
        device::webview::DesktopWebView::instance().reset();
        JourneyTest::TearDown();
    }

    // A player who has finished both tutorials, started again: the frame with the quest top, once today's
    // login cards and the announcements have been closed. With `stamina`, the player has that much left.
    void enterTheFrame(std::optional<int> stamina = std::nullopt, float height = GameDriver::DESIGN_HEIGHT) {
        // An `ASSERT_` in a helper returns from that helper only. Callers therefore wrap this one
        // in `ASSERT_NO_FATAL_FAILURE`, or they would go on with a null `frame`.
        ASSERT_NE(registerPastTheTutorial(height, MENU_TUTORIAL_SEEN), 0);
        // Written before the relaunch, because the next start is what reads the player's row. The
        // optional keeps "leave it as it is" apart from a real 0, which the stamina test passes.
        if (stamina) setPlayerColumn("life_point", *stamina);
        ASSERT_NO_FATAL_FAILURE(relaunchToTheFrame(true));
    }
    // With `firstToday`, the day's login cards and announcements come first and are closed.
    void relaunchToTheFrame(bool firstToday) {
        // Only the scene is replaced: unlike `restart()`, the driver and the game's process-wide
        // services live on, with whatever they have cached.
        engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene());
        // On the first entry the old title may still be running. Seeing the logo first proves that
        // the new boot chain has begun, so the wait for the title's loop cannot be met by the
        // title being left.
        ASSERT_TRUE(driver().waitForScene("Logo", BOOT_BUDGET));
        ASSERT_TRUE(shell_journey::waitForTheTitleLoop(driver()));
        ASSERT_TRUE(driver().tapAt({320, 480}));
        ASSERT_TRUE(driver().waitForScene("BaseFrame", BOOT_BUDGET * 2));
        // The previous frame belongs to a scene that has been replaced, so the pointer is fetched
        // again on every relaunch, and before `settlesOn`, which reads it.
        frame = layerAs<BaseFrame>(driver());
        ASSERT_TRUE(frame);
        if (firstToday) {
            ASSERT_NO_FATAL_FAILURE(closeTheArrival());
        }
        ASSERT_TRUE(settlesOn(E_Page::QUEST));
    }
    // The login cards go by the back key, the announcements by their own close link.
    void closeTheArrival() {
        device::webview::DesktopWebView& web = device::webview::DesktopWebView::instance();
        bool announced = false;
        // Cards and announcements may come in either order: the loop ends only when the
        // announcements have been closed and no card is left. Forty rounds of half a second give
        // them at least 20 seconds of game time.
        for (int round = 0; round < 40 && !(announced && !loginCard()); ++round) {
            driver().advance(0.5);
            // The address is compared so that only the announcement list counts as announced;
            // another page in the web view would not end the loop.
            if (web.isShown() && web.currentUrl().find("webview/announce/list") != std::string::npos) {
                driver().advance(0.5);
                web.tapLink("native://close");
                announced = true;
            } else if (loginCard() && testing_support::findByText(loginCard(), "OK")) {
                // Pressed only when the card already carries its OK text and the announcement list
                // is not in front, so the key is not spent on a card that is still being built.
                driver().pressBack();
            }
        }
        // Tells a loop that ran out of rounds from one that finished, as both leave it the same
        // way.
        ASSERT_TRUE(announced) << "the announcements opened by themselves";
        ASSERT_TRUE(driver().waitUntil("the announcements closed", [&] { return !web.isShown(); }));
        driver().advance(0.5);
    }
    engine::Node* loginCard() {
        // Searched anew on each call instead of being remembered, since closing a card may free it
        // and another may follow.
        for (engine::Node* node : testing_support::inDrawingOrder(driver().scene()))
            if (dynamic_cast<reversi::scene::frame::contents::quest::modal::LoginBonus*>(node)) return node;
        return nullptr;
    }

    // The pages standing in the frame (a page kept aside for later does not count).
    std::vector<BaseContent*> pages() const {
        // Looks at the frame's direct children only. Were the kept page counted, `shown()` would
        // be null and `settlesOn` would report two pages whenever one is set aside.
        std::vector<BaseContent*> found;
        for (const auto& child : frame->getChildren())
            if (auto* page = dynamic_cast<BaseContent*>(child.get());
                page && page->getTag() != BaseFrame::TAG_KEPT_PAGE)
                found.push_back(page);
        return found;
    }
    BaseContent* shown() const {
        const std::vector<BaseContent*> standing = pages();
        // Null both for no page and for more than one, so a caller that gets a page knows it
        // stands alone.
        return standing.size() == 1 ? standing.front() : nullptr;
    }
    // The frame shows `page` alone, with nothing waiting to come in; never two pages on any frame meanwhile.
    ::testing::AssertionResult settlesOn(E_Page page) {
        // Remembered across all polled frames: an overlap that lasts a single frame still fails
        // the check, even if the right page stands alone at the end.
        bool twoAtOnce = false;
        ::testing::AssertionResult reached = driver().waitUntil(
            "page " + std::to_string(static_cast<int>(page)),
            [&] {
                twoAtOnce = twoAtOnce || pages().size() > 1;
                // The next content must be empty too, otherwise the wait could end on a page that
                // is about to be replaced by one already queued.
                return isPage(shown(), page) && frame->getContentsManager()->getNextContent() == nullptr;
            },
            BOOT_BUDGET);
        if (twoAtOnce) return ::testing::AssertionFailure() << "two pages stood in the frame at once";
        if (reached) driver().advance(0.3);
        return reached;
    }
    // Taps `widget` and expects `page`; the page it replaced is freed.
    ::testing::AssertionResult opens(engine::Node* widget, E_Page page) {
        if (!widget) return ::testing::AssertionFailure() << "no widget for page " << static_cast<int>(page);
        // A weak pointer does not keep the page alive, so it can show whether the frame has let go
        // of it. It has to be taken before the tap, while the old page is still there.
        engine::WeakPtr<BaseContent> before(pages().empty() ? nullptr : pages().front());
        if (::testing::AssertionResult tapped = driver().tap(widget); !tapped) return tapped;
        if (::testing::AssertionResult reached = settlesOn(page); !reached) return reached;
        driver().step(2);
        // The same page still being shown is accepted; only a different page that outlives the
        // change fails. A page the frame keeps aside would fail here as well, so this helper does
        // not suit a way that leads back.
        if (before && before.get() != shown())
            return ::testing::AssertionFailure() << "the page left behind is still alive";
        return ::testing::AssertionSuccess();
    }
    engine::Node* footer(const std::string& name) const { return frame->getLowerMenu()->getButtonWidget(name); }
    // Opens a sub-menu by its footer button, once it has slid in.
    template <class Menu>
    engine::ui::Widget* slideIn(const std::string& button, Menu* menu) {
        // `EXPECT_` is used because the function returns a value, and the `ASSERT_` macros only
        // compile in functions returning void.
        EXPECT_TRUE(driver().tap(footer(button)));
        // An entry tapped while the menu slides could have moved away from the point of the touch.
        EXPECT_TRUE(driver().waitUntil("the sub-menu", [&] { return menu->isShown() && !menu->isSliding(); }));
        // Entries are looked up inside this layout, not in the whole frame, because both sub-menus
        // have an entry named `menu_panel_list`.
        return menu->getLayout();
    }
    // What a page posts to open another, as it fades out.
    void postFromThePage(int32_t id, engine::Ref* payload) {
        auto* notification = reversi::util::CCNotificationManager::create();
        notification->setCCNotificationData(id, payload);
        // The notification is posted by the standing page itself, so exactly one must be there;
        // with none or two, `shown()` is null and the next line would dereference it.
        ASSERT_TRUE(shown());
        shown()->postContentCCNotification(frame, notification, true);
    }
    int commitsSince(int mark) {
        int commits = 0;
        // The comparison adds 1 for a deck commit and 0 for any other call.
        for (const server::CarriedOutCall& call : callsSince(mark)) commits += call.category == "unit/deck/commit";
        return commits;
    }

    // Not owned, and null until `relaunchToTheFrame` has run; `pages`, `footer` and `settlesOn`
    // dereference it unchecked.
    BaseFrame* frame = nullptr;
};

TEST_F(ShellMenuJourneyTest, EveryFooterButtonSubMenuEntryAndBannerOpensItsOwnPageOneAtATime) {
    ASSERT_NO_FATAL_FAILURE(enterTheFrame());
    // The frame starts on the quest top, so quest comes last: each of the three taps then has to
    // change the page.
    for (const auto& [button, page] : {std::pair{"gacha", E_Page::LOTTERY_TOP},
                                       std::pair{"preference", E_Page::PREFERENCE}, std::pair{"quest", E_Page::QUEST}})
        EXPECT_TRUE(opens(footer(button), page)) << button;

    const std::pair<const char*, E_Page> unitEntries[] = {{"menu_panel_list", E_Page::UNIT_LIST},
                                                          {"menu_panel_edit_deck", E_Page::UNIT_DECK},
                                                          {"menu_panel_composite", E_Page::UNIT_LIST},
                                                          {"menu_panel_evolve", E_Page::UNIT_LIST},
                                                          {"menu_panel_sall", E_Page::UNIT_LIST}};
    for (const auto& [entry, page] : unitEntries) {
        // Choosing an entry closes the sub-menu, which is checked below, so it is opened again for
        // every entry.
        engine::ui::Widget* menu = slideIn("deck", frame->getUnitMenu());
        EXPECT_TRUE(opens(reversi::scene::findWidget(menu, entry), page)) << entry;
        EXPECT_FALSE(frame->getUnitMenu()->isShown()) << entry;
    }
    const std::pair<const char*, E_Page> partnerEntries[] = {{"menu_panel_list", E_Page::PARTNER_LIST},
                                                             {"menu_panel_search", E_Page::PARTNER_SEARCH},
                                                             {"menu_panel_invite", E_Page::PARTNER_INVITE},
                                                             {"menu_panel_mail", E_Page::PARTNER_MAILBOX}};
    for (const auto& [entry, page] : partnerEntries) {
        engine::ui::Widget* menu = slideIn("friend", frame->getPartnerMenu());
        EXPECT_TRUE(opens(reversi::scene::findWidget(menu, entry), page)) << entry;
    }
    shell_journey::screenshot(driver(), "menu-walk-mailbox");

    // The quest top's banners send the frame its own payload with the banner's kind; each page keeps both
    // menus.
    ASSERT_TRUE(opens(footer("quest"), E_Page::QUEST));
    const std::pair<int, E_Page> banners[] = {
        {1, E_Page::UNIT_LIST},       {2, E_Page::UNIT_LIST},      {3, E_Page::UNIT_LIST},
        {4, E_Page::UNIT_DECK},       {5, E_Page::UNIT_SALE},      {6, E_Page::UNIT_COLLECTION_BOOK},
        {7, E_Page::LOTTERY_TOP},     {8, E_Page::PARTNER_LIST},   {9, E_Page::PARTNER_MAILBOX},
        {10, E_Page::PARTNER_SEARCH}, {11, E_Page::PARTNER_INVITE}};
    for (const auto& [kind, page] : banners) {
        auto* banner = BaseFrame::CCNotificationData::create();
        banner->item = kind;
        // Taken before the post, as in `opens`. After banner 4, for example, it must be empty by
        // the time the deck page stands, or the check at the end of the round fails.
        engine::WeakPtr<BaseContent> before(shown());
        postFromThePage(BaseFrame::ID_BANNER, banner);
        EXPECT_TRUE(settlesOn(page)) << "banner " << kind;
        EXPECT_TRUE(frame->getUpperMenu()->isVisible() && frame->getLowerMenu()->isVisible()) << "banner " << kind;
        driver().step(2);
        EXPECT_FALSE(before && before.get() != shown()) << "banner " << kind << " let the last page go";
    }

    // The unit detail, opened from the list as a tap on a unit does, takes the whole screen; its way back
    // brings header and footer again.
    ASSERT_TRUE(
        opens(reversi::scene::findWidget(slideIn("deck", frame->getUnitMenu()), "menu_panel_list"), E_Page::UNIT_LIST));
    const auto units = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_player_unit");
    ASSERT_FALSE(units.empty());
    auto* unit = reversi::scene::frame::CCNotificationUnit::create();
    unit->toAction = Action::UNIT_DETAIL;
    // The detail needs a unit the player really owns, so the id is taken from the first row of the
    // player's loaded units.
    unit->unitIds = {static_cast<uint32_t>(dynamic_cast<lib::orm::VPlayerUnit*>(units.front())->getTPlayerUnitId())};
    postFromThePage(BaseFrame::ID_UNIT_MENU, unit);
    ASSERT_TRUE(settlesOn(E_Page::UNIT_DETAIL));
    EXPECT_FALSE(frame->getUpperMenu()->isVisible());
    EXPECT_FALSE(frame->getLowerMenu()->isVisible());
    // The footer is hidden on this page, so the page's own button is the way out.
    ASSERT_TRUE(driver().tap(testing_support::findByName(shown(), "button_back")));
    ASSERT_TRUE(settlesOn(E_Page::UNIT_LIST));
    EXPECT_TRUE(frame->getUpperMenu()->isVisible());
    EXPECT_TRUE(frame->getLowerMenu()->isVisible());
    EXPECT_TRUE(opens(footer("gacha"), E_Page::LOTTERY_TOP)) << "the footer answers again";
}

TEST_F(ShellMenuJourneyTest, AContentUpdateAnnouncedInTheMenuDownloadsOnTheNextRequestAndThePageComesOnce) {
    ASSERT_NO_FATAL_FAILURE(enterTheFrame());
    driver().localServer().control().setCdnVersion(2);
    // Taken after the version was raised and before the tap, so the count of `lottery/list`
    // further down covers this one visit.
    const int mark = calls();
    ASSERT_TRUE(driver().tap(footer("gacha")));
    ASSERT_TRUE(driver().waitForText("リソース更新中･･･", BOOT_BUDGET));
    driver().advance(DIALOG_OPENING_SECONDS);
    shell_journey::screenshot(driver(), "menu-content-update");
    // Counts page objects, not frames: `last` holds the page already counted, so the same page
    // seen over 100 frames stays at 1, while a second lottery page built after the download would
    // make it 2.
    int appearances = 0;
    engine::WeakPtr<BaseContent> last;
    ASSERT_TRUE(driver().waitUntil(
        "the lottery page after the update",
        [&] {
            BaseContent* page = shown();
            if (isPage(page, E_Page::LOTTERY_TOP) && last.get() != page) {
                ++appearances;
                last = page;
            }
            // The page alone is not enough; the download's gauge must also have gone before the
            // wait ends.
            return appearances > 0 && !driver().find(reversi::scene::cdn::layer::ContentsDownload::GAUGE_NAME);
        },
        BOOT_BUDGET * 2));
    // The counter moves only inside the wait above. This extra second gives a late replacement
    // time to arrive, and the comparison of `shown()` with `last` would then catch it.
    driver().advance(1.0);
    EXPECT_EQ(appearances, 1);
    EXPECT_EQ(shown(), last.get());
    int lists = 0;
    for (const server::CarriedOutCall& call : callsSince(mark)) lists += call.category == "lottery/list";
    EXPECT_EQ(lists, 1) << "the page goes on with the answer it had";
    // The version the server announced has been stored on the device, so the update ran to its
    // end.
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey("cdn_version_-1", 0), 2);
}

TEST_F(ShellMenuJourneyTest, ADelayedMailboxAppearsOnlyOnceItsAnswerAndItsPicturesAreIn) {
    ASSERT_NO_FATAL_FAILURE(enterTheFrame());
    engine::ui::Widget* menu = slideIn("friend", frame->getPartnerMenu());
    constexpr auto DELAY = std::chrono::milliseconds(1500);
    // Set only after the sub-menu has slid in, and right before the tap, because it holds back
    // whichever answer comes next.
    driver().localServer().control().delayNextAnswer(DELAY);
    const int mark = calls();
    // Read before the tap, so the request cannot have left earlier than this moment and a page
    // that waits for its answer is never taken for an early one.
    const auto tapped = std::chrono::steady_clock::now();
    ASSERT_TRUE(driver().tap(reversi::scene::findWidget(menu, "menu_panel_mail")));
    bool earlyMailbox = false;
    // The delay runs in real time, so the wait does too; stepping frames alone could use up a
    // budget before 1.5 seconds have passed.
    ASSERT_TRUE(driver().settle([&] {
        const bool mailbox = isPage(shown(), E_Page::PARTNER_MAILBOX);
        if (mailbox && std::chrono::steady_clock::now() - tapped < DELAY) earlyMailbox = true;
        return mailbox;
    }));
    EXPECT_FALSE(earlyMailbox) << "the page came before its answer";
    const std::vector<std::string> asked = categoriesSince(mark);
    ASSERT_FALSE(asked.empty());
    // Without this, the delay could have fallen on some other request and the timing check above
    // would have proved nothing.
    EXPECT_EQ(asked.front(), "mailbox/top") << "the delayed answer was the mailbox's";
    EXPECT_TRUE(shown()->isCompletedHttpCallback());
    EXPECT_TRUE(shown()->isCompletedAsyncTexture());
    EXPECT_EQ(pages().size(), 1u);
}

TEST_F(ShellMenuJourneyTest, AnEditedDeckIsCommittedOnceByTheFooterAndSurvivesARestartAndAnUneditedOneNever) {
    using reversi::player::data::deck::DeckSingleton;
    ASSERT_NO_FATAL_FAILURE(enterTheFrame());
    auto deckOne = [] {
        std::vector<unsigned> slots;
        for (int slot = 1; slot <= 3; ++slot)
            slots.push_back(DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(1, slot));
        return slots;
    };
    const std::vector<unsigned> before = deckOne();
    // Slots 1 and 3 must both hold a unit, since 0 stands for an empty slot and the drag below
    // needs two pictures to exchange.
    ASSERT_NE(before[0], 0u);
    ASSERT_NE(before[2], 0u);

    // Opened and left untouched: nothing to send.
    int mark = calls();
    ASSERT_TRUE(opens(reversi::scene::findWidget(slideIn("deck", frame->getUnitMenu()), "menu_panel_edit_deck"),
                      E_Page::UNIT_DECK));
    ASSERT_TRUE(opens(footer("quest"), E_Page::QUEST));
    EXPECT_EQ(commitsSince(mark), 0);

    // The first and third units change places in the reorder overlay, then the footer leaves.
    ASSERT_TRUE(opens(reversi::scene::findWidget(slideIn("deck", frame->getUnitMenu()), "menu_panel_edit_deck"),
                      E_Page::UNIT_DECK));
    ASSERT_TRUE(driver().tap(testing_support::findByName(shown(), "button_change_disposal")));
    // Filled in by the wait's own condition, which assigns each cast in turn and stops at the
    // first that is not null, so it is valid once the wait has succeeded.
    reversi::scene::frame::contents::unit::modal::DeckUnitDisposition* overlay = nullptr;
    ASSERT_TRUE(driver().waitUntil("the reorder overlay", [&] {
        for (engine::Node* node : testing_support::inDrawingOrder(shown()))
            if ((overlay = dynamic_cast<reversi::scene::frame::contents::unit::modal::DeckUnitDisposition*>(node)))
                return true;
        return false;
    }));
    // The positions for the drag are read after the opening animation, when the slots have stopped
    // moving.
    driver().advance(DIALOG_OPENING_SECONDS);
    ASSERT_TRUE(driver().dragBetween(overlay->getSlotPicture(1)->getWorldPosition(),
                                     overlay->getSlotPicture(3)->getWorldPosition()));
    // Only the outer two change: units 11, 12, 13 become 13, 12, 11. The local deck must show this
    // before anything has been sent.
    const std::vector<unsigned> edited = {before[2], before[1], before[0]};
    ASSERT_EQ(deckOne(), edited);
    shell_journey::screenshot(driver(), "menu-deck-edited");
    // Taken anew after the edit, so that only what leaving the page sends is counted.
    mark = calls();
    ASSERT_TRUE(driver().tap(footer("quest")));
    ASSERT_TRUE(settlesOn(E_Page::QUEST));
    // The commit may reach the server after the quest top has settled. The result is not checked
    // here, as the count below does that; the second that follows leaves room for a duplicate to
    // show up.
    driver().settle([&] { return commitsSince(mark) > 0; }, std::chrono::seconds(5));
    driver().advance(1.0);
    EXPECT_EQ(commitsSince(mark), 1);

    // The next start reads the decks from the server.
    DeckSingleton::Destroy();
    // The day's cards and announcements were closed on the first entry, so this start is expected
    // to go straight to the quest top.
    ASSERT_NO_FATAL_FAILURE(relaunchToTheFrame(false));
    EXPECT_EQ(deckOne(), edited);
}

TEST_F(ShellMenuJourneyTest, StaminaComesBackOnTheClockWithoutARequest) {
    // On a taller screen, where header and footer move apart.
    ASSERT_NO_FATAL_FAILURE(enterTheFrame(0, 1138));
    reversi::scene::frame::UpperMenu* header = frame->getUpperMenu();
    // The starting value is read from the header, not assumed to be 0, so the check below is on
    // the gain alone.
    const int shownAtFirst = header->getLifeShown();
    const int mark = calls();
    for (int second = 0; second < STAMINA_SECONDS; ++second) {
        // The clock moves one second at a time with a frame after each, so the header sees every
        // second pass instead of one jump of 180.
        engine::wallclock::advance(1);
        driver().step();
    }
    EXPECT_EQ(header->getLifeShown(), shownAtFirst + 1);
    // Any call during those three minutes, whatever its kind, would fail this.
    EXPECT_EQ(calls(), mark) << "the point came without asking";
    shell_journey::screenshot(driver(), "menu-stamina-640x1138");
    EXPECT_TRUE(opens(footer("gacha"), E_Page::LOTTERY_TOP));
    shell_journey::screenshot(driver(), "menu-gacha-640x1138");
}

} // namespace
