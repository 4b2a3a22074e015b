#pragma once
// The way into the jewel shop from a page short of jewels: the shortage dialog, the age confirmation, then
// the frame is asked for the shop list with the section chosen. Pages of the main menu share it.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace reversi::scene::frame::contents {
class BaseContent;
}

namespace reversi::scene::frame::contents::shop {

// Shows the offer over `page` (titled "ジュエル購入"); a chosen section opens the shop through the page's
// frame, with `fromAction` as the page that asked.
void OfferJewelShop(BaseContent* page, int32_t fromAction);

// For screens outside the menu (the battle): the shortage dialog titled `title`, shown and not yet added;
// a chosen section goes to `onChoice`, giving up (its "いいえ", or the age question's close) to `onClose`.
engine::Node* MakeJewelConfirm(const std::string& title, std::function<void(int ageSection)> onChoice,
                               std::function<void()> onClose);
// The product list for `ageSection` opened from `fromScene`, not yet added; its back calls `onClose`.
engine::Node* MakeJewelShop(int ageSection, int fromScene, std::function<void()> onClose);

} // namespace reversi::scene::frame::contents::shop
