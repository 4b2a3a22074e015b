/*
 * Builds a page of two widgets, a title and a back button, in code and without a layout file. The
 * button and the back key both end in back, which asks the frame for the unit sub-menu by a
 * notification.
 */
#include "reversi/scene/frame/contents/unit/CollectionBook.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit {

CollectionBook* CollectionBook::create() { return engine::makeAutoreleased<CollectionBook>(); }

bool CollectionBook::init() {
    if (!BaseUnit::init()) return false;
    engine::ui::Button* button = engine::ui::Button::create(BACK_IMAGE, BACK_IMAGE, BACK_IMAGE);
    // A missing widget fails init, and create then returns null, so callers have to check for it.
    if (!button) return false;
    button->setName("button_back");
    button->setPosition({BACK_X, ROW_Y});
    button->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &CollectionBook::onBackTouched));
    engine::ui::Text* title = engine::ui::Text::create(TITLE, TITLE_FONT, TITLE_SIZE);
    if (!title) return false;
    title->setName("label_title");
    title->setPosition({TITLE_X, ROW_Y});
    addChild(title);
    addWidget(button);
    setKeypadEnabled(true);
    return true;
}

void CollectionBook::onBackTouched(engine::Ref*, engine::ui::E_TouchEventType type) {
    // The listener hears every touch phase; acting on the end alone gives one step back per tap.
    if (type != TOUCH_ENDED) return;
    playDecisionSound();
    back();
}

void CollectionBook::keyBackClicked() {
    if (isTopOfKeypadStack()) back();
}

void CollectionBook::back() {
    CCNotificationUnit* payload = CCNotificationUnit::create();
    payload->toAction = Action::UNIT_MENU_SWITCH;
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(getParentNotificationId(), payload);
    // The last argument is false, the same value BaseUnit passes when a footer item opens a
    // sub-menu.
    postContentCCNotification(getPostTarget(), notification, false);
    // Back on top of the back-key stack, as the page stays under the sub-menu.
    setKeypadEnabled(true);
}

} // namespace reversi::scene::frame::contents::unit
