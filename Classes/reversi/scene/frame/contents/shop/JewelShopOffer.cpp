#include "reversi/scene/frame/contents/shop/JewelShopOffer.h"

#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/scene/frame/contents/shop/modal/JewelConfirm.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::shop {

namespace {
constexpr const char* OFFER_TITLE = "ジュエル購入";
}

void OfferJewelShop(BaseContent* page, int32_t fromAction) {
    if (!page) return;
    auto* offer = modal::JewelConfirm::create();
    offer->show(OFFER_TITLE);
    offer->setCallback([self = engine::WeakPtr<BaseContent>(page), fromAction](int32_t section) {
        BaseContent* alive = self.get();
        if (!alive) return;
        auto* shop = BaseShop::NotificationShop::create();
        shop->setToAction(Action::SHOP_LIST);
        shop->setFromAction(fromAction);
        shop->setAgeSection(section);
        util::CCNotificationManager* notification = util::CCNotificationManager::create();
        notification->setCCNotificationData(BaseFrame::ID_SHOP, shop);
        alive->postContentCCNotification(alive->getFrame(), notification, true);
    });
    showDialog(offer, page);
}

} // namespace reversi::scene::frame::contents::shop
