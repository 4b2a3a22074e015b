// Store purchases from the store's answer to the server's grant, against the desktop store and the real
// local server: each receipt is granted once and finished only once granted, whatever is lost on the way.
#include "PurchaseStage.h"

#include <gtest/gtest.h>

namespace {

using namespace purchase_test;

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
    server_.control().dropNextAnswer();
    PurchaseManager::GetInstance()->commit(EIGHT_JEWELS);
    ASSERT_TRUE(settle());
    ASSERT_EQ(listener_->errors, std::vector<int>{PurchaseManager::COMMIT_FAILED});
    EXPECT_EQ(DesktopStore::unfinished().size(), 1u) << "not finished before the grant is known";
    EXPECT_TRUE(PurchaseManager::GetInstance()->hasPendingReceipt());

    PurchaseManager::GetInstance()->onRetry();
    ASSERT_TRUE(settle());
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

TEST(PurchaseManagerCodes, StoreErrorsMapToTheShopsOutcomes) {
    const std::pair<int, int> cases[] = {{-1005, PurchaseManager::CANCELLED},   {-1006, PurchaseManager::STORE_FAILED},
                                         {-1010, PurchaseManager::CANCELLED},   {-1000, PurchaseManager::CANCELLED},
                                         {-1011, PurchaseManager::OTHER_ERROR}, {-999, PurchaseManager::OTHER_ERROR},
                                         {1, PurchaseManager::OTHER_ERROR}};
    for (const auto& [store, outcome] : cases) EXPECT_EQ(PurchaseManager::mapStoreError(store), outcome) << store;
}

} // namespace
