/*
 * Shows one unit as a full-screen card over the lottery and closes it on a touch or the back key.
 * generalPrepare supplies the unit and hides the menus it is given; it should come before the card
 * enters the scene, because onEnter sets up the favourite button and the new label from that unit.
 * Both ways of closing meet in closeAt, which leads to closeThisContent, where the parent is
 * notified and the menus return.
 */
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"

#include "reversi/background/BackgroundManagerSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/unit/NewUnitSingleton.h"
#include "reversi/unit/ViewUnitConverterSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::lottery::modal {

using Background = reversi::background::BackgroundManagerSingleton;

NewArrivalUnit* NewArrivalUnit::create() { return engine::makeAutoreleased<NewArrivalUnit>(); }

bool NewArrivalUnit::init() {
    if (!Detail::init()) return false;
    // Until a caller sets another id, closing posts no notification.
    setParentNotificationId(NO_NOTIFICATION);
    return true;
}

void NewArrivalUnit::generalPrepare(const player::data::unit::UserUnit* unit, UpperMenu* upper, LowerMenu* lower) {
    // Without a unit nothing is prepared and the menus stay visible.
    if (!unit) return;
    auto data = std::make_unique<PrepareData>();
    data->unit = reversi::unit::ViewUnitConverterSingleton::GetInstance()->ConvertFromUserUnit(*unit);
    prepare(std::move(data));
    upper_ = upper;
    lower_ = lower;
    if (upper) upper->setVisible(false);
    if (lower) lower->setVisible(false);
}

void NewArrivalUnit::prepare(std::unique_ptr<scene::PrepareData> data) { Detail::prepare(std::move(data)); }

// A unit id of 0 marks a unit that is not in the player's box, such as one merely on display; it
// gets no favourite button and no new label.
bool NewArrivalUnit::isPlayersUnit() const { return getUnit() && getUnit()->getTPlayerUnitId() != 0; }

void NewArrivalUnit::onEnter() {
    Detail::onEnter();
    setTouchEnabled(true);
    setCompositionButtonEnable(false);
    setEvolutionButtonEnable(false);
    // Any touch closes the card, so it shows no back button of its own.
    if (engine::ui::Widget* back = widget("button_back")) back->setVisible(false);
    if (isPlayersUnit())
        setButtonFavoriteTouchEventListner(Listener::weak(this, &NewArrivalUnit::onTouchFavorite));
    else
        setFavoriteButtonEnable(false);
    if (engine::Node* background = Background::createAnimationNode(Background::UNIT_DETAIL_DIRECTORY)) {
        background->setPosition({0, designScreenSize().height / 2});
        addChild(background, Z_BACKGROUND);
    }
    // The order matters: isPlayersUnit also rules out a null unit, so getUnit() is dereferenced
    // only when there is one.
    visibleGetNewLabel(isPlayersUnit() &&
                       reversi::unit::NewUnitSingleton::GetInstance()->HasNewUnit(getUnit()->getTPlayerUnitId()));
    setKeypadEnabled(true);
}

void NewArrivalUnit::onExit() {
    Detail::onExit();
    showMenus();
}

void NewArrivalUnit::onTouchFavorite(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != engine::ui::E_TouchEventType::Ended || !isPlayersUnit()) return;
    const bool favorite = !getUnit()->isFavorite();
    // The cache is written first, then the card's own copy, and only then is the label switched,
    // as it is drawn from getUnit().
    player::data::unit::UnitSingleton::GetInstance()->SetUserUnitFavorite(getUnit()->getTPlayerUnitId(), favorite);
    // The card's input owns the unit it shows; its flag follows the cache.
    if (const auto* data = getPrepareDataAs<DetailPrepareData>(); data && data->unit)
        data->unit->setIsFavorite(favorite);
    switchFavoriteButtonLabel(getUnit());
    setFavoriteChanged(true);
    playDecisionSound();
}

bool NewArrivalUnit::onTouchBegan(engine::Touch& touch) {
    if (!isVisible()) return false;
    Detail::onTouchBegan(touch);
    // The whole screen is the modal's: a touch that no button took still closes it at its end.
    return true;
}

void NewArrivalUnit::onTouchEnded(engine::Touch& touch) {
    Detail::onTouchEnded(touch);
    closeAt(touch.getLocation());
}

void NewArrivalUnit::closeAt(const engine::Vec2& point) {
    // A close already under way or switched-off touches end the attempt here, so a second tap
    // during the fade does not start another close.
    if (closing_ || !isTouchEnabled()) return;
    if (isTouchedWidgetRect("detail", point)) return;
    if (isPlayersUnit() && isTouchedWidgetRect("favorite", point)) return;
    // While the detail text is open, a touch does not close the card.
    if (getTask() == E_TaskId::DetailTextOpen) return;
    closing_ = true;
    setTouchEnabled(false);
    // With no menus to bring back the card closes at once; otherwise the fade runs and
    // closeThisContent is its callback.
    if (!upper_ && !lower_) {
        closeThisContent();
        return;
    }
    fadeOutIn(PageSelector::weak(this, &NewArrivalUnit::closeThisContent), {}, CLOSE_FADE_SECONDS);
}

void NewArrivalUnit::closeThisContent() {
    // The parent's handler may remove this card while the notification is being posted, so a
    // reference keeps it alive for the steps after it.
    engine::RefPtr<NewArrivalUnit> alive(this);
    if (getParentNotificationId() != NO_NOTIFICATION && getParent()) {
        auto* manager = util::CCNotificationManager::create();
        manager->setCCNotificationId(getParentNotificationId());
        postCCNotification(getParent(), getParentNotificationId(), manager);
    }
    showMenus();
    if (!removeOnClose_) {
        closing_ = false;
        return;
    }
    setKeypadEnabled(false);
    cleanupContents(false);
    removeFromParent();
}

// Clearing both pointers makes a second call harmless: closeThisContent restores the menus, and
// onExit, which follows on removal, finds nothing to do. The call in onExit covers a card removed
// without being closed.
void NewArrivalUnit::showMenus() {
    if (UpperMenu* upper = upper_.get()) upper->setVisible(true);
    if (LowerMenu* lower = lower_.get()) lower->setVisible(true);
    upper_ = nullptr;
    lower_ = nullptr;
}

void NewArrivalUnit::keyBackClicked() {
    // Only the topmost key listener reacts, so one press does not also close what lies beneath.
    // The key has no position, so the corner (0, 0) stands in for one and the same checks apply as
    // for a touch.
    if (!isTopOfKeypadStack()) return;
    closeAt({0, 0});
}

} // namespace reversi::scene::frame::contents::lottery::modal
