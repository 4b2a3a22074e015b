/*
 * Filters picked-up items by kind and puts back saved gains as a whole.
 */
#include "reversi/battle/player/acquisition/Manage.h"

#include <algorithm>
#include <utility>

namespace reversi::battle::player::acquisition {

void Manage::AddItem(uint32_t kind) {
    if (std::find(KEPT_ITEM_KINDS.begin(), KEPT_ITEM_KINDS.end(), kind) != KEPT_ITEM_KINDS.end()) items.push_back(kind);
}

// Replaces the gains instead of adding to them; saved items do not pass AddItem's filter again.
void Manage::Restore(uint32_t savedExp, uint32_t savedMoney, std::vector<uint32_t> savedItems) {
    exp = savedExp;
    money = savedMoney;
    items = std::move(savedItems);
}

} // namespace reversi::battle::player::acquisition
