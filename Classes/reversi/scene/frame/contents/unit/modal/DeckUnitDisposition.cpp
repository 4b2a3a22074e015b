/*
 * Handles the press, drag and drop that swap two units of a deck. prepare takes over the page's
 * cloned pictures as slots 1 and up; onTouchBegan picks the slot under the finger and starts a
 * timer, whose tick shows a half-transparent copy of the unit once the press has lasted long
 * enough. Moves carry that copy along, and drop ends the drag, swaps the slots in the deck cache
 * and redraws both from it. draggedSlot_ ties the steps together: it is 0 whenever no picture is
 * held.
 */
#include "reversi/scene/frame/contents/unit/modal/DeckUnitDisposition.h"

#include "engine/render/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TextBMFont.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit::modal {

namespace {
using player::data::deck::DeckSingleton;
using player::data::unit::UnitSingleton;
constexpr const char* PRESS_TIMER = "press";
constexpr int Z_DRAG = 10;
} // namespace

DeckUnitDisposition* DeckUnitDisposition::create() { return engine::makeAutoreleased<DeckUnitDisposition>(); }

void DeckUnitDisposition::prepare(std::unique_ptr<scene::PrepareData> data) {
    auto* own = dynamic_cast<PrepareData*>(data.get());
    if (!own) return;
    deckId_ = own->deckId;
    engine::ui::Layout* dim = engine::ui::Layout::create();
    dim->setContentSize(designScreenSize());
    dim->setBackGroundColorType(engine::ui::E_BackGroundColorType::Solid);
    dim->setBackGroundColor({0, 0, 0});
    dim->setBackGroundColorOpacity(DIM_OPACITY);
    // The dimming layer goes in first, so that the pictures and the button added after it are
    // drawn on top.
    addWidget(dim);
    int32_t slot = 0;
    for (const engine::RefPtr<engine::ui::Widget>& picture : own->slotPictures) {
        // The tag counts from 0 while the key in slots_ counts from 1: the first picture has tag 0
        // and is slot 1. Slot 0 must stay out of the map, because it stands for "none" throughout
        // this class.
        picture->setTag(slot);
        picture->setTouchEnabled(true);
        ++slot;
        slots_[slot] = picture;
        addWidget(picture.get());
    }
    if (own->button) {
        own->button->setTouchEnabled(true);
        own->button->addTouchEventListener(
            engine::ui::Widget::TouchEventListener::weak(this, &DeckUnitDisposition::onClose));
        addWidget(own->button.get());
    }
    // `own` points into `data`, so the hand-over to the base has to come after its last use.
    AbstractBaseScene::prepare(std::move(data));
    setTouchEnabled(true);
}

engine::ui::Widget* DeckUnitDisposition::getSlotPicture(int32_t slot) const {
    const auto found = slots_.find(slot);
    return found == slots_.end() ? nullptr : found->second.get();
}

int32_t DeckUnitDisposition::slotAt(const engine::Vec2& point) const {
    for (const auto& [slot, picture] : slots_) {
        const engine::Size size = picture->getContentSize();
        const engine::Vec2 at = picture->getWorldPosition();
        // The world position is taken as the picture's centre: one of 100 by 80 at (300, 200)
        // covers 250 to 350 across and 160 to 240 up. Where pictures overlap, the lower slot wins,
        // as the map is walked in order. Hidden pictures count too, which lets a unit be dropped
        // on an empty slot.
        if (engine::Rect{{at.x - size.width / 2, at.y - size.height / 2}, size}.contains(point)) return slot;
    }
    return 0;
}

bool DeckUnitDisposition::onTouchBegan(engine::Touch& touch) {
    AbstractBaseScene::onTouchBegan(touch);
    // The overlay takes every touch: the page below stays still while it shows.
    if (draggedSlot_ != 0) return true;
    const int32_t slot = slotAt(touch.getLocation());
    engine::ui::Widget* picture = getSlotPicture(slot);
    // An empty slot has a hidden picture, so no drag can start from it. A touch beside all
    // pictures gives slot 0, for which there is no picture either.
    if (!picture || !picture->isVisible()) return true;
    draggedSlot_ = slot;
    pressSeconds_ = 0;
    touchStart_ = touch.getLocation();
    schedule(engine::Scheduler::Tick::weak(this, &DeckUnitDisposition::onPressTick), PRESS_TIMER);
    return true;
}

