/*
 * Decides whether a player of a given age section may still spend an amount this month, starts the
 * store purchase and builds the dialog that reports its result. The two limits are read once, in
 * the constructor, while the paid amount and the jewels are looked up at each call and so follow
 * the latest player data. The shorter forms of the limit check both end in the one that takes a
 * list of products. The check itself starts nothing, so a caller has to ask it before
 * purchaseProduct.
 */
#include "reversi/scene/frame/contents/shop/BaseShop.h"

#include <string>

#include "lib/orm/GameDataManager.h"
#include "lib/orm/MConstMain.h"
#include "lib/orm/VInappProduct.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerPurchase.h"
#include "platform/PurchaseManager.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"

namespace reversi::scene::frame::contents::shop {

namespace {

int64_t constantValue(constant::E_ConstId id) {
    const lib::orm::MConstMain* row = constant::ConstantSingleton::GetInstance()->GetMConstMainById(id);
    return row ? row->getConstIntValue() : 0;
}

constexpr int CENTRED = 1;

} // namespace

BaseShop::NotificationShop* BaseShop::NotificationShop::create() {
    return engine::makeAutoreleased<NotificationShop>();
}

// A constant that changes later reaches only objects built after the change.
BaseShop::BaseShop()
    : limitUnder16_(constantValue(constant::E_ConstId::ShopMonthlyLimit0)),
      limitUnder20_(constantValue(constant::E_ConstId::ShopMonthlyLimit1)) {}

int64_t BaseShop::getMontylyPaymentLimit(int32_t section) const {
    switch (section) {
    case AGE_UNDER_16: return limitUnder16_;
    case AGE_16_TO_19: return limitUnder20_;
    // The adult section also lands here. Its 0 does not mean "nothing allowed", because the check
    // returns before it asks for a limit; AGE_NONE does reach this 0 and is refused.
    default: return 0;
    }
}

int64_t BaseShop::getMonthlyPaidAmount() {
    const auto rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_player_purchase");
    // Only the first row counts, and a row of another type is treated like no row.
    const auto* first = rows.empty() ? nullptr : dynamic_cast<const lib::orm::VPlayerPurchase*>(rows.front());
    return first ? first->getMonthlyPaidCoin() : 0;
}

bool BaseShop::checkMonthlyPurchaseLimit(int32_t section, const std::vector<const lib::orm::VInappProduct*>& products,
                                         int64_t price) const {
    if (section == AGE_20_AND_OVER) return true;
    int64_t total = price + getMonthlyPaidAmount();
    // Null entries are skipped, so the single-product form below can pass its pointer on
    // unchecked.
    for (const lib::orm::VInappProduct* product : products)
        if (product) total += product->getPrice();
    // Reaching the limit exactly is already too much. With a limit of 5000 and 3000 paid, a price
    // of 1500 gives 4500 and passes, while 2000 gives 5000 and is refused.
    return total < getMontylyPaymentLimit(section);
}

bool BaseShop::checkMonthlyPurchaseLimit(int32_t section, int64_t price) const {
    return checkMonthlyPurchaseLimit(section, std::vector<const lib::orm::VInappProduct*>{}, price);
}

// The product's own price is added to `price`. A caller that passes a product together with that
// product's price would count it twice.
bool BaseShop::checkMonthlyPurchaseLimit(int32_t section, const lib::orm::VInappProduct* product, int64_t price) const {
    return checkMonthlyPurchaseLimit(section, std::vector<const lib::orm::VInappProduct*>{product}, price);
}

void BaseShop::purchaseProduct(const lib::orm::VInappProduct& product) {
    platform::PurchaseManager::GetInstance()->commit(product.getProductId());
}

int64_t BaseShop::jewelsNow() {
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    return player ? player->getJewel() : 0;
}

common::dialog::DialogOK* BaseShop::createPurchaseCompleteMessageDialog(engine::Node* parent,
                                                                        const lib::orm::VInappProduct* product,
                                                                        int64_t jewelsBefore,
                                                                        std::function<void()> onOk) {
    auto* done = common::dialog::DialogOK::create();
    if (product) {
        done->show("購入完了", "OK", false);
        // The second figure is read while the dialog is built, so the player record must already
        // hold the new jewels. With 10 before and 60 now the line ends in "10⇒60".
        done->setContentText(std::string("購入が完了しました。\r\n") + "ジュエル" + "\t" +
                                 std::to_string(jewelsBefore) + "⇒" + std::to_string(jewelsNow()),
                             CENTRED);
    } else {
        done->show("前回購入のジュエル付与", "OK", false);
        done->setContentText(
            "前回ジュエル購入時、予期せぬエラーにより\n付与に失敗した分のジュエルを\n付与いたしました。"
            "ご確認ください。",
            CENTRED);
    }
    if (onOk) done->setCallback([ok = std::move(onOk)](engine::Node*, void*) { ok(); });
    showDialog(done, parent);
    return done;
}

} // namespace reversi::scene::frame::contents::shop
