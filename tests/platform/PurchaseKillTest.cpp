// Purchases whose game process really dies between the store's success and the game's commit: twice, each
// time in a process of its own. The process that opens the shop next grants each once and finishes both.
// Then a purchase killed, or whose disk fails, at each step that changes the disk in turn (the store's record
// of it, the preferences, the record's removal once granted): it is granted once, or never when the store
// never kept it, and nothing stays unfinished.
#include "PurchaseStage.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/files/FileFault.h"
#include "support/ChildTest.h"

namespace {

using namespace purchase_test;
using testing_support::ChildTest;

// A purchase made in a process of its own, which dies the moment the store hands it its success.
class KilledAtTheStoresSuccess : public PurchaseManagerTest {
protected:
    void SetUp() override {
        if (!ChildTest::isChild()) GTEST_SKIP() << "run by PurchaseKill as a process of its own";
        PurchaseManagerTest::SetUp();
    }
};

TEST_F(KilledAtTheStoresSuccess, DISABLED_Buys) {
    ChildTest::tell("unfinished before " + std::to_string(DesktopStore::unfinished().size()));
    DesktopStore::setDelivery({[](const std::string&, const std::string&) {
                                   ChildTest::tell("store success");
                                   ::kill(::getpid(), SIGKILL);
                               },
                               [](int code) { ChildTest::tell("store error " + std::to_string(code)); }});
    PurchaseManager::GetInstance()->commit(EIGHT_JEWELS);
    ChildTest::tell("the game went on");
}

class PurchaseKill : public PurchaseManagerTest {};

TEST_F(PurchaseKill, TwoPurchasesKilledBeforeTheirCommitAreEachGrantedOnceWhenTheShopOpensAndBothFinish) {
    const std::int64_t shown = jewelsShown();
    // The game's processes each run their own server on this data folder.
    server_.stop();
    for (int purchase = 0; purchase < 2; ++purchase) {
        SCOPED_TRACE(purchase);
        // The store keeps its purchases in this test's data folder, as the game's own process would.
        ChildTest buyer("KilledAtTheStoresSuccess.DISABLED_Buys", root_.string());
        EXPECT_EQ(buyer.finish(), -1) << "killed";
        EXPECT_EQ(buyer.report(),
                  (std::vector<std::string>{"unfinished before " + std::to_string(purchase), "store success"}));
    }
    EXPECT_EQ(paidJewels(), 0) << "nothing reached the server";

    // This process is the next start: the shop, opening, asks the store for what it still holds.
    startServer();
    restart();
    ask(GameDataManager::START_CATEGORY);
    ASSERT_EQ(DesktopStore::unfinished().size(), 2u);
    PurchaseManager::GetInstance()->checkPurchasedItems();
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->successes, 2);
    EXPECT_TRUE(listener_->errors.empty());
    EXPECT_EQ(paidJewels(), 2 * EIGHT);
    EXPECT_TRUE(DesktopStore::unfinished().empty());
    EXPECT_FALSE(PurchaseManager::GetInstance()->hasPendingReceipt());
    ask(GameDataManager::START_CATEGORY);
    EXPECT_EQ(jewelsShown(), shown + 2 * EIGHT);

    // And the start after that hands nothing over again.
    restart();
    PurchaseManager::GetInstance()->checkPurchasedItems();
    ASSERT_TRUE(settle());
    EXPECT_EQ(listener_->successes, 2);
    EXPECT_EQ(paidJewels(), 2 * EIGHT);
}

constexpr const char* STEP_VARIABLE = "MQ_FAULT_STEP";
// Far more steps than one purchase takes: the sweeps end long before.
constexpr int MOST_STEPS = 100;
// The store's record is written when the purchase is made and again when it is finished.
constexpr int RECORD_WRITES = 2;
constexpr int STEPS_PER_RECORD = 5;

// A purchase in a process of its own, killed at the step the parent names.
class KilledAtAStep : public KilledAtTheStoresSuccess {};

