// The sale box's slots: what each shows, and the press that lifts a unit out of the box.
#include <fmt/format.h>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/unit/Sale.h"
#include "reversi/scene/frame/contents/unit/parts/UnitPiece.h"

namespace reversi::scene::frame::contents::unit {

using engine::ui::E_TouchEventType;
using player::data::unit::UnitSingleton;

// Redraws every slot and the total price from saleList_, including slots that have become empty.
// It has to follow each change of the list, since units move between slots when one is taken out.
void Sale::writePanel() {
    if (!root_) return;
    if (auto* price = findWidget<engine::ui::Text>(root_.get(), "label_need_money_value"))
        price->setText(std::to_string(UnitSingleton::GetInstance()->GetSumUnitPrice(saleList_)));
    for (int32_t slot = 1; slot <= SLOTS; ++slot) {
        if (engine::ui::Widget* layer = findWidget(root_.get(), fmt::format("layer_sale_unit_{}", slot))) {
            // Slots count from 1, as in the widget names, and the list from 0. onSlotTouched reads
            // the slot back from this tag, where 0 is kept for "no slot pressed".
            layer->setTag(slot);
            layer->setTouchEnabled(true);
            layer->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Sale::onSlotTouched));
        }
        auto* image = findWidget<engine::ui::ImageView>(root_.get(), fmt::format("image_unit_{}", slot));
        if (!image) continue;
        const auto index = static_cast<std::size_t>(slot - 1);
        const auto* unit =
            index < saleList_.size() ? UnitSingleton::GetInstance()->GetUserUnit(saleList_[index]) : nullptr;
        // A slot beyond the end of the list, or one whose unit is missing from the cache, hides
        // its picture but stays touchable, so a tap on an empty slot still opens the selection
        // list.
        image->setVisible(unit != nullptr);
        if (!unit) continue;
        image->loadTexture(UnitSingleton::GetInstance()->GetUnitImageByTPlayerUnitId(saleList_[index], "element"));
        if (auto* level = findWidget<engine::ui::TextBMFont>(image, "bitmap_label_level"))
            level->setText(
                parts::UnitPiece::levelText(static_cast<int>(unit->getLevel()), static_cast<int>(unit->getLevelMax())));
    }
}

// Makes the sale button follow the list: an empty box greys out button and label and turns its
// touches off.
void Sale::writeSaleButton() {
    engine::ui::Widget* button = findWidget(root_.get(), "button_sale");
    if (!button) return;
    const bool enabled = !saleList_.empty();
    button->setTouchEnabled(enabled);
    const engine::Color3B color = enabled ? ENABLED_COLOR : DISABLED_COLOR;
    button->getVirtualRenderer()->setColor(color);
    if (engine::ui::Widget* label = findWidget(root_.get(), "label_button_sale"))
        label->getVirtualRenderer()->setColor(color);
}

void Sale::clearPress() {
    pressing_ = false;
    pressSeconds_ = 0;
    pressedSlot_ = 0;
}

void Sale::dropDrag() {
    if (drag_) drag_->removeFromParent();
    drag_ = nullptr;
}

void Sale::onSlotTouched(engine::Ref* sender, E_TouchEventType type) {
    auto* slot = dynamic_cast<engine::ui::Widget*>(sender);
    if (!slot || leaving_ || requesting_) return;
    // The slot is noted at the first event of a press and kept until clearPress, so the later
    // events of a drag refer to the slot where it began.
    if (!pressing_ && pressedSlot_ == 0) pressedSlot_ = slot->getTag();
    const auto index = static_cast<std::size_t>(pressedSlot_ - 1);
    // For slot 0 the index above wraps round to a huge number, so the slot is tested before the
    // index is used.
    const bool holdsUnit = pressedSlot_ >= 1 && index < saleList_.size();
    switch (type) {
    case E_TouchEventType::Began: pressing_ = true; break;
    case E_TouchEventType::Moved:
        // Moving before the hold time is up ends the press: update stops counting, and no unit can
        // be lifted until the next touch begins. Letting go inside the slot still counts as a tap.
        if (pressSeconds_ < LIFT_SECONDS) {
            clearPress();
            break;
        }
        if (holdsUnit && drag_) drag_->setPosition(convertToNodeSpace(slot->getTouchMovePosition()));
        break;
    case E_TouchEventType::Ended: {
        // Letting go inside the slot after a lift only puts the unit back; without a lift it is a
        // tap and leads to the list.
        const bool dragged = holdsUnit && drag_;
        clearPress();
        if (dragged) {
            dropDrag();
            break;
        }
        playDecisionSound();
        leaveTo(Action::UNIT_SALE_SELECT, true);
        break;
    }
    case E_TouchEventType::Canceled:
        // The touch ended outside the slot. Only a lifted unit leaves the box, and those after it
        // move up: taking slot 2 out of four brings the units of 3 and 4 to 2 and 3.
        if (holdsUnit && drag_) {
            dropDrag();
            saleList_.erase(saleList_.begin() + static_cast<std::ptrdiff_t>(index));
            writePanel();
            writeSaleButton();
        }
        clearPress();
        break;
    }
}

void Sale::update(float dt) {
    BaseUnit::update(dt);
    if (!pressing_ || pressedSlot_ == 0) return;
    const auto index = static_cast<std::size_t>(pressedSlot_ - 1);
    // The time is added at the end of the method, so the lift comes in the update after the one
    // that reached the limit: with steps of 0.25 s the sum is 0.5 after two updates and the third
    // makes the sprite. The test on drag_ keeps it to one sprite for each press.
    if (pressSeconds_ >= LIFT_SECONDS && index < saleList_.size() && !drag_) {
        engine::ui::Widget* slot = findWidget(root_.get(), fmt::format("layer_sale_unit_{}", pressedSlot_));
        drag_ = engine::Sprite::createWithImage(
            UnitSingleton::GetInstance()->GetUnitImageByTPlayerUnitId(saleList_[index], "element"));
        if (drag_ && slot) {
            drag_->setOpacity(DRAG_OPACITY);
            drag_->setScale(DRAG_SCALE);
            drag_->setPosition(convertToNodeSpace(slot->getTouchBeganPosition()));
            // Two below Z_FADE, so a fade is drawn over the lifted unit.
            addChild(drag_.get(), Z_FADE - 2);
        }
    }
    pressSeconds_ += dt;
}

} // namespace reversi::scene::frame::contents::unit
