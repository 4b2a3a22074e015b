// A new player's first draw in the frame, by real taps against the local server: the quest page's guide
// leads to the lottery, the lottery's own tutorial part draws one rare unit under the cover, the machine,
// the birth and the unit card play, and the deck guide follows. The draw may fail once (the server's
// error, or its answer lost): Retry goes on, and the draw is charged once.
#include <SQLiteCpp/Database.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../FrameOnly.h"
#include "device/Desktop.h"
#include "device/webview/DesktopWebView.h"
#include "engine/core/WallClock.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/widgets/ScrollView.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/common/dialog/TutorialDialog.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/lottery/Animation.h"
#include "reversi/scene/frame/contents/lottery/Pages.h"
#include "reversi/scene/frame/contents/lottery/Result.h"
#include "reversi/scene/frame/contents/lottery/Top.h"
#include "reversi/scene/frame/contents/lottery/dialog/LotteryBelow.h"
#include "reversi/scene/frame/contents/lottery/dialog/UnitArrange.h"
#include "reversi/scene/frame/contents/quest/Pages.h"
#include "reversi/scene/frame/contents/shop/Confirm.h"
#include "reversi/scene/frame/contents/unit/modal/ExpansionDialogs.h"
#include "reversi/scene/frame/contents/FramePage.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/util/CCNotificationManager.h"
#include "server/LocalServer.h"
#include "support/GameDriver.h"
#include "support/InProcessDevice.h"
#include "support/LogCapture.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::lottery {
namespace {

using player::data::tutorial::TutorialExperience;
using testing_support::GameDriver;

// An empty scene: the frame comes once the player has a session.
class EmptyStart : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        // The design the frame's size calls for, as the game's own start-up fixes it.
        native::PreferenceSingleton::GetInstance()->Init();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        return true;
    }
    engine::RefPtr<engine::Scene> scene;
};

class Asker : public engine::Ref {
public:
    static Asker* create() { return engine::makeAutoreleased<Asker>(); }
    bool init() { return true; }
    void onAnswer(engine::network::HttpClient*, engine::network::HttpResponse*) { ++answers; }
    int answers = 0;
};

enum class E_Fault { None, AnswerLost };

struct Journey {
    E_Fault fault = E_Fault::None;
    float height = GameDriver::DESIGN_HEIGHT;
};

// Saves the frame as <artifacts>/lottery-<name>-640x<height>.png for a person to look at.
void screenshot(GameDriver& driver, const std::string& name) {
    const char* chosen = std::getenv("MQ_TEST_ARTIFACTS");
    const std::filesystem::path folder = chosen && *chosen ? chosen : "test-artifacts";
    std::filesystem::create_directories(folder);
    const auto height = static_cast<int>(engine::Director::instance().getWinSize().height);
    EXPECT_TRUE(driver.application().saveScreenshot(
        (folder / ("lottery-" + name + "-640x" + std::to_string(height) + ".png")).string()))
        << name;
}

// Whether the analytics heard jewels spent on `name` ("gacha_1", "gacha_11").
bool spentJewelsOn(const std::string& name) {
    for (const std::string& call : device::Desktop::recordedCalls())
        if (call.find("trackSpendWithCategory") != std::string::npos && call.find(name) != std::string::npos &&
            call.find(name + "1") == std::string::npos)
            return true;
    return false;
}

