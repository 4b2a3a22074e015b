#include "reversi/scene/battle/modal/menu/MenuPage.h"

namespace reversi::scene::battle::modal::menu {

MenuPage::CCNotificationData* MenuPage::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

void MenuPage::onCloseAnimationBegin(common::ModalBase* /*dialog*/) {}

void MenuPage::onCloseAnimationFinish(common::ModalBase* /*dialog*/) {
    engine::RefPtr<MenuPage> alive(this);
    notifyParent(CCNotificationData::create());
    removeFromParentAndCleanup(true);
}

void MenuPage::onExit() {
    removeAllChildrenWithCleanup(true);
    BattleModal::onExit();
}

} // namespace reversi::scene::battle::modal::menu