TEST_F(KilledAtAStep, DISABLED_Buys) {
    const char* step = std::getenv(STEP_VARIABLE);
    ASSERT_NE(step, nullptr);
    engine::filefault::arm(std::atoi(step), engine::filefault::E_Fault::Kill);
    PurchaseManager::GetInstance()->commit(EIGHT_JEWELS);
    const bool settled = settle();
    ChildTest::tell("steps " + std::to_string(engine::filefault::steps()));
    engine::filefault::disarm();
    ChildTest::tell(settled && listener_->successes == 1 ? "granted" : "not granted");
}

class PurchaseSweep : public PurchaseManagerTest {
protected:
    // The next start opens the shop: whatever the store still holds is handed over and settled.
    void nextStartOpensTheShop() {
        restart();
        ask(GameDataManager::START_CATEGORY);
        PurchaseManager::GetInstance()->checkPurchasedItems();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(DesktopStore::unfinished().empty()) << "every purchase the store kept is finished";
        EXPECT_FALSE(PurchaseManager::GetInstance()->hasPendingReceipt());
    }
    // The store's unfinished purchases as the disk has them.
    std::size_t keptOnDisk() {
        restart();
        return DesktopStore::unfinished().size();
    }
};

TEST_F(PurchaseSweep, AKillOrAFailureAtAnyStepOfAPurchaseGrantsItOnceOrNeverWhenTheStoreNeverKeptIt) {
    // Failed steps, in this process: the purchase goes through or stays with the store for the next start.
    int failedSteps = 0;
    for (; failedSteps < MOST_STEPS; ++failedSteps) {
        SCOPED_TRACE("failed at step " + std::to_string(failedSteps));
        const std::int64_t before = paidJewels();
        engine::filefault::arm(failedSteps, engine::filefault::E_Fault::Fail);
        PurchaseManager::GetInstance()->commit(EIGHT_JEWELS);
        ASSERT_TRUE(settle());
        const int counted = engine::filefault::steps();
        engine::filefault::disarm();
        nextStartOpensTheShop();
        EXPECT_EQ(paidJewels(), before + EIGHT) << "the store made the purchase: it is granted once";
        // And the start after that hands nothing over again.
        nextStartOpensTheShop();
        EXPECT_EQ(paidJewels(), before + EIGHT);
        if (counted <= failedSteps) break;
    }
    RecordProperty("steps_failed", failedSteps);
    EXPECT_GE(failedSteps, RECORD_WRITES * STEPS_PER_RECORD) << "both writes of the store's record count";

    // Killed steps, each in a process of its own on this folder; this process is the next start.
    int killedSteps = 0;
    int neverKept = 0;
    for (; killedSteps < MOST_STEPS; ++killedSteps) {
        SCOPED_TRACE("killed at step " + std::to_string(killedSteps));
        const std::int64_t before = paidJewels();
        server_.stop();
        ChildTest buyer("KilledAtAStep.DISABLED_Buys", root_.string(), {{STEP_VARIABLE, std::to_string(killedSteps)}});
        const int ended = buyer.finish();
        startServer();
        if (ended == 0) {
            EXPECT_EQ(buyer.reported("steps "), std::to_string(killedSteps)) << "the purchase ran whole";
            EXPECT_EQ(buyer.report().back(), "granted");
            EXPECT_EQ(paidJewels(), before + EIGHT);
            break;
        }
        ASSERT_EQ(ended, -1) << "killed, not ended otherwise";
        // Made by the store when it kept its record, or when the server granted it already.
        const bool made = keptOnDisk() > 0 || paidJewels() > before;
        if (!made) ++neverKept;
        nextStartOpensTheShop();
        EXPECT_EQ(paidJewels(), before + (made ? EIGHT : 0));
        nextStartOpensTheShop();
        EXPECT_EQ(paidJewels(), before + (made ? EIGHT : 0)) << "nothing is granted twice";
    }
    RecordProperty("steps", killedSteps);
    RecordProperty("killed_before_the_store_kept_it", neverKept);
    EXPECT_EQ(killedSteps, failedSteps) << "a kill and a failure count the same steps";
    EXPECT_GT(neverKept, 0) << "a kill while the store writes its record makes no purchase";
    EXPECT_LT(killedSteps, MOST_STEPS);
}

} // namespace