class LotteryJourneyTest : public testing_support::InProcessDeviceTest, public ::testing::WithParamInterface<Journey> {
protected:
    void SetUp() override {
        InProcessDeviceTest::SetUp();
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/" + Top::LAYOUT)) GTEST_SKIP() << "no assets built";
        device::DesktopSettings settings;
        settings.dataDir = folder.path();
        device::Desktop::install(settings);
        engine::UserDefault::reset();
        quest::RegisterPages();
        RegisterPages();
        ScreenLinks::Get().tutorialPage = [this](int id, int page) -> std::optional<ScreenLinks::TutorialPage> {
            pages.push_back(std::to_string(id) + "/" + std::to_string(page));
            return ScreenLinks::TutorialPage{"page " + pages.back(), ""};
        };
        auto game = std::make_unique<EmptyStart>();
        delegate = game.get();
        driver = std::make_unique<GameDriver>(std::move(game), GameDriver::E_Drawing::On,
                                              engine::Size{GameDriver::DESIGN_WIDTH, height()});
        ASSERT_TRUE(driver->started());
        // What the content download leaves in the writable folder: the master records and the sounds.
        for (const char* folder_name : {"master_data", "sound"})
            std::filesystem::copy(std::filesystem::path(MQ_ASSETS_DIR) / folder_name,
                                  std::filesystem::path(engine::FileUtils::getInstance().getWritablePath()) /
                                      folder_name,
                                  std::filesystem::copy_options::recursive);
        asker = Asker::create();
        ask("service/initialize");
        engine::UserDefault::getInstance().setStringForKey(
            lib::extension::http::HttpRequest::KEY_UIID,
            lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getIdentifier());
        beforeStart();
        ask(lib::orm::GameDataManager::START_CATEGORY);
        // The start counted the day's login; its bonus card and the news are not what these journeys follow.
        lib::orm::GameDataManager::GetInstance()->setLastLoginTime(static_cast<long>(engine::wallclock::now()));
        TutorialExperience::Reset();
    }
    void TearDown() override {
        EXPECT_EQ(misses(), std::vector<std::string>{}) << "every file, frame and timeline the lottery names is there";
        engine::wallclock::reset();
        frame = nullptr;
        asker = nullptr;
        driver.reset();
        UpperMenu::Destroy();
        PageMaker::Destroy();
        ScreenLinks::Destroy();
        player::data::unit::UnitSingleton::GetInstance()->Clear();
        lib::orm::GameDataManager::resetInstance();
        TutorialExperience::Reset();
        native::PreferenceSingleton::Reset();
        engine::UserDefault::reset();
        InProcessDeviceTest::TearDown();
    }
    virtual float height() const { return GetParam().height; }
    // The misses logged.
    std::vector<std::string> misses() const {
        std::vector<std::string> found;
        for (const std::string& line : log.lines())
            if (line.find("missing ") != std::string::npos) found.push_back(line);
        return found;
    }
    // What the player has before the session starts.
    virtual void beforeStart() {}
    void setPlayer(const char* column, std::int64_t value) const {
        SQLite::Database database(
            (std::filesystem::path(driver->dataFolder()) / "local-server" / "server.sqlite3").string(),
            SQLite::OPEN_READWRITE);
        SQLite::Statement update(database, std::string("UPDATE player SET ") + column + " = ?");
        update.bind(1, value);
        update.exec();
    }
    void ask(const char* category) {
        const int before = asker->answers;
        ASSERT_TRUE(
            lib::orm::GameDataManager::GetInstance()->AsyncOrmData(category, {asker.get(), &Asker::onAnswer}, {}));
        ASSERT_TRUE(driver->settle([&] { return asker->answers > before; })) << category;
    }
    void openFrame() {
        frame = BaseFrame::create();
        ASSERT_TRUE(frame);
        delegate->scene->addChild(frame.get());
    }
    template <class T>
    T* page() const {
        for (const auto& child : frame->getChildren())
            if (auto* found = dynamic_cast<T*>(child.get()); found && found->isVisible()) return found;
        return nullptr;
    }
    template <class T>
    ::testing::AssertionResult waitForPage(const char* what) {
        return driver->waitUntil(
            what, [&] { return page<T>() != nullptr; }, 1200);
    }
    ::testing::AssertionResult settleFor(const char* what, const std::function<bool()>& condition) {
        if (driver->settle(condition)) return ::testing::AssertionSuccess();
        return driver->failure(std::string("never came: ") + what);
    }
    // Taps the OK of the tutorial page shown last, once it has popped in.
    ::testing::AssertionResult closeTutorialPage() {
        driver->advance(0.5);
        return driver->tap("ok");
    }
    ::testing::AssertionResult tapOnCover(const std::string& name) {
        FrameFilter* filter = frame->getFrameFilter();
        engine::Node* copy = filter ? testing_support::findByName(filter, name) : nullptr;
        if (!copy) return driver->failure("no " + name + " on the cover");
        // The tutorial page that put it there closes first.
        driver->advance(0.5);
        return driver->tap(copy);
    }
    std::int64_t playerColumn(const char* name) const {
        SQLite::Database database(
            (std::filesystem::path(driver->dataFolder()) / "local-server" / "server.sqlite3").string());
        SQLite::Statement query(database, std::string("SELECT ") + name + " FROM player");
        EXPECT_TRUE(query.executeStep());
        return query.getColumn(0).getInt64();
    }
    std::int64_t unitCount() const {
        SQLite::Database database(
            (std::filesystem::path(driver->dataFolder()) / "local-server" / "server.sqlite3").string());
        SQLite::Statement query(database, "SELECT COUNT(*) FROM player_unit");
        EXPECT_TRUE(query.executeStep());
        return query.getColumn(0).getInt64();
    }

