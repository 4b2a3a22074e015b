/*
 * Answers the parent at once, under the id set beforehand, and makes no request.
 */
#include "reversi/scene/system/normal/modal/Login.h"

#include "engine/core/Boxed.h"
#include "reversi/scene/system/SceneOf.h"

namespace reversi::scene::system::normal::modal {

Login* Login::create() { return engine::makeAutoreleased<Login>(); }

engine::Scene* Login::scene() { return sceneOf<Login>(); }

void Login::checkLogin() {
    // Keeps the node alive for the removal below, even if the parent drops it while handling the
    // answer.
    engine::RefPtr<Login> keep(this);
    postToParent(getParentNotificationId(), engine::Bool::create(true));
    removeFromParentAndCleanup(true);
}

} // namespace reversi::scene::system::normal::modal
