/*
 * Carries a modal's report to the battle scene and places its productions on the screen.
 * notifyParent picks the target and the id, then leaves the wrapping and posting to notifyTo. The
 * touch handlers of the swallowing variant claim a touch and then ignore the rest of it.
 */
#include "reversi/scene/battle/modal/BattleModal.h"

#include "platform/native/PreferenceSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::modal {

void BattleModal::notifyParent(engine::Ref* payload) { notifyTo(getPostTarget(), getParentNotificationId(), payload); }

// Without a target the report is dropped silently. The id is given both inside the notification
// and beside it, so a receiver can read it from either place.
void BattleModal::notifyTo(engine::Node* target, int32_t id, engine::Ref* payload) {
    if (target == nullptr) return;
    auto* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(id, payload);
    postCCNotification(target, id, notification);
}

std::string BattleModal::productionDirectory(const std::string& name) {
    return "battle/production/" + name + "/Published-iOS/";
}

engine::Vec2 BattleModal::screenCentre() {
    const auto& window = native::PreferenceSingleton::GetInstance()->window;
    return {window.designWidth / 2, window.designHeight / 2};
}

void BattleModal::addCentred(engine::Node* production, int zOrder) {
    if (!production) return;
    production->setPosition(screenCentre());
    addChild(production, zOrder);
}

bool TouchSwallowingModal::onTouchBegan(engine::Touch& /*touch*/) { return true; }
void TouchSwallowingModal::onTouchMoved(engine::Touch& /*touch*/) {}
void TouchSwallowingModal::onTouchEnded(engine::Touch& /*touch*/) {}
void TouchSwallowingModal::onTouchCancelled(engine::Touch& /*touch*/) {}

void TouchSwallowingModal::leaveTouchDispatcher() { setTouchEnabled(false); }

} // namespace reversi::scene::battle::modal