    // From the frame's first page through the quest's guide and the lottery's draw guide to the draw's
    // confirmation, as a new player is led.
    void reachTheTutorialDraw() {

        openFrame();
        ASSERT_TRUE(waitForPage<quest::Quest>("the quest page"));
        ASSERT_TRUE(driver->waitUntil("the quest's lottery guide", [&] { return !pages.empty(); }));
        EXPECT_EQ(pages.back(), "32/1");
        ASSERT_TRUE(closeTutorialPage());
        ASSERT_TRUE(driver->waitUntil("the footer copy", [&] {
            return frame->getFrameFilter() && frame->getFrameFilter()->getArrowAnimation();
        }));
        ASSERT_TRUE(tapOnCover("gacha"));

        ASSERT_TRUE(waitForPage<Top>("the lottery top"));
        ASSERT_TRUE(settleFor("the draw guide", [&] { return pages.back() == "32/2"; }));
        driver->advance(0.5);
        screenshot(*driver, "tutorial-draw-guide");
        ASSERT_TRUE(closeTutorialPage());
        ASSERT_TRUE(driver->waitUntil("the rare draw on the cover", [&] {
            return frame->getFrameFilter() && frame->getFrameFilter()->getAttachedWidget();
        }));
        ASSERT_TRUE(tapOnCover("button_rare_lottery"));
        ASSERT_TRUE(driver->waitForText("ガチャ確認"));
        driver->advance(0.5);
        screenshot(*driver, "tutorial-confirm");
    }
    void followTheDeckGuide() {
        ASSERT_TRUE(driver->waitUntil("the deck guide", [&] { return pages.back() == "32/3"; }));
        driver->advance(0.5);
        screenshot(*driver, "tutorial-deck-guide");
        ASSERT_TRUE(closeTutorialPage());
        ASSERT_TRUE(driver->waitUntil(
            "the deck copy", [&] { return frame->getFrameFilter() && frame->getFrameFilter()->getArrowAnimation(); }));
        driver->advance(0.5);
        screenshot(*driver, "deck-arrow");
        ASSERT_TRUE(tapOnCover("deck"));
    }

    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    std::vector<std::string> pages;
    std::unique_ptr<GameDriver> driver;
    EmptyStart* delegate = nullptr;
    engine::RefPtr<Asker> asker;
    engine::RefPtr<BaseFrame> frame;
};

