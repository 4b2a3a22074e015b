/*
 * Runs the unit list as a deck editor on top of its opener. onEnter makes sure there is input
 * before the list starts, then puts an animated background behind it. The closing callback settles
 * the deck, notifies the parent and removes the node, in that order.
 */
#include "reversi/scene/frame/contents/quest/modal/UnitListModal.h"

#include "reversi/background/BackgroundManagerSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest::modal {

UnitListModal* UnitListModal::create() { return engine::makeAutoreleased<UnitListModal>(); }

void UnitListModal::onEnter() {
    // Input prepared by the opener is kept; otherwise the last selected deck is edited.
    if (!getPrepareData()) {
        auto data = std::make_unique<ListPrepareData>();
        data->action = Action::UNIT_DECK_BULK_SELECT;
        data->fromAction = Action::NONE;
        data->deckId = static_cast<int32_t>(player::data::deck::DeckSingleton::GetLastSelectedDeckId());
        prepare(std::move(data));
    }
    List::onEnter();
    if (engine::Node* background =
            reversi::background::BackgroundManagerSingleton::createAnimationNode(BACKGROUND_DIRECTORY)) {
        background->setPosition({0, designScreenSize().height / 2});
        addChild(background, Z_BACKGROUND);
    }
}

void UnitListModal::callbackFadeOutToDeckEdit() {
    engine::RefPtr<UnitListModal> alive(this);
    restoreUserDeck();
    updateDeck();
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationId(getParentNotificationId());
    // The parent is read before removeFromParent, after which there would be none to notify.
    // Without a parent nothing is posted.
    if (engine::Node* opener = getParent()) postCCNotification(opener, getParentNotificationId(), manager);
    removeFromParent();
}

} // namespace reversi::scene::frame::contents::quest::modal
