// Purchases whose game process really dies between the store's success and the game's commit: twice, each
// time in a process of its own. The process that opens the shop next grants each once and finishes both.
#include "PurchaseStage.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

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

} // namespace
