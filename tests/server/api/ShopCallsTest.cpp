// The shop's calls as the server carries them out: a receipt grants its jewels once and only when the store
// signed it, the month's paid amount follows the grants, and stamina costs one jewel.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "device/store/ReceiptSignature.h"
#include "server/ServerHarness.h"
#include "server/store/Database.h"

namespace {

using server_test::Identity;
using server_test::ServerHarness;
using Params = std::vector<std::pair<std::string, std::string>>;

constexpr std::size_t PAID_COLUMN = 0;
constexpr std::size_t PRICE_COLUMN = 2;
constexpr std::int64_t RECEIPT_ALREADY_GRANTED = 10131;
constexpr std::int64_t BAD_RECEIPT = 10130;
constexpr std::int64_t NOT_ENOUGH_JEWELS = 10105;
constexpr const char* EIGHT_JEWELS = "jp.co.quillbern.morvenquil.jewel8";

std::string receiptFor(const std::string& order, const std::string& product) {
    return R"({"orderId":")" + order + R"(","productId":")" + product + R"(","purchaseTime":1})";
}

Params signedReceipt(const std::string& receipt) {
    return {{"receipt-data", receipt},
            {"signature", device::store::signReceipt(receipt, device::store::DEFAULT_STORE_KEY)}};
}

class ShopCalls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start());
        who = harness.newPlayer();
        database = server::store::openDatabase(harness.dataDir);
        SQLite::Statement query(*database, "SELECT id FROM player WHERE identifier = ?");
        query.bind(1, who.uiid);
        ASSERT_TRUE(query.executeStep());
        playerId = query.getColumn(0).getInt64();
    }
    void setPlayer(int life, int lifeMax, int freeJewel, int paidJewel) {
        SQLite::Statement update(*database, "UPDATE player SET life_point = ?, life_point_max = ?, free_jewel = ?, "
                                            "paid_jewel = ? WHERE id = ?");
        update.bind(1, life);
        update.bind(2, lifeMax);
        update.bind(3, freeJewel);
        update.bind(4, paidJewel);
        update.bind(5, playerId);
        update.exec();
    }
    std::int64_t column(const char* name) const {
        SQLite::Statement query(*database, std::string("SELECT ") + name + " FROM player WHERE id = ?");
        query.bind(1, playerId);
        EXPECT_TRUE(query.executeStep());
        return query.getColumn(0).getInt64();
    }

    ServerHarness harness;
    Identity who;
    std::unique_ptr<SQLite::Database> database;
    std::int64_t playerId = 0;
};

TEST_F(ShopCalls, TheListNamesTheProductsAndAnEmptyMonth) {
    auto answer = harness.call(who, "purchase/list", {});
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode(), 0);
    ASSERT_TRUE(answer->has("v_inapp_product"));
    EXPECT_EQ(answer->text("v_inapp_product", 4, 1), EIGHT_JEWELS);
    EXPECT_EQ(answer->number("v_inapp_product", PRICE_COLUMN, 1), 960);
    EXPECT_EQ(answer->number("v_player_purchase", PAID_COLUMN), 0);
}

TEST_F(ShopCalls, AReceiptGrantsItsJewelsOnceAndCountsForTheMonth) {
    setPlayer(10, 50, 0, 0);
    const Params receipt = signedReceipt(receiptFor("order-1", EIGHT_JEWELS));
    auto granted = harness.call(who, "purchase/commit", receipt);
    ASSERT_TRUE(granted);
    ASSERT_EQ(granted->errorCode(), 0);
    EXPECT_EQ(column("paid_jewel"), 8);
    EXPECT_EQ(granted->number("v_player_purchase", PAID_COLUMN), 960);

    // The same receipt again, in another call (a re-delivery after the answer was lost): refused, nothing granted.
    auto list = harness.call(who, "purchase/list", {});
    ASSERT_TRUE(list);
    auto again = harness.call(who, "purchase/commit", receipt);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->errorCode(), RECEIPT_ALREADY_GRANTED);
    EXPECT_EQ(column("paid_jewel"), 8);

    auto second = harness.call(who, "purchase/commit", signedReceipt(receiptFor("order-2", EIGHT_JEWELS)));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->number("v_player_purchase", PAID_COLUMN), 1920);
    EXPECT_EQ(column("paid_jewel"), 16);
}

TEST_F(ShopCalls, ReceiptsTheStoreDidNotSignOrThatNameNoProductAreRefused) {
    const std::string receipt = receiptFor("order-9", EIGHT_JEWELS);
    const std::vector<Params> refused = {
        {{"receipt-data", receipt}, {"signature", "0123"}},
        {{"receipt-data", receipt + " "}, {"signature", signedReceipt(receipt)[1].second}},
        {{"receipt-data", receipt}},
        signedReceipt(receiptFor("order-9", "jp.co.quillbern.morvenquil.nothing")),
        signedReceipt("not a receipt"),
        signedReceipt(R"({"orderId":"","productId":"jp.co.quillbern.morvenquil.jewel8"})"),
    };
    for (const Params& params : refused) {
        const std::string before = harness.snapshot();
        auto answer = harness.call(who, "purchase/commit", params);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode(), BAD_RECEIPT) << params[0].second;
        EXPECT_EQ(harness.snapshot(), before);
    }
}

TEST_F(ShopCalls, StaminaCostsOneJewelFreeFirstAndIsRefusedWhenFullOrWithoutJewels) {
    setPlayer(10, 50, 1, 2);
    auto answer = harness.call(who, "player/lifepoint/recover", {});
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode(), 0);
    EXPECT_EQ(column("life_point"), 50);
    EXPECT_EQ(column("free_jewel"), 0);
    EXPECT_EQ(column("paid_jewel"), 2);

    auto full = harness.call(who, "player/lifepoint/recover", {});
    ASSERT_TRUE(full);
    EXPECT_NE(full->errorCode(), 0);
    EXPECT_EQ(column("paid_jewel"), 2);

    setPlayer(10, 50, 0, 0);
    auto poor = harness.call(who, "player/lifepoint/recover", {});
    ASSERT_TRUE(poor);
    EXPECT_EQ(poor->errorCode(), NOT_ENOUGH_JEWELS);
    EXPECT_EQ(column("life_point"), 10);
}

} // namespace
