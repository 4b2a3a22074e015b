// The list's long press: held for 0.3 s, a unit's card opens between a fade out and in, and the release
// that follows chooses nothing. A unit made a favourite on its card leaves the selection, since a favourite
// is never sold or used up.
#include <algorithm>

#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/unit/List.h"

namespace reversi::scene::frame::contents::unit {

using player::data::unit::UnitSingleton;

void List::onTouchMovedCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t, int32_t, engine::Node*,
                            const engine::Vec2&) {
    unschedule(LONG_PRESS_KEY);
}

void List::onLongPress() {
    if (leaving_ || touchedIndex_ < 0 || static_cast<std::size_t>(touchedIndex_) >= unitIds_.size()) return;
    longPressed_ = true;
    pressedIndex_ = touchedIndex_;
    fadeOutIn(PageSelector::weak(this, &List::fadeCallback), {}, LONG_PRESS_SECONDS);
}

void List::fadeCallback() {
    const int32_t index = pressedIndex_;
    pressedIndex_ = -1;
    if (index < 0 || static_cast<std::size_t>(index) >= unitIds_.size()) return;
    const auto* unit = UnitSingleton::GetInstance()->GetUserUnit(unitIds_[static_cast<std::size_t>(index)]);
    auto* card = unit ? lottery::modal::NewArrivalUnit::create() : nullptr;
    if (!card) return;
    card->generalPrepare(unit, getUpperMenu(), getLowerMenu());
    card->setParentNotificationId(ID_DETAIL_CLOSED);
    addChild(card, Z_FADE - 1);
}

void List::onDetailClosed(engine::Ref*) {
    // A fusion's base stays: only what would be used up or sold must not be a favourite.
    const bool sale = mode() == Action::UNIT_SALE_SELECT;
    const bool materials = mode() == Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT;
    if (!sale && !materials) return;
    std::vector<uint32_t>& chosen = data_.selectedUnitIds;
    const auto first = chosen.begin() + (materials && !chosen.empty() ? 1 : 0);
    const auto favourite = [](uint32_t id) {
        const auto* unit = UnitSingleton::GetInstance()->GetUserUnit(id);
        return !unit || unit->isFavorite();
    };
    const auto kept = std::remove_if(first, chosen.end(), favourite);
    if (kept == chosen.end()) return;
    chosen.erase(kept, chosen.end());
    reloadTable(false);
}

} // namespace reversi::scene::frame::contents::unit
