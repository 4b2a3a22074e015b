// Failed answers against the running game's local server: Retry resends the failed request and blocks the
// screen until its answer, the eleventh failure leads back to the first scene, and maintenance shows its
// notice whose close leads on.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/common/Loading.h"
#include "server/LocalServer.h"
#include "support/BuiltAssets.h"
#include "support/GameDriver.h"
#include "support/NodeTree.h"

namespace reversi::scene::testing {
namespace {

using testing_support::GameDriver;

// A request that the server answers without a session, unlike service/contents, so it can be the
// first one a test sends.
constexpr const char* INITIALIZE = "service/initialize";
// The limit for one wait, not for a whole test.
constexpr auto MAX_WAIT = std::chrono::seconds(20);

// What a screen heard, kept by the test so that it outlives the screen.
struct Journal {
    std::vector<int> results;
    std::vector<std::string> calls;
};

class Screen : public AbstractBaseScene {
public:
    // The screen keeps only the pointer, so the journal must outlive the screen and every answer
    // that may still come in for it.
    static Screen* create(Journal* journal) {
        Screen* screen = engine::makeAutoreleased<Screen>();
        screen->journal_ = journal;
        return screen;
    }
    // A failed assertion here leaves only this helper. The calling test goes on and then fails at
    // its wait for the answer.
    void ask(const char* category) { ASSERT_TRUE(sendRequest(category, {}, &Screen::onAnswer)) << category; }
    void onAnswer(engine::network::HttpClient*, engine::network::HttpResponse* response) {
        // The result is stored after the handling has returned. Once a test sees the nth result,
        // the hooks called while handling that answer are therefore already in the list of calls.
        journal_->results.push_back(responseHandling(response, {this, &Screen::onErrorOk}, true, true, true));
    }
    void onErrorOk(engine::Node*, void*) { note("error ok"); }
    void responseCallback(engine::Ref*) override { note("answer"); }
    void onHttpError() override { note("http error"); }
    void onMaintenance() override { note("maintenance"); }
    void onSelectedRetry() override { note("retry"); }
    void onSelectedTitle() override { note("title"); }

private:
    void note(const char* call) { journal_->calls.push_back(call); }
    Journal* journal_ = nullptr;
};

class NetworkErrorJourneyTest : public ::testing::Test {
protected:
    // The singletons are cleared before the driver is checked, so screens left on the back-key
    // stack or links set elsewhere cannot take part.
    void SetUp() override {
        common::KeypadStackSingleton::Destroy();
        ScreenLinks::Destroy();
        ASSERT_TRUE(driver.started());
        ASSERT_NE(driver.quietScene(), nullptr);
        // The links count how often a scene is asked for and return an empty one, so a test can
        // tell where the game wanted to go. They capture the fixture, which is why the teardown
        // destroys them.
        ScreenLinks::Get().splash = [this] {
            ++splashes;
            return engine::Scene::create();
        };
        ScreenLinks::Get().title = [this] {
            ++titles;
            return engine::Scene::create();
        };
        ScreenLinks::Get().player = [this] {
            ++players;
            return engine::Scene::create();
        };
        screen = Screen::create(&journal);
        driver.scene()->addChild(screen);
    }
    void TearDown() override {
        screen = nullptr;
        lib::orm::GameDataManager::resetInstance();
        common::KeypadStackSingleton::Destroy();
        ScreenLinks::Destroy();
    }
    bool settle(const std::function<bool()>& done) { return driver.settle(done, MAX_WAIT); }
    // Waits for at least this many results since the start of the test, not for new ones, so
    // callers pass the running total.
    bool answers(std::size_t count) {
        return settle([&] { return journal.results.size() >= count; });
    }
    server::Control& control() { return driver.localServer().control(); }