TEST_P(LotteryJourneyTest, ANewPlayerDrawsUnderTheTutorialAndIsLedOnToTheDeck) {
    const std::int64_t jewels = playerColumn("free_jewel");
    const std::int64_t units = unitCount();
    ASSERT_NO_FATAL_FAILURE(reachTheTutorialDraw());
    if (GetParam().fault == E_Fault::AnswerLost) driver->localServer().control().dropNextAnswer();
    ASSERT_TRUE(driver->tap("ok"));
    EXPECT_FALSE(TutorialExperience::IsFirstExperience(Top::TUTORIAL_LOTTERY));
    if (GetParam().fault != E_Fault::None) {
        ASSERT_TRUE(
            settleFor("the network error", [&] { return testing_support::findByText(driver->scene(), "リトライ"); }));
        driver->advance(0.5);
        ASSERT_TRUE(driver->tap("ok"));
    }

    ASSERT_TRUE(settleFor("the draw animation", [&] { return page<Animation>() != nullptr; }));
    Animation* animation = page<Animation>();
    ASSERT_TRUE(
        driver->waitUntil("the machine", [&] { return animation->getTask() == Animation::E_TaskId::WaitFirstTouch; }));
    driver->advance(0.3);
    screenshot(*driver, "machine");
    ASSERT_TRUE(driver->tapAt({320, 480}));
    EXPECT_EQ(animation->getTask(), Animation::E_TaskId::Main);
    driver->advance(1.6);
    screenshot(*driver, "machine-running");
    ASSERT_TRUE(
        driver->waitUntil("the birth", [&] { return animation->getTask() == Animation::E_TaskId::AfterBirth; }));
    screenshot(*driver, "birth");
    ASSERT_TRUE(driver->tapAt({320, 480}));
    ASSERT_EQ(animation->getTask(), Animation::E_TaskId::GainDetail);
    driver->advance(1.0);
    screenshot(*driver, "unit-card");
    ASSERT_TRUE(driver->tapAt({320, 300}));

    ASSERT_TRUE(waitForPage<Top>("the lottery top again"));
    ASSERT_NO_FATAL_FAILURE(followTheDeckGuide());
    // Nothing is left locked: the unit menu the deck guide opened leads on to the deck pages.
    ASSERT_TRUE(driver->waitUntil("the deck edit on the cover", [&] {
        FrameFilter* filter = frame->getFrameFilter();
        return filter && testing_support::findByName(filter, "menu_panel_edit_deck") && filter->getArrowAnimation();
    }));
    driver->advance(0.5);
    screenshot(*driver, "edit-deck-arrow");
    ASSERT_TRUE(tapOnCover("menu_panel_edit_deck"));
    // Only the lottery's and the quests' screens are registered here: the deck pages open as a placeholder.
    EXPECT_TRUE(driver->waitUntil("the deck pages", [&] {
        const auto* deck = page<FramePage>();
        return deck && deck->getRequest().page == E_Page::UNIT_DECK;
    }));

    // One draw, charged once; the server has recorded the tutorial part.
    EXPECT_EQ(playerColumn("free_jewel"), jewels - 5);
    EXPECT_EQ(unitCount(), units + 1);
    EXPECT_NE(playerColumn("tutorial_disped") & Top::TUTORIAL_LOTTERY, 0);
    EXPECT_NE(TutorialExperience::GetFirstGainedUnitId(), 0u);
    EXPECT_TRUE(spentJewelsOn("gacha_1"));
}

class LotteryFailureTest : public LotteryJourneyTest {
protected:
    float height() const override { return GameDriver::DESIGN_HEIGHT; }
};

