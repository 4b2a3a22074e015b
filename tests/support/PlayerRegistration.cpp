/*
 * Signs a player in with two preparation layers run one after the other on the driver's scene. The
 * second starts once the first has left a non-empty uiid in the user defaults, and success means
 * that a player session exists. Each wait has its own `maxWait`, so the call can take about twice
 * that long.
 */
#include "support/PlayerRegistration.h"

#include "engine/files/UserDefault.h"
#include "engine/scene/Scene.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/UserDefault.h"
#include "reversi/scene/system/layer/NetworkPrepare.h"
#include "support/GameDriver.h"

namespace testing_support {

::testing::AssertionResult registerPlayer(GameDriver& driver, std::chrono::milliseconds maxWait) {
    using reversi::scene::system::layer::NetworkPrepare;
    auto* first = NetworkPrepare::create();
    driver.scene()->addChild(first);
    first->Initialize();
    if (!driver.settle(
            [] { return !engine::UserDefault::getInstance().getStringForKey(reversi::UserDefault::KEY_UIID).empty(); },
            maxWait))
        return driver.failure("the registration left no uiid");
    auto* second = NetworkPrepare::create();
    driver.scene()->addChild(second);
    second->GameStart();
    if (!driver.settle([] { return lib::orm::GameDataManager::GetInstance()->GetTPlayerSession() != nullptr; },
                       maxWait))
        return driver.failure("the game start left no session");
    driver.step(2);
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
