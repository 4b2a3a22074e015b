/*
 * Joins the shop to the rest of the game through three hand-overs: a maker for the list page, two
 * functions the battle link keeps as pointers, and two callbacks with which the purchase manager
 * shows and hides the connecting dialog. RegisterPages has to run before these are used.
 */
#include "reversi/scene/frame/contents/shop/Pages.h"

#include <memory>

#include "platform/PurchaseManager.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/modal/JewelShopLink.h"
#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/shop/JewelShopOffer.h"
#include "reversi/scene/frame/contents/shop/List.h"

namespace reversi::scene::frame::contents::shop {

void RegisterPages() {
    PageMaker::Set(E_Page::SHOP_LIST, [](const PageRequest& request) -> BaseContent* {
        List* list = List::create();
        BaseShop::PrepareData input;
        input.toAction = request.toAction;
        input.fromAction = request.fromAction;
        input.setAgeSection(request.ageSection);
        input.setFromScene(request.fromScene);
        // The page is prepared before it is handed out, so it already knows its age section and
        // origin.
        list->prepare(input);
        return list;
    });
    // The battle's lose dialog reaches the shop through these.
    auto& link = reversi::scene::battle::modal::JewelShopLink::Get();
    link.jewelConfirm = &MakeJewelConfirm;
    link.jewelShop = &MakeJewelShop;
    platform::PurchaseManager::GetInstance()->setProgressView(
        {[] { AbstractBaseScene::attachHttpConnectDialog(nullptr); },
         [] { AbstractBaseScene::detachHttpConnectDialog(nullptr); }});
}

} // namespace reversi::scene::frame::contents::shop