// A player past the tutorial with jewels and partner points: the eleven draw ends on its board, where a
// unit opens on its card, and the partner draw runs as often as the points allow.
class LotteryDrawsTest : public LotteryJourneyTest {
protected:
    float height() const override { return GameDriver::DESIGN_HEIGHT; }
    void beforeStart() override {
        setPlayer("free_jewel", 50);
        setPlayer("partner_point", 1400);
        setPlayer("tutorial_disped", TutorialExperience::MENU_TUTORIAL_BITS);
    }
    void openLottery() {
        openFrame();
        ASSERT_TRUE(waitForPage<quest::Quest>("the quest page"));
        // The quest top's announcements open in a web view, which this desktop refuses for the local
        // server's address: its error is closed first.
        driver->advance(0.5);
        if (testing_support::findByText(driver->scene(), "通信エラー")) {
            ASSERT_TRUE(driver->tap("ok"));
            driver->advance(0.5);
        }
        ASSERT_TRUE(driver->tap("gacha"));
        ASSERT_TRUE(waitForPage<Top>("the lottery top"));
        ASSERT_TRUE(settleFor("the panels", [&] { return page<Top>()->getTopPanel() != nullptr; }));
        driver->advance(0.5);
    }
    // From the top through the eleven draw's confirmation to its board, drawing the top and the board.
    Animation* drawElevenToTheBoard() {
        openLottery();
        if (HasFatalFailure()) return nullptr;
        screenshot(*driver, "top");
        EXPECT_TRUE(driver->tap("button_full_lottery"));
        if (!driver->waitForText("ガチャ確認")) return nullptr;
        driver->advance(0.5);
        EXPECT_TRUE(driver->tap("ok"));
        Animation* animation = playToTheBoard();
        if (!animation) return nullptr;
        driver->advance(1.0);
        screenshot(*driver, "board-11");
        return animation;
    }
    // Plays the draw from the machine to the end of the births: the skip button, then each unit's birth and card.
    Animation* playToTheBoard() {
        if (!settleFor("the draw animation", [&] { return page<Animation>() != nullptr; })) return nullptr;
        Animation* animation = page<Animation>();
        if (!driver->waitUntil("the machine",
                               [&] { return animation->getTask() == Animation::E_TaskId::WaitFirstTouch; }))
            return nullptr;
        EXPECT_TRUE(driver->tapAt({320, 480}));
        driver->advance(0.3);
        engine::Node* skip = animation->getSkipButton();
        EXPECT_NE(skip, nullptr);
        if (skip) {
            EXPECT_TRUE(driver->tap(skip));
        }
        for (int unit = 0; unit < 11 && animation->getTask() != Animation::E_TaskId::ResultIdle; ++unit) {
            driver->holdsWithin([&] {
                return animation->getTask() == Animation::E_TaskId::AfterBirth ||
                       animation->getTask() == Animation::E_TaskId::ResultIdle;
            });
            if (animation->getTask() != Animation::E_TaskId::AfterBirth) break;
            EXPECT_TRUE(driver->tapAt({320, 480}));
            driver->advance(1.0);
            EXPECT_TRUE(driver->tapAt({320, 300}));
        }
        EXPECT_TRUE(
            driver->waitUntil("the board", [&] { return animation->getTask() == Animation::E_TaskId::ResultIdle; }));
        return animation;
    }
};

TEST_F(LotteryDrawsTest, TheOddsPageOpensOnTheServerAndClosesThroughItsLink) {
    ASSERT_NO_FATAL_FAILURE(openLottery());
    device::webview::DesktopWebView& web = device::webview::DesktopWebView::instance();
    // A page the web view will not fetch ends in the web view's error, and the top is free again.
    ASSERT_TRUE(driver->tap("button_lottery_rate"));
    ASSERT_TRUE(driver->waitForText("通信エラー"));
    driver->advance(0.5);
    ASSERT_TRUE(driver->tap("ok"));
    EXPECT_EQ(page<Top>()->getChildByTag(AbstractBaseScene::TAG_WAIT_ANIMATION), nullptr);
    web.setAllowedBase(driver->localServer().address() + "/");
    driver->advance(0.5);
    ASSERT_TRUE(driver->tap("button_lottery_rate"));
    ASSERT_TRUE(driver->waitForText("Close"));
    screenshot(*driver, "odds-page");
    web.tapLink("native://close");
    ASSERT_TRUE(driver->waitUntil("the page closed", [&] { return !web.isShown(); }));
    EXPECT_TRUE(driver->waitUntil("the wait cover gone", [&] {
        return page<Top>()->getChildByTag(AbstractBaseScene::TAG_WAIT_ANIMATION) == nullptr;
    }));
    web.reset();
    driver->advance(0.5);
    EXPECT_TRUE(driver->tap("button_rare_lottery"));
    EXPECT_TRUE(driver->waitForText("ガチャ確認"));
}

// The shop lies below the draws: a finger pushing the page up brings its buttons out from behind the footer.
TEST_F(LotteryDrawsTest, ADragUpTheTopBringsTheShopOutFromBehindTheFooter) {
    ASSERT_NO_FATAL_FAILURE(openLottery());
    auto* list = dynamic_cast<engine::ui::ScrollView*>(driver->find("listview_shop_top"));
    ASSERT_NE(list, nullptr);
    const float before = list->getInnerContainer()->getPositionY();
    ASSERT_LT(before, list->getMaxContainerPosition().y) << "the page opens on the draws, with room below";
    EXPECT_FALSE(driver->tap("button_unit_expantion")) << "the footer covers it before the drag";

    ASSERT_TRUE(driver->dragBetween({320, 300}, {320, 700}));
    driver->advance(1.0);
    EXPECT_GT(list->getInnerContainer()->getPositionY(), before);
    screenshot(*driver, "top-scrolled");
    EXPECT_TRUE(driver->tap("button_unit_expantion"));
    EXPECT_TRUE(driver->waitForText(reversi::scene::frame::contents::unit::modal::EXPANSION_TITLE));
}

