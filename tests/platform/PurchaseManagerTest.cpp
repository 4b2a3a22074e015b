// Store purchases from the store's answer to the server's grant, against the desktop store and the real
// local server: each receipt is granted once and finished only once granted, whatever is lost on the way.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "GameConstants.h"
#include "device/Desktop.h"
#include "device/store/DesktopStore.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Boxed.h"
#include "engine/core/WallClock.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/PurchaseManager.h"
#include "server/LocalServer.h"
#include "support/InProcessDevice.h"
#include "support/TempFolder.h"

namespace {

using device::store::DesktopStore;
using engine::network::HttpClient;
using lib::orm::GameDataManager;
using platform::PurchaseManager;

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int MAX_FRAMES = 1000;
constexpr const char* EIGHT_JEWELS = "jp.co.quillbern.morvenquil.jewel8";
constexpr int EIGHT = 8;

// The shop's side: counts outcomes.
class Listener : public engine::Ref {
public:
    static Listener* create() { return engine::makeAutoreleased<Listener>(); }
    bool init() { return true; }
    void onSuccess() { ++successes; }
    void onError(engine::Ref* code) { errors.push_back(static_cast<engine::Integer*>(code)->getValue()); }
    void onAnswer(HttpClient*, engine::network::HttpResponse*) { ++answers; }
    int successes = 0;
    int answers = 0;
    std::vector<int> errors;
};

class PurchaseManagerTest : public testing_support::InProcessDeviceTest {
protected:
    void SetUp() override {
        InProcessDeviceTest::SetUp();
        namespace fs = std::filesystem;
        root_ = folder_.path();
        for (const char* dir : {"client", "device", "server", "content"}) fs::create_directories(root_ / dir);
        engine::FileUtils::getInstance().setWritablePath((root_ / "client").string() + "/");
        engine::UserDefault::reset();
        installDevice();
        server::Settings settings;
        settings.dataDir = root_ / "server";
        settings.contentDir = root_ / "content";
        settings.apiKey = lib::orm::PreSessionKey();
        ASSERT_TRUE(server_.start(settings));
        ConfigureProductionHosts(server_.address() + "/", server_.address() + "/contents/");
        engine::Director::reset();
        listener_ = Listener::create();
        login();
    }
    void TearDown() override {
        engine::wallclock::reset();
        PurchaseManager::resetInstance();
        HttpClient::destroyInstance();
        listener_ = nullptr;
        GameDataManager::resetInstance();
        engine::Director::reset();
        engine::AutoreleasePool::current().clear();
        server_.stop();
        engine::UserDefault::reset();
        engine::FileUtils::reset();
        InProcessDeviceTest::TearDown();
    }
    // The device side as the program installs it; the player always buys.
    void installDevice() {
        device::DesktopSettings desktop;
        desktop.dataDir = (root_ / "device").string();
        device::Desktop::install(desktop);
        DesktopStore::setConfirmer([this](const std::string&) { return buys_; });
    }
    // The program restarts: a fresh manager with the listener registered, the store reloaded from its folder.
    void restart() {
        PurchaseManager::resetInstance();
        vm().clear();
        engine::jni::setJavaVM(vm().vm());
        installDevice();
        listen();
    }
    void listen() {
        PurchaseManager* manager = PurchaseManager::GetInstance();
        manager->setSuccessCallBack({listener_.get(), &Listener::onSuccess});
        manager->setErrorCallBack({listener_.get(), &Listener::onError});
    }
    bool settle() {
        for (int frame = 0; frame < MAX_FRAMES; ++frame) {
            engine::Director::instance().mainLoop(static_cast<float>(FRAME_SECONDS));
            if (HttpClient::getInstance()->pendingCount() == 0) {
                engine::Director::instance().mainLoop(static_cast<float>(FRAME_SECONDS));
                if (HttpClient::getInstance()->pendingCount() == 0) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void ask(const char* category) {
        const int before = listener_->answers;
        ASSERT_TRUE(GameDataManager::GetInstance()->AsyncOrmData(category, {listener_.get(), &Listener::onAnswer}, {}));
        ASSERT_TRUE(settle());
        ASSERT_EQ(listener_->answers, before + 1);
    }
    void login() {
        ask("service/initialize");
        engine::UserDefault::getInstance().setStringForKey(
            lib::extension::http::HttpRequest::KEY_UIID,
            GameDataManager::GetInstance()->GetVPlayerMain()->getIdentifier());
        ask(GameDataManager::START_CATEGORY);
        listen();
    }
    std::int64_t paidJewels() {
        SQLite::Database database((root_ / "server" / "server.sqlite3").string());
        SQLite::Statement query(database, "SELECT paid_jewel FROM player");
        EXPECT_TRUE(query.executeStep());
        return query.getColumn(0).getInt64();
    }
    // Past the tutorial, where answers are checked for new content.
    void passTutorial() {
        SQLite::Database database((root_ / "server" / "server.sqlite3").string(), SQLite::OPEN_READWRITE);
        database.exec("UPDATE player SET tutorial_scene = 10");
    }
    std::int64_t jewelsShown() { return GameDataManager::GetInstance()->GetVPlayerMain()->getJewel(); }

    testing_support::TempFolder folder_;
    std::filesystem::path root_;
    server::LocalServer server_;
    engine::RefPtr<Listener> listener_;
    bool buys_ = true;
};

TEST_F(PurchaseManagerTest, ABoughtPackIsGrantedOnceAndFinished) {
    const std::int64_t before = jewelsShown();
    PurchaseManager::GetInstance()->commit(EIGHT_JEWELS);
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->successes, 1);
    EXPECT_TRUE(listener_->errors.empty());
    EXPECT_EQ(jewelsShown(), before + EIGHT);
    EXPECT_EQ(paidJewels(), EIGHT);
    EXPECT_TRUE(DesktopStore::unfinished().empty());
    EXPECT_FALSE(PurchaseManager::GetInstance()->hasPendingReceipt());
}

TEST_F(PurchaseManagerTest, ADeclinedPurchaseIsACancellationAndLeavesNothing) {
    buys_ = false;
    PurchaseManager::GetInstance()->commit(EIGHT_JEWELS);
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->errors, std::vector<int>{PurchaseManager::CANCELLED});
    EXPECT_TRUE(DesktopStore::unfinished().empty());
}

TEST_F(PurchaseManagerTest, TwoPurchasesUnfinishedAtAKillAreEachGrantedOnceAfterTheRestart) {
    // The game dies after the store's successes: nothing reaches the manager.
    DesktopStore::setDelivery({});
    PurchaseManager::GetInstance()->commit(EIGHT_JEWELS);
    PurchaseManager::GetInstance()->commit(EIGHT_JEWELS);
    ASSERT_EQ(DesktopStore::unfinished().size(), 2u);

    restart();
    PurchaseManager::GetInstance()->checkPurchasedItems();
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->successes, 2);
    EXPECT_EQ(paidJewels(), 2 * EIGHT);
    EXPECT_TRUE(DesktopStore::unfinished().empty());

