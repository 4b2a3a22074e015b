// The deck pages' buttons and touches: back, bulk select, reorder, and taps and long presses on a unit.
#include <glm/geometric.hpp>

#include "engine/widgets/Text.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/unit/Deck.h"
#include "reversi/scene/frame/contents/unit/modal/DeckUnitDisposition.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit {

namespace {
using player::data::deck::DeckSingleton;
// Deck::onExit unschedules this key as a literal; change both together.
constexpr const char* LONG_PRESS = "long_press";

// Packs the payload into a notification for the parent. A `slot` of 0 means that no slot is
// concerned, as slots count from 1.
util::CCNotificationManager* unitNotification(int32_t id, int32_t fromAction, int32_t toAction, int32_t deckId,
                                              int32_t slot) {
    CCNotificationUnit* payload = CCNotificationUnit::create();
    payload->fromAction = fromAction;
    payload->toAction = toAction;
    payload->deckId = deckId;
    payload->deckSlot = slot;
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(id, payload);
    return notification;
}
} // namespace

void Deck::keyBackClicked() {
    // Back is ignored while something else is on top of the key stack or a tutorial guide is up,
    // as leaving then would strand the guide.
    if (isTopOfKeypadStack() && !guiding_) onBack();
}

void Deck::onBack() {
    // openUnitList sets this flag, so back does nothing once a unit has been chosen.
    if (leaving_) return;
    // Leaving by back sends the edits as the footer would, so that the server's decks are the ones shown.
    updateDeck();
    postContentCCNotification(getPostTarget(),
                              unitNotification(getParentNotificationId(), Action::UNIT_MENU, Action::UNIT_MENU_SWITCH,
                                               static_cast<int32_t>(shownDeck_), 0),
                              false);
    // Back on top of the back-key stack, as the page stays under the sub-menu.
    setKeypadEnabled(true);
}

void Deck::onBulkSelect() {
    // While the pages are still moving, shownDeck_ names the deck from before the drag, and the
    // list would open for that one. Bulk selection starts at slot 1.
    if (!scrolling_) openUnitList(1);
}

void Deck::openUnitList(int32_t slot) {
    if (leaving_) return;
    // Set before anything is posted, so that a second tap cannot post again. Clearing the touch
    // also stops a running long-press timer, which would otherwise open the unit's details during
    // the change.
    leaving_ = true;
    clearTouch();
    postContentCCNotification(getPostTarget(),
                              unitNotification(getParentNotificationId(), Action::UNIT_DECK_EDIT,
                                               Action::UNIT_DECK_BULK_SELECT, static_cast<int32_t>(shownDeck_), slot),
                              true);
}

void Deck::onChangeDisposal() {
    if (scrolling_ || leaving_ || !root_) return;
    engine::ui::Widget* page = getDeckPage(shownDeck_);
    engine::ui::Widget* button = findWidget(root_.get(), "button_change_disposal");
    if (!page || !button) return;
    auto data = std::make_unique<modal::DeckUnitDisposition::PrepareData>();
    data->deckId = shownDeck_;
    for (int32_t slot = 1; slot <= SLOTS; ++slot) {
        engine::ui::Widget* box = findWidget(page, "deck_unit_" + std::to_string(slot));
        engine::ui::Widget* picture = box ? findWidget(box, "image_deckslot_" + std::to_string(slot)) : nullptr;
        engine::ui::Widget* clone = picture ? picture->clone() : nullptr;
        // A slot whose picture is missing is left out, so slotPictures can hold fewer than SLOTS
        // entries.
        if (!clone) continue;
        // The copies leave the page and hang under the overlay, so they take over world positions
        // instead of the positions inside their old parents.
        clone->setPosition(picture->getWorldPosition());
        // fillSlot hides the box and not the picture in it, so the visibility of an empty slot has
        // to come from the box.
        clone->setVisible(box->isVisible());
        data->slotPictures.emplace_back(clone);
    }
    engine::ui::Widget* buttonClone = button->clone();
    buttonClone->setPosition(button->getWorldPosition());
    data->button = buttonClone;
    modal::DeckUnitDisposition* overlay = modal::DeckUnitDisposition::create();
    overlay->prepare(std::move(data));
    if (engine::ui::Widget* description = findWidget(root_.get(), "deck_edit_description")) {
        engine::ui::Widget* shown = description->clone();
        shown->setPosition(description->getWorldPosition());
        shown->setVisible(true);
        overlay->addWidget(shown);
    }
    // One below Z_FADE, so that the overlay lies over the page and a fade still covers it.
    addChild(overlay, Z_FADE - 1);
}