// The coin reveal, which the frame opens for a draw's reply: every coin turns over, each new unit is born
// and shown on its card, and a touch after the last coin returns to the lottery top.
class LotteryResultTest : public LotteryDrawsTest {
protected:
    void drawAndOpenResult(const char* lottery) {
        ASSERT_NO_FATAL_FAILURE(openLottery());
        const int before = asker->answers;
        ASSERT_TRUE(lib::orm::GameDataManager::GetInstance()->AsyncOrmData(
            Top::COMMIT_CATEGORY, {asker.get(), &Asker::onAnswer},
            {{"m_lottery_main_id", lottery}, {"version", "1"}, {"try_cnt", "1"}}));
        ASSERT_TRUE(driver->settle([&] { return asker->answers > before; }));
        ASSERT_TRUE(player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager());
        auto* next = BaseLottery::NotificationLottery::create();
        next->setToAction(Action::LOTTERY_RESULT);
        auto* notification = util::CCNotificationManager::create();
        notification->setCCNotificationData(BaseFrame::ID_LOTTERY, next);
        // As a lottery page asks for it: the top fades out and the frame switches.
        page<Top>()->postContentCCNotification(frame.get(), notification, true);
        ASSERT_TRUE(waitForPage<Result>("the coin reveal"));
    }
};

TEST_F(LotteryResultTest, EveryCoinTurnsOverAndATouchReturnsToTheLottery) {
    ASSERT_NO_FATAL_FAILURE(drawAndOpenResult("2"));
    Result* result = page<Result>();
    for (int guard = 0; guard < 40 && result->getMode() != Result::E_Mode::AllOpen; ++guard) {
        driver->waitUntil("a birth or the last coin", [&] { return result->getMode() != Result::E_Mode::Modal; });
        if (result->getMode() != Result::E_Mode::WaitTouch) break;
        if (guard == 0) screenshot(*driver, "result-birth");
        ASSERT_TRUE(driver->tapAt({320, 480}));
        driver->advance(1.0);
        ASSERT_TRUE(driver->tapAt({320, 300})) << "closes the card";
    }
    ASSERT_EQ(result->getMode(), Result::E_Mode::AllOpen);
    EXPECT_EQ(result->getCurrentIndex(), 11u);
    EXPECT_TRUE(result->getNewArrivals().empty()) << "every new arrival was shown";
    driver->advance(0.5);
    screenshot(*driver, "result-coins");
    ASSERT_TRUE(driver->tapAt({320, 480}));
    EXPECT_TRUE(waitForPage<Top>("the lottery top again"));
}

TEST_F(LotteryResultTest, AOneUnitDrawShowsItsCardAndLeavesOnceItCloses) {
    ASSERT_NO_FATAL_FAILURE(drawAndOpenResult("1"));
    Result* result = page<Result>();
    driver->advance(1.0);
    EXPECT_EQ(result->getMode(), Result::E_Mode::Modal) << "the card is up: a touch under it must not leave";
    screenshot(*driver, "result-card");
    ASSERT_TRUE(driver->tapAt({320, 300}));
    EXPECT_TRUE(waitForPage<Top>("the lottery top again"));
}

TEST_F(LotteryDrawsTest, TheElevenDrawEndsOnItsBoardWhereEachUnitOpens) {
    const std::int64_t units = unitCount();
    Animation* animation = drawElevenToTheBoard();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getInfo().wonCount, 11u);
    // The first unit's cell opens its card; a touch closes it again.
    ASSERT_TRUE(driver->tapAt({90 + 20, 640 - 320 + 470 - 88}));
    EXPECT_EQ(animation->getTask(), Animation::E_TaskId::ResultDetail);
    driver->advance(1.0);
    ASSERT_TRUE(driver->tapAt({320, 300}));
    EXPECT_EQ(animation->getTask(), Animation::E_TaskId::ResultIdle);
    // Back more than five minutes after the list was asked for: the top asks again and is built from it.
    engine::wallclock::advance(Top::LIST_INTERVAL_SECONDS + 1);
    const int calls = driver->localServer().control().callsCarriedOut();
    ASSERT_TRUE(driver->tapAt({320, 150}));
    ASSERT_TRUE(waitForPage<Top>("the lottery top again"));
    ASSERT_TRUE(settleFor("the list again", [&] { return page<Top>()->getTopPanel() != nullptr; }));
    EXPECT_EQ(driver->localServer().control().callsCarriedOut(), calls + 1);
    EXPECT_EQ(unitCount(), units + 11);
    EXPECT_EQ(playerColumn("free_jewel"), 0);
    EXPECT_TRUE(spentJewelsOn("gacha_11"));
}

