// The monthly limits and the age confirmation driven by touches.
#include "reversi/scene/frame/contents/shop/Confirm.h"

#include <vector>

#include "ShopFixture.h"
#include "lib/orm/VInappProduct.h"

namespace reversi::scene::frame::contents::shop {
namespace {

// The limits are looked up by row id, so these two must match the ids the shop reads. Under a
// different id a limit would count as zero, as the tests without limit rows show.
constexpr int UNDER_16_ROW = 13;
constexpr int UNDER_20_ROW = 14;

class ConfirmTest : public fixtures::ShopStage {
protected:
    // A skip in the base SetUp only ends that function. Without the check here the limits would be
    // written to constants that were never opened.
    void SetUp() override {
        ShopStage::SetUp();
        if (IsSkipped()) return;
        constants.storeLimit(UNDER_16_ROW, 5000);
        constants.storeLimit(UNDER_20_ROW, 10000);
    }
    void open() {
        confirm = Confirm::create();
        confirm->setCallback([this](int32_t section) { chosen.push_back(section); });
        confirm->setCloseCallback([this] { ++closed; });
        confirm->show();
        scene->addChild(confirm);
        seconds(1);
    }
    void TearDown() override {
        confirm = nullptr;
        ShopStage::TearDown();
    }
    // A dialog counts as open while it has a parent. The held reference keeps it readable after it
    // has left the scene.
    bool open_() const { return confirm && confirm->getParent(); }

    engine::RefPtr<Confirm> confirm;
    std::vector<int32_t> chosen;
    int closed = 0;
};

TEST_F(ConfirmTest, TheLimitIsStrictAndCountsWhatWasPaidThisMonth) {
    fixtures::holdPaid(4000);
    const BaseShop shop;
    lib::orm::VInappProduct pack;
    pack.setPrice(500);
    struct Case {
        int32_t section;
        int64_t price;
        bool allowed;
    };
    // With 4000 paid, 960 gives 4960 and passes under 5000, while 1000 lands exactly on 5000 and
    // is refused. For ages 16 to 19, 5999 gives 9999 and 6000 reaches 10000. Adults have no limit,
    // and with no age chosen even 1 yen is refused.
    const Case cases[] = {
        {BaseShop::AGE_UNDER_16, 0, true},     {BaseShop::AGE_UNDER_16, 1000, false},
        {BaseShop::AGE_UNDER_16, 960, true},   {BaseShop::AGE_16_TO_19, 5999, true},
        {BaseShop::AGE_16_TO_19, 6000, false}, {BaseShop::AGE_20_AND_OVER, 1000000, true},
        {BaseShop::AGE_NONE, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shop.checkMonthlyPurchaseLimit(c.section, c.price), c.allowed) << c.section << " " << c.price;
    // This overload adds the pack's price to the amount passed: 499 gives 4999 and passes, 500
    // gives 5000 and does not.
    EXPECT_FALSE(shop.checkMonthlyPurchaseLimit(BaseShop::AGE_UNDER_16, &pack, 500)) << "4000 + 500 + 500";
    EXPECT_TRUE(shop.checkMonthlyPurchaseLimit(BaseShop::AGE_UNDER_16, &pack, 499));
}

// The server's constants without the limit rows.
class NoLimitRowsTest : public fixtures::ShopStage {};

TEST_F(NoLimitRowsTest, WithoutPurchasesOrLimitRowsTheAmountsAreZeroAndMinorsCannotBuy) {
    EXPECT_EQ(BaseShop::getMonthlyPaidAmount(), 0);
    const BaseShop shop;
    EXPECT_EQ(shop.getMontylyPaymentLimit(BaseShop::AGE_UNDER_16), 0);
    // Zero paid plus a price of zero is not below a limit of zero, so the strict comparison
    // refuses even this.
    EXPECT_FALSE(shop.checkMonthlyPurchaseLimit(BaseShop::AGE_UNDER_16, 0));
    EXPECT_FALSE(shop.checkMonthlyPurchaseLimit(BaseShop::AGE_16_TO_19, 0));
    EXPECT_TRUE(shop.checkMonthlyPurchaseLimit(BaseShop::AGE_20_AND_OVER, 120));
}

TEST_F(ConfirmTest, AnAdultChoosesAtOnce) {
    open();
    press("20 and over");
    EXPECT_EQ(chosen, std::vector<int32_t>{BaseShop::AGE_20_AND_OVER});
    EXPECT_FALSE(shows(Confirm::PERMISSION_TEXT));
    EXPECT_FALSE(open_());
}

TEST_F(ConfirmTest, AMinorWithPermissionChoosesAndWithoutItGivesUp) {
    open();
    press("Under 16");
    EXPECT_TRUE(shows("16歳未満の方へ"));
    press("はい");
    EXPECT_EQ(chosen, std::vector<int32_t>{BaseShop::AGE_UNDER_16});
    EXPECT_FALSE(open_());

    chosen.clear();
    open();
    press("16 to 19");
    EXPECT_TRUE(shows("16〜19歳の方へ"));
    press("いいえ");
    EXPECT_TRUE(shows(Confirm::REFUSED_TEXT));
    press("OK");
    EXPECT_TRUE(chosen.empty());
    // The count spans both openings, so exactly one close is expected from choosing once and
    // giving up once.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(open_());
}

TEST_F(ConfirmTest, AMinorAtTheLimitIsToldAndAskedAgain) {
    // Paying exactly the limit is enough: the notice replaces the permission question, before any
    // product is picked.
    fixtures::holdPaid(5000);
    open();
    press("Under 16");
    EXPECT_TRUE(shows(Confirm::LIMIT_TITLE));
    EXPECT_FALSE(shows("16歳未満の方へ"));
    press("OK");
    EXPECT_TRUE(shows("20 and over")) << "the age question again";
    press("20 and over");
    // One entry only: the refused section was never handed to the callback.
    EXPECT_EQ(chosen, std::vector<int32_t>{BaseShop::AGE_20_AND_OVER});
}

} // namespace
} // namespace reversi::scene::frame::contents::shop