    // Asking again hands nothing over.
    PurchaseManager::GetInstance()->checkPurchasedItems();
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->successes, 2);
}

TEST_F(PurchaseManagerTest, ALostGrantAnswerIsRetriedAndGrantedOnce) {
    const std::int64_t jewelsBefore = jewelsShown();
    server_.control().dropNextAnswer();
    PurchaseManager::GetInstance()->commit(EIGHT_JEWELS);
    ASSERT_TRUE(settle());
    ASSERT_EQ(listener_->errors, std::vector<int>{PurchaseManager::COMMIT_FAILED});
    EXPECT_EQ(DesktopStore::unfinished().size(), 1u) << "not finished before the grant is known";
    EXPECT_TRUE(PurchaseManager::GetInstance()->hasPendingReceipt());

    // The player answers a while later: the grant made is told as a success.
    engine::wallclock::advance(5);
    PurchaseManager::GetInstance()->onRetry();
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->successes, 1);
    EXPECT_EQ(listener_->errors.size(), 1u);
    EXPECT_EQ(jewelsShown(), EIGHT + jewelsBefore);
    EXPECT_EQ(paidJewels(), EIGHT);
    EXPECT_TRUE(DesktopStore::unfinished().empty());
    EXPECT_FALSE(PurchaseManager::GetInstance()->hasPendingReceipt());

    // A retry with no receipt left sends nothing.
    PurchaseManager::GetInstance()->onRetry();
    ASSERT_TRUE(settle());
    EXPECT_EQ(paidJewels(), EIGHT);
}

TEST_F(PurchaseManagerTest, AForgedReceiptIsNeitherGrantedNorFinished) {
    DesktopStore::setDelivery({});
    PurchaseManager::GetInstance()->commit(EIGHT_JEWELS);
    const device::store::Purchase bought = DesktopStore::unfinished().front();
    PurchaseManager* manager = PurchaseManager::GetInstance();

    manager->onSuccess(bought.receipt, "forged");
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->errors, std::vector<int>{PurchaseManager::COMMIT_FAILED});
    EXPECT_EQ(paidJewels(), 0);
    EXPECT_EQ(DesktopStore::unfinished().size(), 1u);
    EXPECT_TRUE(manager->hasPendingReceipt());
}