TEST_F(LotteryDrawsTest, ThePartnerDrawRunsAsOftenAsThePointsAllow) {
    const std::int64_t units = unitCount();
    ASSERT_NO_FATAL_FAILURE(openLottery());
    device::Desktop::clearRecordedCalls();
    EXPECT_TRUE(testing_support::findByText(page<Top>(), "7") != nullptr) << "the badge counts 1400 / 200";
    ASSERT_TRUE(driver->tap("button_friend_lottery"));
    ASSERT_TRUE(driver->waitForText("7回まわす"));
    driver->advance(0.5);
    screenshot(*driver, "partner-dialog");
    ASSERT_TRUE(driver->tap("multi"));
    Animation* animation = playToTheBoard();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getInfo().wonCount, 7u);
    driver->advance(1.0);
    screenshot(*driver, "board-7");
    const int calls = driver->localServer().control().callsCarriedOut();
    ASSERT_TRUE(driver->tapAt({320, 150}));
    ASSERT_TRUE(waitForPage<Top>("the lottery top again"));
    driver->advance(0.5);
    EXPECT_NE(page<Top>()->getTopPanel(), nullptr);
    EXPECT_EQ(driver->localServer().control().callsCarriedOut(), calls) << "within five minutes the list is kept";
    EXPECT_EQ(unitCount(), units + 7);
    EXPECT_EQ(playerColumn("partner_point"), 0);
    // Partner points are no jewels: nothing is reported as spent.
    EXPECT_FALSE(spentJewelsOn("gacha_1") || spentJewelsOn("gacha_11"));
    // The back key leads to the quests.
    driver->advance(0.5);
    driver->pressBack();
    EXPECT_TRUE(waitForPage<quest::Quest>("the quest page again"));
}

// A tap that cannot draw asks nothing of the server: a full box offers to make room, a purse short of the
// next price offers the jewel shop.
class LotteryRefusalTest : public LotteryDrawsTest {
protected:
    void beforeStart() override {
        LotteryDrawsTest::beforeStart();
        setPlayer("free_jewel", jewels);
        setPlayer("unit_capacity", capacity);
    }
    std::int64_t jewels = 50;
    std::int64_t capacity = 50;
};

class LotteryFullBoxTest : public LotteryRefusalTest {
protected:
    void SetUp() override {
        // The new player's five starters fill it.
        capacity = 5;
        LotteryRefusalTest::SetUp();
    }
};

TEST_F(LotteryFullBoxTest, AFullBoxOffersToMakeRoomAndSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(openLottery());
    const int before = driver->localServer().control().callsCarriedOut();
    ASSERT_TRUE(driver->tap("button_rare_lottery"));
    ASSERT_TRUE(driver->waitForText(dialog::UnitArrange::TITLE));
    driver->advance(0.5);
    screenshot(*driver, "box-full");
    EXPECT_EQ(driver->localServer().control().callsCarriedOut(), before);
}

class LotteryShortPurseTest : public LotteryRefusalTest {
protected:
    void SetUp() override {
        jewels = 4;
        LotteryRefusalTest::SetUp();
    }
};