void DeckUnitDisposition::onPressTick(float dt) {
    if (draggedSlot_ == 0) return;
    pressSeconds_ += dt;
    // The time must exceed the delay: with ticks of 0.02 s the sums are 0.02, 0.04 and 0.06, and
    // the third tick shows the sprite. The timer goes on until drop, so later ticks leave here
    // while a sprite is up.
    if (dragSprite_ || pressSeconds_ <= DRAG_DELAY_SECONDS) return;
    const unsigned id = DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(deckId_, draggedSlot_);
    engine::Sprite* sprite =
        id ? engine::Sprite::create(UnitSingleton::GetInstance()->GetUnitImageByTPlayerUnitId(id, "element")) : nullptr;
    if (!sprite) return;
    sprite->setOpacity(DRAG_OPACITY);
    sprite->setScale(DRAG_SCALE);
    // The copy appears where the press began; the next move brings it under the finger.
    sprite->setPosition(convertToNodeSpace(touchStart_));
    addChild(sprite, Z_DRAG);
    dragSprite_ = sprite;
}

void DeckUnitDisposition::onTouchMoved(engine::Touch& touch) {
    AbstractBaseScene::onTouchMoved(touch);
    if (dragSprite_) dragSprite_->setPosition(convertToNodeSpace(touch.getLocation()));
}

void DeckUnitDisposition::onTouchEnded(engine::Touch& touch) {
    // The close button, reached through the base, removes the overlay.
    engine::RefPtr<DeckUnitDisposition> alive(this);
    AbstractBaseScene::onTouchEnded(touch);
    drop(touch.getLocation());
}

void DeckUnitDisposition::onTouchCancelled(engine::Touch& touch) {
    // Held for the whole call, because drop still uses the members after the base has dealt with
    // the touch.
    engine::RefPtr<DeckUnitDisposition> alive(this);
    AbstractBaseScene::onTouchCancelled(touch);
    drop(touch.getLocation());
}

void DeckUnitDisposition::drop(const engine::Vec2& point) {
    unschedule(PRESS_TIMER);
    if (dragSprite_) dragSprite_->removeFromParent();
    dragSprite_ = nullptr;
    // The held slot is read and cleared in one step, so the drag is over whatever follows. A touch
    // that began on no unit gives 0 and changes nothing, as does one let go beside the pictures.
    const int32_t from = std::exchange(draggedSlot_, 0);
    const int32_t to = from ? slotAt(point) : 0;
    if (to == 0) return;
    DeckSingleton::GetInstance()->SwapDeckUnit(deckId_, from, to);
    // rewrite reads the deck cache, so it has to follow the swap. A drag from 1 to 3 redraws both
    // and tells the page twice; a release on the starting slot redraws it once.
    rewrite(from);
    if (to != from) rewrite(to);
}

void DeckUnitDisposition::rewrite(int32_t slot) {
    engine::ui::Widget* picture = getSlotPicture(slot);
    if (!picture) return;
    const unsigned id = DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(deckId_, slot);
    const player::data::unit::UserUnit* unit = id ? UnitSingleton::GetInstance()->GetUserUnit(id) : nullptr;
    picture->setVisible(unit != nullptr);
    if (unit) {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(picture))
            image->loadTexture(UnitSingleton::GetInstance()->GetUnitImageByTPlayerUnitId(id, "element"));
        if (auto* level = dynamic_cast<engine::ui::TextBMFont*>(findWidgetBase(picture, "bitmap_label_level")))
            level->setText(unit->getLevel() >= unit->getLevelMax() ? "lm" : "l" + std::to_string(unit->getLevel()));
    }
    tell(NOTIFY_SLOT_CHANGED);
}

void DeckUnitDisposition::tell(int32_t id) {
    util::CCNotificationManager* payload = util::CCNotificationManager::create();
    payload->setCCNotificationData(id, nullptr);
    postCCNotification(getPostTarget(), id, payload);
}

void DeckUnitDisposition::onClose(engine::Ref*, engine::ui::E_TouchEventType type) {
    // The listener gets every phase of a touch and only its end closes the overlay. Without a
    // parent the overlay has already been removed, so the close is told just once.
    if (type != TOUCH_ENDED || !getParent()) return;
    // Removal can drop the last reference to the overlay, so this one keeps it alive until the
    // method returns.
    engine::RefPtr<DeckUnitDisposition> alive(this);
    playDecisionSound();
    tell(NOTIFY_CLOSED);
    removeFromParent();
}

} // namespace reversi::scene::frame::contents::unit::modal
