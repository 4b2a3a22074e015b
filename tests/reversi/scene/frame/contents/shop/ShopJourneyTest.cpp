// The shop over the battle and the stamina recovery, against the desktop store and the real local server,
// driven by touches: a minor's successive purchases are refused once they would reach the month's limit
// without leaving the page, the way back returns to the battle, and a retried recovery is charged once.
#include "reversi/scene/frame/contents/shop/List.h"

#include <SQLiteCpp/Database.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "GameConstants.h"
#include "ShopFixture.h"
#include "device/Desktop.h"
#include "device/store/DesktopStore.h"
#include "device/jni/InProcessVm.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/WallClock.h"
#include "engine/files/UserDefault.h"
#include "engine/jni/JniHelper.h"
#include "engine/net/HttpClient.h"
#include "engine/widgets/Button.h"
#include "platform/PurchaseManager.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/battle/modal/JewelShopLink.h"
#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/shop/Pages.h"
#include "reversi/scene/frame/contents/shop/JewelShopOffer.h"
#include "reversi/scene/frame/contents/shop/Recovery.h"
#include "server/LocalServer.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::shop {
namespace {

using engine::network::HttpClient;
using lib::orm::GameDataManager;

// Only this limit is stored, since the journeys here use just the under-16 and the adult sections.
constexpr int UNDER_16_ROW = 13;
constexpr int UNDER_16_LIMIT = 5000;

// AsyncOrmData needs an object and a member to call back. The waiting itself goes by the client's
// pending count in settle, not by this object.
class Asker : public engine::Ref {
public:
    static Asker* create() { return engine::makeAutoreleased<Asker>(); }
    bool init() { return true; }
    void onAnswer(HttpClient*, engine::network::HttpResponse*) { ++answers; }
    int answers = 0;
};

// Each test gets its own folder, server and store, so the amounts checked in the database start
// from a new player. Purchases and recoveries go through the client's real requests, and results
// are read both from the screen and from the server's tables.
class ShopJourneyTest : public fixtures::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        if (IsSkipped()) return;
        constants.storeLimit(UNDER_16_ROW, UNDER_16_LIMIT);
        namespace fs = std::filesystem;
        root_ = folder_.path();
        for (const char* dir : {"client", "device", "server", "content"}) fs::create_directories(root_ / dir);
        // Saved settings and the Java side belong to the process rather than the fixture, so
        // leftovers of an earlier test are cleared before the desktop is installed.
        engine::UserDefault::reset();
        device::jni::InProcessVm::instance().clear();
        device::DesktopSettings desktop;
        desktop.dataDir = (root_ / "device").string();
        device::Desktop::install(desktop);
        // Answers yes to every purchase the store wants confirmed, so no test waits for a person.
        device::store::DesktopStore::setConfirmer([](const std::string&) { return true; });
        server::Settings settings;
        settings.dataDir = root_ / "server";
        settings.contentDir = root_ / "content";
        // The server gets the key the client uses before it has a session, so that the first
        // requests are understood on both sides.
        settings.apiKey = lib::orm::PreSessionKey();
        ASSERT_TRUE(server_.start(settings));
        // The address is taken from the running server, so this must follow the start and precede
        // the first request.
        ConfigureProductionHosts(server_.address() + "/", server_.address() + "/contents/");
        asker_ = Asker::create();
        // The order matters: this answer brings the player record, its identifier is saved as the
        // client's own, and only then is the start data requested.
        ask("service/initialize");
        engine::UserDefault::getInstance().setStringForKey(
            lib::extension::http::HttpRequest::KEY_UIID,
            GameDataManager::GetInstance()->GetVPlayerMain()->getIdentifier());
        ask(GameDataManager::START_CATEGORY);
    }
    // GoogleTest also runs this after a skip, when no server was started and no page exists, so
    // each step must hold without them. Pages and callback target are let go first, and the HTTP
    // client goes before the server it talks to.
    void TearDown() override {
        engine::wallclock::reset();
        list_ = nullptr;
        asker_ = nullptr;
        platform::PurchaseManager::resetInstance();
        PageMaker::Destroy();
        battle::modal::JewelShopLink::Destroy();
        HttpClient::destroyInstance();
        server_.stop();
        device::jni::InProcessVm::instance().clear();
        engine::jni::setJavaVM(nullptr);
        ShopStage::TearDown();
        engine::AutoreleasePool::current().clear();
        engine::UserDefault::reset();
    }
    // Steps frames until no request is pending.
    void settle() {
        // A thousand rounds with a 5 ms pause bound the wait at a little over five seconds of
        // sleeping before the test fails.
        for (int frame = 0; frame < 1000; ++frame) {
            frames(1);
            if (HttpClient::getInstance()->pendingCount() == 0) {
                // Handling an answer can start another request, so the count must still be zero
                // two frames later.
                frames(2);
                if (HttpClient::getInstance()->pendingCount() == 0) return;
            }
            // Frames are stepped by the test, but the server answers in real time and needs the
            // pause.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // This only leaves settle; the calling test runs on with the failure recorded.
        FAIL() << "requests never settled";
    }
    void ask(const char* category) {
        ASSERT_TRUE(GameDataManager::GetInstance()->AsyncOrmData(category, {asker_.get(), &Asker::onAnswer}, {}));
        settle();
    }
    void openOverBattle(int ageSection) {
        // The age section is passed in, so the age question is skipped. The cast relies on
        // MakeJewelShop building a List. Settling afterwards lets the product list arrive before
        // anything is tapped.
        list_ = static_cast<List*>(MakeJewelShop(ageSection, BaseShop::FROM_BATTLE, [this] { ++closed_; }));
        scene->addChild(list_);
        settle();
    }
    // Taps the buy button of the product named `name`.
    void buy(const char* name) {
        engine::Node* label = testing_support::findByText(scene, name);
        ASSERT_NE(label, nullptr) << name << testing_support::describeTree(scene.get());
        // The name sits two levels below its product's item. Searching for the button from that
        // item, not from the scene, picks the one belonging to this product, as the rows share the
        // button's name.
        auto* item = dynamic_cast<engine::ui::Widget*>(label->getParent()->getParent());
        ASSERT_NE(item, nullptr);
        engine::ui::Widget* button = scene::findWidget(item, "button_purchase");
        ASSERT_NE(button, nullptr);
        tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        settle();
        seconds(0.5f);
    }
    void setLife(int life) {
        // Writes straight to the server's database, so the client does not know of it until it
        // next asks. There is no WHERE clause: the helper counts on the database holding just this
        // test's player.
        SQLite::Database database((root_ / "server" / "server.sqlite3").string(), SQLite::OPEN_READWRITE);
        SQLite::Statement update(database, "UPDATE player SET life_point = ?");
        update.bind(1, life);
        update.exec();
    }
    // The stamina offer for a player with one point left, up to its confirmation.
    Recovery* openRecovery() {
        setLife(1);
        ask("player/tutorial/update");
        // Replaces the client's record with one whose next point is a full period away, so the
        // header cannot regain stamina during the test. The jewels are read as an argument, before
        // the record they come from is replaced.
        fixtures::holdPlayer(1, static_cast<uint32_t>(column("life_point_max")),
                             GameDataManager::GetInstance()->GetVPlayerMain()->getJewel());
        auto* recovery = Recovery::create();
        scene->addChild(recovery);
        seconds(1);
        press("回復する");
        return recovery;
    }
    std::int64_t column(const char* name) {
        SQLite::Database database((root_ / "server" / "server.sqlite3").string());
        // A column name cannot be bound as a parameter, so it is joined into the text; callers
        // pass only fixed names. Each call opens the database again and so reads what the server
        // has stored by then.
        SQLite::Statement query(database, std::string("SELECT ") + name + " FROM player");
        EXPECT_TRUE(query.executeStep());
        return query.getColumn(0).getInt64();
    }
    std::int64_t paid() {
        SQLite::Database database((root_ / "server" / "server.sqlite3").string());
        SQLite::Statement query(database, "SELECT paid_jewel FROM player");
        EXPECT_TRUE(query.executeStep());
        return query.getColumn(0).getInt64();
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the server
    // that keeps its database in it.
    testing_support::TempFolder folder_;
    std::filesystem::path root_;
    server::LocalServer server_;
    engine::RefPtr<Asker> asker_;
    // Keeps the page alive after it leaves the scene, so its parent and busy state can still be
    // checked. A test that needs the page destroyed must clear this too.
    engine::RefPtr<List> list_;
    int closed_ = 0;
};

TEST_F(ShopJourneyTest, AMinorIsRefusedOnceSuccessivePurchasesWouldReachTheLimitAndBackReturnsToTheBattle) {
    openOverBattle(BaseShop::AGE_UNDER_16);
    ASSERT_TRUE(shows("ジュエル 26個")) << testing_support::describeTree(scene.get());

    // Nothing is paid yet, so 3000 stays below 5000 and the purchase goes through.
    buy("ジュエル 26個");
    EXPECT_TRUE(shows("購入完了")) << testing_support::describeTree(scene.get());
    EXPECT_EQ(paid(), 26);
    press("OK");
    EXPECT_FALSE(list_->isBusy());

    // 3000 paid: another 3000 would reach 5000.
    buy("ジュエル 26個");
    EXPECT_TRUE(shows("購入上限"));
    EXPECT_EQ(paid(), 26);
    press("OK");
    EXPECT_FALSE(list_->isBusy());
    // An empty list shows that the refusal left no paid purchase in the store that could be
    // granted later.
    EXPECT_TRUE(device::store::DesktopStore::unfinished().empty());

    // 3000 + 960 stays below.
    buy("ジュエル 8個");
    // 26 from the first pack and 8 from this one; the refused pack added nothing.
    EXPECT_EQ(paid(), 34);
    press("OK");

    press("Back");
    EXPECT_EQ(closed_, 1);
    EXPECT_EQ(list_->getParent(), nullptr);
}

// A minor's grant whose answer was lost: no other purchase starts until it is resent, and once granted it
// counts toward the month's limit and is reported as the product bought.
TEST_F(ShopJourneyTest, APurchaseAwaitingItsGrantIsResentBeforeAnyOther) {
    openOverBattle(BaseShop::AGE_UNDER_16);
    // Set after the shop has opened and settled, so that the answer dropped is the grant's and not
    // the product list's.
    server_.control().dropNextAnswer();
    buy("ジュエル 26個");
    ASSERT_TRUE(shows("再接続する")) << testing_support::describeTree(scene.get());
    EXPECT_EQ(paid(), 26) << "granted, but the answer was lost";
    buy("ジュエル 8個");
    // The one entry is the first pack. It remains unfinished in the store until the client learns
    // of the grant.
    EXPECT_EQ(device::store::DesktopStore::unfinished().size(), 1u) << "no second purchase while one waits";

    // A while later the player resends it.
    engine::wallclock::advance(5);
    press("再接続する");
    settle();
    seconds(0.5f);
    EXPECT_TRUE(shows("購入完了")) << testing_support::describeTree(scene.get());
    // Still 26 and not 52: the server recognises the resent purchase and does not grant it twice.
    EXPECT_EQ(paid(), 26);
    EXPECT_TRUE(device::store::DesktopStore::unfinished().empty());
    press("OK");

    // The resent pack's 3000 now counts, so another 3000 would make 6000.
    buy("ジュエル 26個");
    EXPECT_TRUE(shows("購入上限"));
    EXPECT_EQ(paid(), 26);
}

TEST_F(ShopJourneyTest, UnfinishedPurchasesAreEachGrantedOnceWhenTheShopOpens) {
    // Two packs paid for, and the game gone before either was committed.
    device::store::DesktopStore::setDelivery({});
    // With an empty delivery the store's answers reach nobody, so each commit leaves a purchase
    // that is paid but not granted. Using the same product twice checks that the two are told
    // apart by purchase and not by product.
    platform::PurchaseManager::GetInstance()->commit("jp.co.quillbern.morvenquil.jewel8");
    platform::PurchaseManager::GetInstance()->commit("jp.co.quillbern.morvenquil.jewel8");
    // Acts out a restart: the manager and the Java side are dropped, and the desktop is installed
    // again on the same data folder, where the unfinished purchases are found.
    platform::PurchaseManager::resetInstance();
    device::jni::InProcessVm::instance().clear();
    device::DesktopSettings desktop;
    desktop.dataDir = (root_ / "device").string();
    device::Desktop::install(desktop);

    openOverBattle(BaseShop::AGE_20_AND_OVER);
    EXPECT_TRUE(shows("前回購入のジュエル付与")) << testing_support::describeTree(scene.get());
    // Two packs of 8, each granted once.
    EXPECT_EQ(paid(), 16);
    EXPECT_TRUE(device::store::DesktopStore::unfinished().empty());
    // Opening it again grants nothing more.
    press("OK");
    // press fails when its label is not on screen, so this also requires a second OK after the
    // first one is closed.
    press("OK");
    list_->removeFromParent();
    openOverBattle(BaseShop::AGE_20_AND_OVER);
    EXPECT_FALSE(shows("前回購入のジュエル付与"));
    EXPECT_EQ(paid(), 16);
}

// The shop goes while the store is still busy: the store's late answer is granted, reaches no page, and
// takes its connecting dialog away with it.
TEST_F(ShopJourneyTest, AStoreAnswerAfterTheShopHasGoneIsGrantedAndLeavesNoDialog) {
    // The purchase manager's connecting dialog, as the game's start-up wires it.
    RegisterPages();
    openOverBattle(BaseShop::AGE_20_AND_OVER);
    // Replaced only now, once the page is open, so that the purchase below gets no answer and the
    // page stays busy.
    device::store::DesktopStore::setDelivery({});
    buy("ジュエル 8個");
    ASSERT_TRUE(list_->isBusy());
    // The weak pointer proves that the page is really destroyed. Taking it off the scene is not
    // enough: the fixture's reference and the autorelease pool can each keep it alive, and the
    // late answer would then still find a page.
    engine::WeakPtr<List> gone(list_.get());
    list_->removeFromParent();
    list_ = nullptr;
    engine::AutoreleasePool::current().clear();
    ASSERT_EQ(gone.get(), nullptr);

    // Copied before the answer is played, because granting the purchase removes it from the
    // unfinished list.
    const device::store::Purchase bought = device::store::DesktopStore::unfinished().back();
    // Plays by hand the answer that was withheld, progress before success, with the receipt and
    // signature the store kept.
    platform::PurchaseManager::GetInstance()->onProgress();
    platform::PurchaseManager::GetInstance()->onSuccess(bought.receipt, bought.signature);
    settle();
    EXPECT_EQ(paid(), 8);
    EXPECT_TRUE(device::store::DesktopStore::unfinished().empty());
    EXPECT_EQ(scene->getChildByTag(AbstractBaseScene::TAG_HTTP_CONNECT), nullptr)
        << testing_support::describeTree(scene.get());
    EXPECT_FALSE(shows("購入完了"));
}

TEST_F(ShopJourneyTest, ARecoveryWhoseAnswerWasLostIsRetriedAndChargedOnce) {
    // Free and paid jewels are added up, so the check holds whichever kind the server takes. At
    // least one is needed, or the modal would close without offering a confirmation.
    const std::int64_t jewels = column("free_jewel") + column("paid_jewel");
    ASSERT_GT(jewels, 0);
    openRecovery();
    // Must come after openRecovery, which makes a request of its own that would otherwise lose its
    // answer instead.
    server_.control().dropNextAnswer();
    press("はい");
    settle();
    seconds(0.5f);
    press("リトライ");
    settle();
    seconds(0.5f);
    EXPECT_TRUE(shows("スタミナが全回復しました。")) << testing_support::describeTree(scene.get());
    // One jewel and not two: the lost attempt and the retry count as a single recovery.
    EXPECT_EQ(column("free_jewel") + column("paid_jewel"), jewels - 1);
    EXPECT_EQ(column("life_point"), column("life_point_max"));
}

// A recovery the server could not carry out: its error dialog also closes the modal, charged nothing.
TEST_F(ShopJourneyTest, AFailedRecoveryClosesWithItsErrorDialog) {
    const std::int64_t jewels = column("free_jewel") + column("paid_jewel");
    // The helper returns a plain pointer. Holding a reference here keeps the modal valid for the
    // parent check after it has closed.
    engine::RefPtr<Recovery> recovery(openRecovery());
    server_.control().failNextCall();
    press("はい");
    settle();
    seconds(0.5f);
    press("OK");
    seconds(0.5f);
    EXPECT_EQ(recovery->getParent(), nullptr) << testing_support::describeTree(scene.get());
    EXPECT_EQ(column("free_jewel") + column("paid_jewel"), jewels);
    // Still the single point that openRecovery wrote, so the failed call neither charged nor
    // recovered anything.
    EXPECT_EQ(column("life_point"), 1);
}

} // namespace
} // namespace reversi::scene::frame::contents::shop
