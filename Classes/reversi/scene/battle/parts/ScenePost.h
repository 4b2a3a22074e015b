#pragma once
// How a side view reports to the battle scene: a notification payload with the id and the view's datum,
// posted under the scene's own key for that id.
#include <cstdint>

#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::parts {

inline void postToScene(AbstractBaseScene* scene, E_CCNotification_Id id, engine::Ref* data) {
    if (!scene) return;
    const auto number = static_cast<int32_t>(id);
    util::CCNotificationManager* payload = util::CCNotificationManager::create();
    payload->setCCNotificationData(number, data);
    scene->postCCNotification(scene, number, payload);
}

} // namespace reversi::scene::battle::parts
