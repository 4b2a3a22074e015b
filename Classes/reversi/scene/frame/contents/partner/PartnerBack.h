#pragma once
// The way back of every partner page: the frame is told to show the partner menu again, or the screen
// named by `fromAction`.
#include <cstdint>

#include "reversi/scene/Action.h"

namespace reversi::scene::frame::contents {
class BaseContent;
}

namespace reversi::scene::frame::contents::partners {

// Posts the partner payload with to-action 28 and `fromAction` under the page's parent notification id.
void postPartnerBack(BaseContent* page, int32_t fromAction = Action::PARTNER_MENU);

} // namespace reversi::scene::frame::contents::partners