TEST_F(LotteryShortPurseTest, AShortPurseOffersTheJewelShop) {
    ASSERT_NO_FATAL_FAILURE(openLottery());
    const int before = driver->localServer().control().callsCarriedOut();
    ASSERT_TRUE(driver->tap("button_rare_lottery"));
    ASSERT_TRUE(driver->waitForText(dialog::LotteryBelow::TITLE));
    driver->advance(0.5);
    screenshot(*driver, "jewel-shortage");
    ASSERT_TRUE(driver->tap("ok"));
    EXPECT_TRUE(driver->waitUntil("the age question", [&] {
        for (engine::Node* node : testing_support::inDrawingOrder(driver->scene()))
            if (dynamic_cast<shop::Confirm*>(node)) return true;
        return false;
    }));
    EXPECT_EQ(driver->localServer().control().callsCarriedOut(), before);
}

// A draw the server could not carry out ends, after its error, in the way back to the title, which
// resynchronises the player; nothing was charged on the way, and the tutorial's draw is still to be made.
TEST_F(LotteryFailureTest, AFailedTutorialDrawLeadsBackToTheTitleUncharged) {
    const std::int64_t jewels = playerColumn("free_jewel");
    const std::int64_t units = unitCount();
    ASSERT_NO_FATAL_FAILURE(reachTheTutorialDraw());
    driver->localServer().control().failNextCall();
    ASSERT_TRUE(driver->tap("ok"));
    ASSERT_TRUE(settleFor("the error", [&] {
        return testing_support::findByText(driver->scene(), "OK") != nullptr &&
               page<Top>()->getPendingRequest() == Top::E_Request::Draw;
    }));
    driver->advance(0.5);
    ASSERT_TRUE(driver->tap("ok"));
    EXPECT_TRUE(driver->waitForText(BaseFrame::LOAD_ERROR_TEXT));
    EXPECT_EQ(playerColumn("free_jewel"), jewels);
    EXPECT_EQ(unitCount(), units);
    // The draw was not made: its guide comes again, and the server has not recorded the page either.
    EXPECT_TRUE(TutorialExperience::IsFirstExperience(Top::TUTORIAL_LOTTERY));
    EXPECT_EQ(playerColumn("tutorial_disped") & Top::TUTORIAL_LOTTERY, 0);
}

// The pages of a draw on a taller screen, for a person to look at: the top, the eleven draw's board and
// the coin reveal.
class LotteryTallTest : public LotteryResultTest {
protected:
    float height() const override { return 1138; }
};

TEST_F(LotteryTallTest, TheTopAndTheBoardFitATallScreen) { EXPECT_NE(drawElevenToTheBoard(), nullptr); }

// A screen this tall shows the whole shop at once: its last row ends above the footer before any scroll.
TEST_F(LotteryTallTest, TheShopRowsEndAboveTheFooterBeforeAnyScroll) {
    ASSERT_NO_FATAL_FAILURE(openLottery());
    engine::Node* footer = testing_support::findByName(frame->getLowerMenu(), "footer_base");
    ASSERT_NE(footer, nullptr);
    const float footerTop = testing_support::worldBox(*footer).maxY();
    for (const char* name : {"button_jewel", "button_unit_expantion", "button_stamina_recovery"}) {
        SCOPED_TRACE(name);
        engine::Node* row = driver->find(name);
        ASSERT_NE(row, nullptr);
        EXPECT_GE(testing_support::worldBox(*row).minY(), footerTop);
    }
    EXPECT_TRUE(driver->tap("button_stamina_recovery"));
    EXPECT_TRUE(driver->waitForText("スタミナ全回復"));
    screenshot(*driver, "top-stamina-offer");
}

TEST_F(LotteryTallTest, TheCoinRevealFitsATallScreen) {
    ASSERT_NO_FATAL_FAILURE(drawAndOpenResult("2"));
    driver->advance(1.5);
    screenshot(*driver, "result");
}

INSTANTIATE_TEST_SUITE_P(Faults, LotteryJourneyTest,
                         ::testing::Values(Journey{E_Fault::None, GameDriver::DESIGN_HEIGHT},
                                           Journey{E_Fault::None, 1138}, Journey{E_Fault::AnswerLost, 1138}),
                         [](const ::testing::TestParamInfo<Journey>& journey) {
                             return std::string(journey.param.fault == E_Fault::None ? "FirstTry"
                                                                                     : "AfterALostAnswer") +
                                    std::to_string(static_cast<int>(journey.param.height));
                         });

} // namespace
} // namespace reversi::scene::frame::contents::lottery