// How each answer to a commit ends: only a grant, or a readable refusal saying the receipt was granted
// before, finishes the store's purchase; a grant that also announces new content is still a grant; an
// answer that cannot be trusted finishes nothing, even when the answer before it said "granted before".
TEST_F(PurchaseManagerTest, OnlyAGrantOrAReadableEarlierGrantFinishesThePurchase) {
    PurchaseManager* manager = PurchaseManager::GetInstance();
    // A pack bought and granted; its receipt comes once more.
    DesktopStore::setDelivery({});
    manager->commit(EIGHT_JEWELS);
    const device::store::Purchase first = DesktopStore::unfinished().front();
    manager->onSuccess(first.receipt, first.signature);
    ASSERT_TRUE(settle());
    ASSERT_EQ(listener_->successes, 1);
    // A second later, so that the call is not the same bytes as the one answered.
    engine::wallclock::advance(2);
    manager->onSuccess(first.receipt, first.signature);
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->errors, std::vector<int>{PurchaseManager::COMMIT_FAILED}) << "granted before";
    EXPECT_FALSE(manager->hasPendingReceipt()) << "a receipt granted before is forgotten";
    manager->onRetry();
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->errors.size(), 1u) << "nothing is left to resend";
    EXPECT_EQ(paidJewels(), EIGHT);

    // The next answer is garbled after that refusal: the purchase stays, and its retry grants it.
    manager->commit(EIGHT_JEWELS);
    const device::store::Purchase second = DesktopStore::unfinished().back();
    server_.control().corruptNextAnswer();
    manager->onSuccess(second.receipt, second.signature);
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->errors.size(), 2u);
    EXPECT_EQ(DesktopStore::unfinished().size(), 1u) << "an untrusted answer finishes nothing";
    EXPECT_TRUE(manager->hasPendingReceipt());
    // The server granted it already: the retry hears so, as the stored answer or as "granted before".
    manager->onRetry();
    ASSERT_TRUE(settle());
    EXPECT_EQ(paidJewels(), 2 * EIGHT);
    EXPECT_TRUE(DesktopStore::unfinished().empty());
    EXPECT_FALSE(manager->hasPendingReceipt());

    // A grant whose answer announces new content is a success.
    const int successes = listener_->successes;
    const std::size_t errors = listener_->errors.size();
    passTutorial();
    ask("player/tutorial/update");
    ASSERT_GT(GameDataManager::GetInstance()->GetVPlayerMain()->getTutorialScene(), 9u) << "answers are checked";
    GameDataManager::GetInstance()->setContentVersionCheck([](unsigned) { return false; });
    manager->commit(EIGHT_JEWELS);
    const device::store::Purchase third = DesktopStore::unfinished().back();
    manager->onSuccess(third.receipt, third.signature);
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->successes, successes + 1);
    EXPECT_EQ(listener_->errors.size(), errors);
    EXPECT_EQ(paidJewels(), 3 * EIGHT);
    EXPECT_TRUE(DesktopStore::unfinished().empty());
}

// A receipt that arrives while another is being committed waits its turn; each is granted once.
TEST_F(PurchaseManagerTest, AReceiptArrivingDuringACommitWaitsItsTurn) {
    PurchaseManager* manager = PurchaseManager::GetInstance();
    DesktopStore::setDelivery({});
    manager->commit(EIGHT_JEWELS);
    manager->commit(EIGHT_JEWELS);
    const std::vector<device::store::Purchase> bought = DesktopStore::unfinished();
    ASSERT_EQ(bought.size(), 2u);
    manager->onSuccess(bought[0].receipt, bought[0].signature);
    manager->onSuccess(bought[1].receipt, bought[1].signature);
    manager->onSuccess(bought[1].receipt, bought[1].signature);
    EXPECT_EQ(manager->pendingReceipts(), 2u) << "the same receipt twice waits once";
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->successes, 2);
    EXPECT_TRUE(listener_->errors.empty());
    EXPECT_EQ(paidJewels(), 2 * EIGHT);
    EXPECT_TRUE(DesktopStore::unfinished().empty());
}

// A device without the store's method cannot start a purchase: the shop hears so instead of waiting.
TEST_F(PurchaseManagerTest, AStoreThatCannotBeAskedReportsAFailure) {
    vm().clear();
    PurchaseManager::GetInstance()->commit(EIGHT_JEWELS);
    EXPECT_EQ(listener_->errors, std::vector<int>{PurchaseManager::OTHER_ERROR});
}

TEST(PurchaseManagerCodes, StoreErrorsMapToTheShopsOutcomes) {
    const std::pair<int, int> cases[] = {{-1005, PurchaseManager::CANCELLED},   {-1006, PurchaseManager::STORE_FAILED},
                                         {-1010, PurchaseManager::CANCELLED},   {-1000, PurchaseManager::CANCELLED},
                                         {-1011, PurchaseManager::OTHER_ERROR}, {-999, PurchaseManager::OTHER_ERROR},
                                         {1, PurchaseManager::OTHER_ERROR}};
    for (const auto& [store, outcome] : cases) EXPECT_EQ(PurchaseManager::mapStoreError(store), outcome) << store;
}

} // namespace
