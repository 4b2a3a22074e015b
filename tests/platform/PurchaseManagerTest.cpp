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
