#pragma once
// The way into the jewel shop from a page short of jewels: the shortage dialog, the age confirmation, then
// the frame is asked for the shop list with the section chosen. Pages of the main menu share it.
#include <cstdint>

namespace reversi::scene::frame::contents {
class BaseContent;
}

namespace reversi::scene::frame::contents::shop {

// Shows the offer over `page` (titled "ジュエル購入"); a chosen section opens the shop through the page's
// frame, with `fromAction` as the page that asked.
void OfferJewelShop(BaseContent* page, int32_t fromAction);

} // namespace reversi::scene::frame::contents::shop
