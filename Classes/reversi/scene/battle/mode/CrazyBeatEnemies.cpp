// The enemies under the beat mode's attack: each hit lowers the hit points shown, the gauge follows, and an
// enemy dies on screen after the last hit aimed at it; its money and drop reach the status display.
#include "reversi/scene/battle/mode/CrazyBeat.h"

#include "reversi/battle/Manage.h"
#include "reversi/battle/animation/crazybeat/Manage.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"
#include "reversi/scene/battle/parts/ItemDrop.h"
#include "reversi/util/CCNotificationManager.h"

#include <algorithm>

namespace reversi::scene::battle::mode {

namespace {
using EnemyKind = parts::Enemy::E_NotificationId;
constexpr const char* kDropKey = "drop_treasure_node_com";

reversi::battle::player::Group* targetGroup(reversi::battle::Manage* manage) {
    return manage && manage->GetPlayerManage() ? manage->GetPlayerManage()->GetComGroup() : nullptr;
}
} // namespace

reversi::battle::player::Object* CrazyBeat::getTargetPlayer(int index) const {
    reversi::battle::player::Group* targets = targetGroup(manage);
    return targets ? targets->GetPlayer(index) : nullptr;
}

void CrazyBeat::onEnemyNotification(engine::Ref* payload) {
    const auto* wrapper = dynamic_cast<util::CCNotificationManager*>(payload);
    const auto* data = wrapper ? wrapper->getCCNotificationObjectAs<parts::Enemy::CCNotificationData>()
                               : dynamic_cast<parts::Enemy::CCNotificationData*>(payload);
    if (!data || !attackPlan) return;
    switch (data->notificationKind) {
    case EnemyKind::Damaged: onEnemyDamageShown(data->enemyNumber, data->damageValue); break;
    case EnemyKind::HitPointShown: onEnemyGaugeSettled(data->enemyNumber, data->hitPointValue); break;
    case EnemyKind::Dead: onEnemyDeathShown(data->enemyNumber); break;
    case EnemyKind::Defeated: onEnemyDrop(data->enemyNumber); break;
    default: break;
    }
}

void CrazyBeat::onEnemyDamageShown(int index, int amount) {
    reversi::battle::player::Object* target = getTargetPlayer(index);
    if (!target || !attackPlan->HasSavedTargetPlayer(target)) return;
    const int32_t before = attackPlan->GetSavedTargetPlayerHitpoint(target);
    attackPlan->AddDamageSavedTargetPlayer(target, amount);
    ++attackPlan->damageShowCount;
    // Counted here, once per hit: a gauge that is still running drops its report when the next hit restarts it.
    attackPlan->IncrementExecAnimationCnt(target);
    if (dock) dock->detachJoinAttackPushComboAnimation();
    const int32_t now = attackPlan->GetSavedTargetPlayerHitpoint(target);
    parts::Enemy* view = enemies ? enemies->find(index) : nullptr;
    const bool runs = before > 0 && view && !view->isDead() && view->getGaugeBar() && view->getGaugeFadeBar() &&
                      view->getShownHitPoint() != now;
    if (runs) {
        view->obtainHitPoint(now, true);
        return;
    }
    // No gauge to run (already empty, a revived enemy held at its last hit point, or none drawn).
    if (view && before > 0) view->obtainHitPoint(now, false);
    checkEnemyDeath(target, index);
}

void CrazyBeat::onEnemyGaugeSettled(int index, int value) {
    reversi::battle::player::Object* target = getTargetPlayer(index);
    if (!target || !attackPlan->HasSavedTargetPlayer(target) || value != 0) return;
    checkEnemyDeath(target, index);
}

void CrazyBeat::checkEnemyDeath(reversi::battle::player::Object* target, int index) {
    // After the last hit aimed at it, shown empty, and dead in the model (a revived enemy stays).
    const bool last = attackPlan->GetExecedAttackAnimationCntForTargetPlayer(target) ==
                      attackPlan->GetAttackAnimationCntForTargetPlayer(target);
    if (!last || !attackPlan->IsDeadSavedTargetPlayer(target) || !target->IsDied()) return;
    if (std::find(deathsStarted.begin(), deathsStarted.end(), target) != deathsStarted.end()) return;
    deathsStarted.push_back(target);
    playEnemyDeath(target, index);
}

void CrazyBeat::playEnemyDeath(reversi::battle::player::Object* /*target*/, int index) {
    parts::Enemy* view = enemies ? enemies->find(index) : nullptr;
    if (!view || !view->attachDeadAnimation()) {
        // Nothing to show: the removal (and the drop) still count, or the scene would wait for them.
        onEnemyDrop(index);
        onEnemyDeathShown(index);
    }
}

void CrazyBeat::onEnemyDeathShown(int index) {
    auto* enemy = dynamic_cast<reversi::battle::player::EnemyObject*>(getTargetPlayer(index));
    if (enemy && battle) battle->addMoneyValue(enemy->GetStagePlayerEnemy().getGold());
    if (enemies)
        if (parts::Enemy* view = enemies->find(index)) view->detach();
    ++attackPlan->removedCount;
}

void CrazyBeat::onEnemyDrop(int index) {
    auto* enemy = dynamic_cast<reversi::battle::player::EnemyObject*>(getTargetPlayer(index));
    if (!enemy || !itemDrop) return;
    const auto& record = enemy->GetStagePlayerEnemy();
    auto* item = parts::ItemDrop::DropItem::create();
    item->dropType = static_cast<int32_t>(record.getEffectType());
    item->dropAmount = record.getObjectNum();
    parts::Enemy* view = enemies ? enemies->find(index) : nullptr;
    const float y = attackPlan->GetLayoutPositionByKey(kDropKey).y;
    item->startPoint = {view ? view->getPositionX() : 0.0f, y};
    itemDrop->attachDropAnimation(item);
}

void CrazyBeat::onItemDropNotification(engine::Ref* payload) {
    const auto* wrapper = dynamic_cast<util::CCNotificationManager*>(payload);
    const auto* data = wrapper ? wrapper->getCCNotificationObjectAs<parts::ItemDrop::CCNotificationData>()
                               : dynamic_cast<parts::ItemDrop::CCNotificationData*>(payload);
    if (!data || !attackPlan) return;
    if (battle) {
        if (data->dropKind == parts::ItemDrop::CCNotificationData::KindMoney)
            battle->addMoneyValue(data->dropAmount);
        else
            battle->addTreasureValue(data->dropAmount);
    }
    ++attackPlan->droppedCount;
}

} // namespace reversi::scene::battle::mode
