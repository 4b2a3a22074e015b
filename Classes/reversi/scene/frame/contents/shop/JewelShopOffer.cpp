/*
 * Connects screens that run short of jewels with the jewel shop. Menu pages use the one call that
 * shows the offer and, once a section is chosen, posts a shop notification to the page's frame.
 * Screens outside the menu get the two stages as separate nodes and pass the section from the
 * first to the second themselves.
 */
#include "reversi/scene/frame/contents/shop/JewelShopOffer.h"

#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/scene/frame/contents/shop/List.h"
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
    // The answer comes long after this function has returned, so the page is held weakly and
    // fromAction by value. If the page has gone by then, the choice is dropped.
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

engine::Node* MakeJewelConfirm(const std::string& title, std::function<void(int ageSection)> onChoice,
                               std::function<void()> onClose) {
    auto* offer = modal::JewelConfirm::create();
    offer->show(title);
    offer->setCallback([onChoice](int32_t section) {
        // Calling an empty std::function throws, so each wrapper tests its function first and
        // callers may leave either one out.
        if (onChoice) onChoice(section);
    });
    offer->setCloseCallback([onClose] {
        if (onClose) onClose();
    });
    // Refusing the offer and closing the age question are separate events of the dialog. Both must
    // be wired, or one of them would leave the caller waiting.
    offer->setCancelCallback([onClose] {
        if (onClose) onClose();
    });
    return offer;
}

engine::Node* MakeJewelShop(int ageSection, int fromScene, std::function<void()> onClose) {
    List* list = List::create();
    BaseShop::PrepareData input;
    input.setAgeSection(ageSection);
    input.setFromScene(fromScene);
    // The list copies both values, so the local input may go. This has to happen before the list
    // is added to a running scene, since it lays itself out for fromScene on entering.
    list->prepare(input);
    list->setCloseCallback([onClose] {
        if (onClose) onClose();
    });
    return list;
}

} // namespace reversi::scene::frame::contents::shop
