/*
 * Holds the one link, built on first use; Destroy overwrites it with an empty one, so references
 * from Get stay valid.
 */
#include "reversi/scene/battle/modal/JewelShopLink.h"

namespace reversi::scene::battle::modal {

namespace {
JewelShopLink& instance() {
    static JewelShopLink link;
    return link;
}
} // namespace

JewelShopLink& JewelShopLink::Get() { return instance(); }

void JewelShopLink::Destroy() { instance() = JewelShopLink(); }

} // namespace reversi::scene::battle::modal