    GameDriver driver;
    Journal journal;
    engine::RefPtr<Screen> screen;
    int splashes = 0;
    int players = 0;
    int titles = 0;
};

TEST_F(NetworkErrorJourneyTest, ARefusedSecondRequestLeavesTheFirstOnesConnectDialog) {
    // The delay keeps the first request in flight while the second one is tried; a quick answer
    // would let the second through.
    control().delayNextAnswer(std::chrono::milliseconds(300));
    screen->ask(INITIALIZE);
    // The refusal must not tidy up the connect dialog, which belongs to the request still waiting.
    // The dialog goes with the single answer that arrives.
    EXPECT_FALSE(screen->sendRequest(INITIALIZE, {}, &Screen::onAnswer)) << "the address is still in flight";
    EXPECT_NE(driver.scene()->getChildByTag(AbstractBaseScene::TAG_HTTP_CONNECT), nullptr);
    ASSERT_TRUE(answers(1));
    EXPECT_EQ(journal.results, std::vector<int>{0});
    EXPECT_EQ(driver.scene()->getChildByTag(AbstractBaseScene::TAG_HTTP_CONNECT), nullptr);
}

TEST_F(NetworkErrorJourneyTest, RetryResendsTheFailedRequestBehindTheWaitOverlay) {
    // A skip inside a helper only returns from that helper, so the test itself has to check for it
    // and leave.
    testing_support::SkipWithoutAssets();
    if (IsSkipped()) return;
    // The server swallows one answer only. The first request ends with -1, and the resent one gets
    // through with 0.
    control().dropNextAnswer();
    screen->ask(INITIALIZE);
    EXPECT_NE(driver.scene()->getChildByTag(AbstractBaseScene::TAG_HTTP_CONNECT), nullptr);
    ASSERT_TRUE(answers(1));
    EXPECT_EQ(journal.results.back(), -1);
    EXPECT_EQ(driver.scene()->getChildByTag(AbstractBaseScene::TAG_HTTP_CONNECT), nullptr);
    ASSERT_TRUE(driver.waitForText("リトライ"));
    driver.advance(0.3);
    ASSERT_TRUE(driver.tap("ok"));
    EXPECT_NE(driver.scene()->getChildByTag(AbstractBaseScene::TAG_WAIT_ANIMATION), nullptr)
        << "the screen is blocked until the resent request answers";
    ASSERT_TRUE(answers(2));
    EXPECT_EQ(journal.results.back(), 0);
    // The order shows the whole path: the failure is reported, the tap on the dialog calls the
    // retry hook, and the second answer reaches the screen through the ordinary callback.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"http error", "retry", "answer"}));
    EXPECT_EQ(driver.scene()->getChildByTag(AbstractBaseScene::TAG_WAIT_ANIMATION), nullptr);
    // The player exists only if the resent request was the real one and its data were stored.
    EXPECT_NE(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain(), nullptr);
}

TEST_F(NetworkErrorJourneyTest, RetryResendsTheFailedCategoryEvenAfterAnotherWasAskedFor) {
    testing_support::SkipWithoutAssets();
    if (IsSkipped()) return;
    control().dropNextAnswer();
    screen->ask(INITIALIZE);
    ASSERT_TRUE(answers(1));
    // A session call asked for in between is refused (no session yet), yet it is the latest category.
    EXPECT_FALSE(screen->sendRequest("service/contents", {}, &Screen::onAnswer));
    // The manager now names the other category. A retry that took its request from here would send
    // service/contents instead of the one that failed.
    EXPECT_EQ(lib::orm::GameDataManager::GetInstance()->getLastRequestKey(), "service/contents");
    ASSERT_TRUE(driver.waitForText("リトライ"));
    driver.advance(0.3);
    ASSERT_TRUE(driver.tap("ok"));
    ASSERT_TRUE(answers(2));
    EXPECT_EQ(journal.results.back(), 0);
    EXPECT_NE(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain(), nullptr) << "the registration was resent";
    EXPECT_EQ(splashes, 0);
}

TEST_F(NetworkErrorJourneyTest, TheRetryAfterTheEleventhFailureGoesBackToTheFirstScene) {
    testing_support::SkipWithoutAssets();
    if (IsSkipped()) return;
    control().dropNextAnswer();
    screen->ask(INITIALIZE);
    ASSERT_TRUE(answers(1));
    // The screen is released meanwhile: nothing may call it dead.
    screen->removeFromParent();
    // The test's own reference goes as well. The answers and the final title call still reach the
    // journal, so whatever waits on the screen has to hold it until then.
    screen = nullptr;
    // The first failure and MAX_REQUEST_CNT - 1 failed resends make MAX_REQUEST_CNT failures in a
    // row. Up to there every tap must resend, and the splash count has to stay at 0.
    for (int resend = 1; resend <= lib::orm::GameDataManager::MAX_REQUEST_CNT - 1; ++resend) {
        ASSERT_TRUE(settle([&] { return testing_support::findByText(driver.scene(), "リトライ") != nullptr; }));
        driver.advance(0.3);
        // Set before the tap, because the tap is what sends the request.
        control().dropNextAnswer();
        ASSERT_TRUE(driver.tap("ok")) << resend;
        // The first request already gave one result, so resend 1 waits for the second, resend 2
        // for the third, and so on.
        ASSERT_TRUE(answers(static_cast<std::size_t>(resend + 1))) << resend;
        ASSERT_EQ(splashes, 0) << resend;
    }
    ASSERT_TRUE(settle([&] { return testing_support::findByText(driver.scene(), "リトライ") != nullptr; }));
    driver.advance(0.3);
    // This tap sends nothing more: the count is used up, so it asks for the splash scene instead
    // and calls the title hook.
    ASSERT_TRUE(driver.tap("ok"));
    EXPECT_EQ(splashes, 1) << "given up: back to the first scene";
    EXPECT_EQ(journal.calls.back(), "title");
    ASSERT_TRUE(settle([&] { return driver.scene() && driver.scene()->isTransition(); }));
}

TEST_F(NetworkErrorJourneyTest, TheLoadingLayerLeavesOnceEveryAwaitedCategoryHasAnswered) {
    // Held by a reference so that asking for its parent stays valid even if the layer had removed
    // itself.
    engine::RefPtr<common::Loading> idle = common::Loading::create();
    driver.scene()->addChild(idle);
    idle->startLoading();
    driver.step(3);
    EXPECT_EQ(idle->getParent(), driver.scene()) << "with nothing awaited it stays";

    common::Loading* loading = common::Loading::create();
    loading->addRequest(INITIALIZE);
    // Naming the same category twice must not leave the layer waiting for good.
    loading->addRequest(INITIALIZE);
    // A weak pointer turns null when the layer is freed. A plain pointer would dangle, and a
    // counted one would keep the layer alive and the wait would never end.
    engine::WeakPtr<common::Loading> watched(loading);
    driver.scene()->addChild(loading);
    loading->startLoading();
    ASSERT_TRUE(settle([&] { return !watched.get(); })) << "the layer removes itself after the answer";
    EXPECT_NE(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain(), nullptr);
}

TEST_F(NetworkErrorJourneyTest, MaintenanceShowsItsNoticeWhoseCloseLeadsToRegistration) {
    testing_support::SkipWithoutAssets();
    if (IsSkipped()) return;
    control().setMaintenance(true, "ただいま点検中です");
    screen->ask(INITIALIZE);
    ASSERT_TRUE(answers(1));
    // Maintenance counts as a handled answer, so the result is 0 and not -1, yet the ordinary
    // callback is not called: the journal holds the maintenance hook alone.
    EXPECT_EQ(journal.results.back(), 0);
    EXPECT_EQ(journal.calls, std::vector<std::string>{"maintenance"});
    ASSERT_TRUE(driver.waitForText("ただいま点検中です"));
    driver.advance(0.3);
    ASSERT_TRUE(driver.tap("button_close"));
    // No player yet, or one without tutorial progress: the registration, not the title.
    EXPECT_EQ(players, 1);
    EXPECT_EQ(titles, 0);
}

} // namespace
} // namespace reversi::scene::testing
