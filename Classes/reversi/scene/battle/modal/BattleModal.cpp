#include "reversi/scene/battle/modal/BattleModal.h"

#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::modal {

void BattleModal::notifyParent(engine::Ref* payload) { notifyTo(getPostTarget(), getParentNotificationId(), payload); }

void BattleModal::notifyTo(engine::Node* target, int32_t id, engine::Ref* payload) {
    if (target == nullptr) return;
    auto* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(id, payload);
    postCCNotification(target, id, notification);
}

std::string BattleModal::productionDirectory(const std::string& name) {
    return "battle/production/" + name + "/Published-iOS/";
}

bool TouchSwallowingModal::onTouchBegan(engine::Touch& /*touch*/) { return true; }
void TouchSwallowingModal::onTouchMoved(engine::Touch& /*touch*/) {}
void TouchSwallowingModal::onTouchEnded(engine::Touch& /*touch*/) {}
void TouchSwallowingModal::onTouchCancelled(engine::Touch& /*touch*/) {}

void TouchSwallowingModal::leaveTouchDispatcher() { setTouchEnabled(false); }

} // namespace reversi::scene::battle::modal
