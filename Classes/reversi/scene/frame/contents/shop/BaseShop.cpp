#include "reversi/scene/frame/contents/shop/BaseShop.h"

#include "lib/orm/GameDataManager.h"
#include "lib/orm/MConstMain.h"
#include "lib/orm/VInappProduct.h"
#include "lib/orm/VPlayerPurchase.h"
#include "platform/PurchaseManager.h"
#include "reversi/constant/ConstantSingleton.h"

namespace reversi::scene::frame::contents::shop {

namespace {

int64_t constantValue(constant::E_ConstId id) {
    const lib::orm::MConstMain* row = constant::ConstantSingleton::GetInstance()->GetMConstMainById(id);
    return row ? row->getConstIntValue() : 0;
}

} // namespace

BaseShop::NotificationShop* BaseShop::NotificationShop::create() {
    return engine::makeAutoreleased<NotificationShop>();
}

BaseShop::BaseShop()
    : limitUnder16_(constantValue(constant::E_ConstId::ShopMonthlyLimit0)),
      limitUnder20_(constantValue(constant::E_ConstId::ShopMonthlyLimit1)) {}

int64_t BaseShop::getMontylyPaymentLimit(int32_t section) const {
    switch (section) {
    case AGE_UNDER_16: return limitUnder16_;
    case AGE_16_TO_19: return limitUnder20_;
    default: return 0;
    }
}

int64_t BaseShop::getMonthlyPaidAmount() {
    const auto rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_player_purchase");
    const auto* first = rows.empty() ? nullptr : dynamic_cast<const lib::orm::VPlayerPurchase*>(rows.front());
    return first ? first->getMonthlyPaidCoin() : 0;
}

bool BaseShop::checkMonthlyPurchaseLimit(int32_t section, const std::vector<const lib::orm::VInappProduct*>& products,
                                         int64_t price) const {
    if (section == AGE_20_AND_OVER) return true;
    int64_t total = price + getMonthlyPaidAmount();
    for (const lib::orm::VInappProduct* product : products)
        if (product) total += product->getPrice();
    return total < getMontylyPaymentLimit(section);
}

bool BaseShop::checkMonthlyPurchaseLimit(int32_t section, int64_t price) const {
    return checkMonthlyPurchaseLimit(section, std::vector<const lib::orm::VInappProduct*>{}, price);
}

bool BaseShop::checkMonthlyPurchaseLimit(int32_t section, const lib::orm::VInappProduct* product, int64_t price) const {
    return checkMonthlyPurchaseLimit(section, std::vector<const lib::orm::VInappProduct*>{product}, price);
}

void BaseShop::purchaseProduct(const lib::orm::VInappProduct& product) {
    platform::PurchaseManager::GetInstance()->commit(product.getProductId());
}

} // namespace reversi::scene::frame::contents::shop
