/*
 * Holds what the menu's pages share: shrinking a title that is too long, reporting when the dialog
 * has closed, and clearing the children on exit. A page sets itself as the listener of its dialog,
 * and the end of the closing animation then notifies the parent and removes the page.
 */
#include "reversi/scene/battle/modal/menu/MenuPage.h"

#include "engine/widgets/Text.h"
#include "reversi/scene/common/dialog/DialogLayout.h"
#include "reversi/scene/common/dialog/DialogList.h"

namespace reversi::scene::battle::modal::menu {

MenuPage::CCNotificationData* MenuPage::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

namespace {
constexpr float SMALLEST_TITLE = 20;
constexpr float TITLE_STEP = 2;
} // namespace

void MenuPage::fitTitle(common::dialog::DialogList* list) {
    using common::dialog::DialogLayout;
    auto* title = dynamic_cast<engine::ui::Text*>(list->getWidgetByName(DialogLayout::TITLE));
    engine::ui::Widget* close = list->getWidgetByName(DialogLayout::CLOSE);
    if (!title || !close) return;
    // The title is centred on the window, so it may reach as far right as the close button's left edge.
    const float room = 2 * (close->getPositionX() - close->getContentSize().width / 2 - title->getPositionX());
    // With the title at x 300 and a close button 60 wide at x 560, the room is 2 * (560 - 30 -
    // 300) = 460. The width is measured again after each step. Shrinking stops at size 20 or below
    // even if the title is still too wide; a start at 21 can end at 19.
    while (title->getContentSize().width > room && title->getFontSize() > SMALLEST_TITLE)
        title->setFontSize(title->getFontSize() - TITLE_STEP);
}

void MenuPage::onCloseAnimationBegin(common::ModalBase* /*dialog*/) {}

void MenuPage::onCloseAnimationFinish(common::ModalBase* /*dialog*/) {
    // Holds the page until the method returns, as removal may drop the last other reference.
    engine::RefPtr<MenuPage> alive(this);
    notifyParent(CCNotificationData::create());
    removeFromParentAndCleanup(true);
}

void MenuPage::onExit() {
    removeAllChildrenWithCleanup(true);
    BattleModal::onExit();
}

} // namespace reversi::scene::battle::modal::menu
