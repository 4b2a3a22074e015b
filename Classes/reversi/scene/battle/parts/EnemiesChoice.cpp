// The enemy row's touches and defeats: choosing the attack target and the queue of defeat animations.
#include "reversi/battle/Manage.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"
#include "reversi/util/CCNotificationManager.h"

#include "engine/actions/Actions.h"

namespace reversi::scene::battle::parts {

namespace {

// Every player of the chooser's group takes the target in a multiplayer battle, only the chooser otherwise.
void setTarget(reversi::battle::Manage* manage, Enemies::Object* player, int32_t number) {
    // A computer player, or a player without a group, sets just its own target even in a
    // multiplayer battle.
    if (!manage->IsMulti() || player->IsCom() || !player->GetGroup())
        player->SetTargetNumberOfGroup(number);
    else
        player->GetGroup()->setTargetNumberOfGroupAll(number);
}

} // namespace

// Turns a touch into a target choice. Say the target is 2: touching 3 moves target and ring to 3;
// touching 2 with its ring on takes the ring off and returns to the default target; touching 2
// without a ring puts the ring on. Without a running normal mode or a practicing player the answer
// is -1 and nothing changes.
int32_t Enemies::containsEnemyPoint(const engine::Vec2& point, reversi::battle::Manage* manage) {
    auto* mode = manage ? manage->GetRunningNormalMode() : nullptr;
    Object* player = mode ? mode->GetPracticePlayer() : nullptr;
    if (!player) return -1;
    int32_t touched = -1;
    Enemy* view = nullptr;
    for (const auto& [number, candidate] : enemyViews) {
        if (candidate->containsEnemyPoint(point)) {
            touched = number;
            view = candidate.get();
            // Where pictures overlap, the enemy with the lowest number wins.
            break;
        }
    }
    if (!view || touched == -1) return -1;
    // Set after the hit test, so a touch on empty space leaves the flag alone.
    if (manage->IsMulti()) manage->SetCancelGoodJob(true);
    if (touched == player->GetTargetNumberOfGroup()) {
        if (view->hasLockOn()) {
            view->removeLockOn();
            auto* players = manage->GetPlayerManage();
            reversi::battle::Manage::SetDefaultTarget(player->GetGroup(), players ? players->GetComGroup() : nullptr);
        } else {
            setTarget(manage, player, touched);
            view->lockOn();
        }
        // Read again from the player, because `SetDefaultTarget` may have picked another number
        // than the one touched.
        return player->GetTargetNumberOfGroup();
    }
    // Rings come off the whole row before the new one goes on, so no earlier target stays marked.
    removeLockOn();
    setTarget(manage, player, touched);
    view->lockOn();
    return touched;
}

// Starts a fresh queue from the dead objects in the list; null and living entries are skipped. A
// false result means that no defeat began, so no end notice will follow and the caller must not
// wait for one.
bool Enemies::checkAttachDeadAnimation(const std::vector<Object*>& list) {
    defeatQueue.clear();
    for (Object* object : list) {
        if (!object || !object->IsDied()) continue;
        Enemy* view = find(static_cast<int32_t>(object->GetNumberOfGroup()));
        // Only this row's views whose defeat really starts wait in the queue: one already defeated (or an
        // entry of the player's own side) would never call back.
        if (!view || static_cast<Object*>(view->getEnemyObject()) != object) continue;
        // Held before the defeat starts, so the view outlives the call whatever it releases.
        engine::RefPtr<Enemy> keep(view);
        if (view->attachEnemyDead(Enemy::Completion(this, &Enemies::onEnemyDeadFinished), view))
            defeatQueue.push_back(keep);
    }
    return !defeatQueue.empty();
}

// Does not look at which view called back: each end takes the front of the queue, so views leave
// in the order their defeats were started. With two defeats the scene gets two `Dead` notices and
// then, a third of a second after the second, one `AllDead`.
void Enemies::onEnemyDeadFinished(engine::Node* node, void* data) {
    (void)node;
    (void)data;
    if (defeatQueue.empty()) return;
    // Takes its own reference, since `pop_front` drops the one in the queue.
    const engine::RefPtr<Enemy> view = defeatQueue.front();
    defeatQueue.pop_front();
    // `detach` removes the nodes but leaves the battle object in place, so the notice below can
    // still read the enemy's number.
    view->detach();
    notifyEnemyDead(view.get());
    if (defeatQueue.empty())
        schedule(ALL_DEAD_DELAY_SECONDS, engine::Callback<void()>(this, &Enemies::enemyDeadFinishedNotifySchedule));
}

void Enemies::notifyEnemyDead(Enemy* view) {
    if (!parentScene) return;
    auto* notice = Enemy::CCNotificationData::create();
    notice->notificationKind = Enemy::E_NotificationId::Dead;
    notice->enemyView = view;
    notice->enemyNumber = view->getEnemyObject() ? static_cast<int32_t>(view->getEnemyObject()->GetNumberOfGroup()) : 0;
    auto* payload = util::CCNotificationManager::create();
    // Goes out under the view's own id, which `swapAllEnemyParentScene` can change; the `AllDead`
    // notice has a fixed id.
    payload->setCCNotificationData(view->getNotificationId(), notice);
    parentScene->postCCNotification(parentScene, view->getNotificationId(), payload);
}

// Runs from the timer set after the last defeat. The notice is about the whole row, so no view or
// number is filled in.
void Enemies::enemyDeadFinishedNotifySchedule() {
    if (!parentScene) return;
    auto* notice = Enemy::CCNotificationData::create();
    notice->notificationKind = Enemy::E_NotificationId::AllDead;
    auto* payload = util::CCNotificationManager::create();
    payload->setCCNotificationData(ENEMY_NOTIFICATION_ID, notice);
    parentScene->postCCNotification(parentScene, ENEMY_NOTIFICATION_ID, payload);
}

void Enemies::swapAllEnemyParentScene(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, int depth,
                                      int32_t notificationId) {
    // The row itself keeps reporting to the battle scene.
    for (const auto& [number, view] : enemyViews) {
        // The sign has to go before the move: `swapParentScene` takes it off the old scene and
        // does not add it to the new one.
        view->detachAttributeAdvantageAndDisadvantage();
        // Set ahead of the check below, so a defeated view also reports under the new id.
        view->setNotificationId(notificationId);
        // A defeated view's parts are gone for good.
        if (view->isDead()) continue;
        view->swapParentScene(scene, batch, depth);
    }
}

} // namespace reversi::scene::battle::parts