int32_t Deck::slotAt(const engine::Vec2& point) const {
    engine::ui::Widget* page = getDeckPage(shownDeck_);
    if (!page) return 0;
    for (int32_t slot = 1; slot <= SLOTS; ++slot) {
        engine::ui::Widget* box = findWidget(page, "deck_unit_" + std::to_string(slot));
        engine::ui::Widget* picture = box ? findWidget(box, "image_deckslot_" + std::to_string(slot)) : nullptr;
        // An empty slot's hidden box still has its size and place and would otherwise catch the
        // tap.
        if (!picture || !box->isVisible()) continue;
        const engine::Size size = picture->getContentSize();
        const engine::Vec2 at = picture->getWorldPosition();
        // The world position is the picture's centre: 200 x 200 at (320, 400) covers x from 220 to
        // 420 and y from 300 to 500.
        if (engine::Rect{{at.x - size.width / 2, at.y - size.height / 2}, size}.contains(point)) return slot;
    }
    return 0;
}

bool Deck::onTouchBegan(engine::Touch& touch) {
    BaseUnit::onTouchBegan(touch);
    if (!isVisible() || !isTouchEnabled() || leaving_) return false;
    // The bounding box is in the coordinates of the scroll view's parent, so the touch is
    // converted into that space first. While touching_ is set, a further touch does not replace
    // the start point or the slot.
    if (!touching_ && scrollView_ &&
        scrollView_->getBoundingBox().contains(scrollView_->getParent()->convertToNodeSpace(touch.getLocation()))) {
        touching_ = true;
        touchStart_ = touch.getLocation();
        touchedSlot_ = slotAt(touchStart_);
        if (touchedSlot_ != 0)
            scheduleOnce(engine::Scheduler::Tick::weak(this, &Deck::onLongPressTick), LONG_PRESS, LONG_PRESS_SECONDS);
    }
    // Touches outside the pages are accepted as well; with touching_ unset they can neither drag
    // nor open a unit.
    return true;
}

void Deck::onTouchMoved(engine::Touch& touch) {
    BaseUnit::onTouchMoved(touch);
    // Distance in a straight line: a move of (9, 12) is exactly 15 and counts as a drag, while (6,
    // 8) is 10 and can still end as a tap or long press.
    if (!touching_ || glm::distance(touch.getLocation(), touchStart_) < TAP_SLOP) return;
    scrolling_ = true;
    // Dropping the slot turns the touch into a drag for good; moving back to the start does not
    // make it a tap again. scrolling_ outlasts the touch until onPageChanged clears it.
    touchedSlot_ = 0;
    unschedule(LONG_PRESS);
    for (const char* name : {"button_arrow_left", "button_arrow_right"})
        if (engine::ui::Widget* arrow = root_ ? findWidget(root_.get(), name) : nullptr) arrow->setVisible(false);
}

void Deck::onTouchEnded(engine::Touch& touch) {
    BaseUnit::onTouchEnded(touch);
    // The slot must be read before clearTouch sets it to 0.
    const int32_t slot = touching_ ? touchedSlot_ : 0;
    clearTouch();
    if (slot != 0 && !leaving_) {
        playDecisionSound();
        openUnitList(slot);
        return;
    }
    // Brings back the arrows that a drag has hidden; when a unit list opens, the page is leaving
    // and they are not needed.
    updateArrows();
}

void Deck::onTouchCancelled(engine::Touch& touch) {
    BaseUnit::onTouchCancelled(touch);
    clearTouch();
    updateArrows();
}

// Ends the touch but leaves scrolling_ alone, as the pages may go on moving after the finger is
// lifted.
void Deck::clearTouch() {
    touching_ = false;
    touchedSlot_ = 0;
    unschedule(LONG_PRESS);
}

void Deck::onLongPressTick(float) {
    // Kept apart from touchedSlot_, which clearTouch resets, because onLongPress runs later, from
    // the fade. Since touching_ is cleared too, lifting the finger afterwards does not count as a
    // tap.
    pressedSlot_ = touchedSlot_;
    clearTouch();
    if (pressedSlot_ != 0) fadeOutIn(PageSelector::weak(this, &Deck::onLongPress), {}, LONG_PRESS_SECONDS);
}

void Deck::onLongPress() {
    const unsigned id = DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(shownDeck_, pressedSlot_);
    pressedSlot_ = 0;
    const auto* unit = id ? player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(id) : nullptr;
    auto* detail = unit ? lottery::modal::NewArrivalUnit::create() : nullptr;
    // No details open when the slot has no unit id or the id belongs to no known unit.
    if (!detail) return;
    detail->generalPrepare(unit, getUpperMenu(), getLowerMenu());
    addChild(detail, Z_FADE - 1);
}

} // namespace reversi::scene::frame::contents::unit
