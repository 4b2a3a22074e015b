// The end of the beat mode: the total and the aura, the model's attack played against the enemies, their
// gauges, deaths and drops, then the win dialog or the smoke back to the battle.
#include "reversi/scene/battle/mode/CrazyBeat.h"

#include "engine/actions/Actions.h"

#include <algorithm>
#include "reversi/battle/Manage.h"
#include "reversi/battle/animation/crazybeat/Manage.h"
#include "reversi/battle/compute/battle/ResultCrazyBeat.h"
#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/modal/ResultWin.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"
#include "reversi/scene/battle/parts/ItemDrop.h"
#include "reversi/scene/battle/parts/crazybeat/Aura.h"
#include "reversi/scene/battle/parts/crazybeat/Background.h"
#include "reversi/scene/battle/parts/crazybeat/Board.h"
#include "reversi/scene/battle/parts/crazybeat/Chain.h"
#include "reversi/scene/battle/parts/crazybeat/Ko.h"
#include "reversi/scene/battle/parts/crazybeat/Smog.h"
#include "reversi/scene/battle/parts/crazybeat/Timer.h"
#include "reversi/scene/battle/parts/crazybeat/com/Damage.h"
#include "reversi/scene/battle/parts/crazybeat/man/Attack.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::mode {

namespace {
using Task = CrazyBeat::E_CrazyBeat_TaskId;
constexpr int kWinNotificationId = 1;
constexpr int kStrongDeadLock = 2;

// The group the attack is aimed at; null if the model or its player manager is missing.
reversi::battle::player::Group* targetGroup(reversi::battle::Manage* manage) {
    return manage && manage->GetPlayerManage() ? manage->GetPlayerManage()->GetComGroup() : nullptr;
}
} // namespace

// Closes the board play: the single chains give way to one total, which is the entrance player's
// count of flip combos, or 0 without such a player. The aura started at the end posts under its
// own id, and onAuraNotification then computes the attack.
void CrazyBeat::execFinishAction() {
    if (timer) timer->finish();
    if (chain) chain->detachAllChain();
    reversi::battle::player::Object* entrance = getEntrancePlayer();
    const auto total =
        entrance ? entrance->GetComboManage()->GetCount(reversi::battle::player::combo::data::E_Combo_Type::Flip) : 0;
    if (chain) chain->attachTotalChain(static_cast<int>(total), Z_TOTAL_CHAIN);
    if (board) board->blackOut();
    if (aura) aura->attachAura(Z_AURA);
}

// Computes the attack in the model and moves on to planning; the showing of it follows later in
// attackSchedule.
void CrazyBeat::onAuraNotification(engine::Ref* /*payload*/) {
    reversi::battle::mode::CrazyBeat* mode = getMode();
    reversi::battle::player::Group* targets = targetGroup(manage);
    if (!mode || !attackPlan) return;
    // Must come before the compute, so that the plan keeps the targets as they stood before the
    // attack. onEnemyDamageShown then lowers these saved hit points hit by hit.
    if (targets) attackPlan->SaveTargetPlayer(targets->GetQueueList());
    mode->RunNormalCompute(reversi::battle::mode::CrazyBeat::Beat, nullptr);
    // A result of another type gives null here; the dock animation is then skipped, but the task
    // still advances.
    const auto* result = dynamic_cast<const reversi::battle::compute::battle::ResultCrazyBeat*>(
        mode->GetCompute(reversi::battle::mode::CrazyBeat::Beat)->GetResultData());
    if (dock && result) {
        dock->initJoinAttackAnimation();
        std::map<reversi::battle::player::Unit*, unsigned> counts;
        // The map sorts by pointer, which says nothing about play, so this list keeps the order of
        // first appearance. Combos of units A, B, A give the order A, B with counts 2 and 1.
        std::vector<reversi::battle::player::Unit*> order;
        for (const auto& unitBattle : result->comboBattles)
            for (const auto& combo : unitBattle.comboList) {
                if (!counts.count(combo.unit)) order.push_back(combo.unit);
                ++counts[combo.unit];
            }
        for (reversi::battle::player::Unit* unit : order) dock->runJoinAttackPushComboAnimation(unit, counts[unit]);
    }
    nextTask(Task::AttackPlanning);
    // attackSchedule runs 0.4 seconds later, and not at all if the scene has died by then.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(ATTACK_SCHEDULE_DELAY),
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &CrazyBeat::attackSchedule))));
}

// Turns the result computed in onAuraNotification into attack data, using the places of dock items
// and enemies on screen, and starts the animation. A missing dock or enemy view only leaves its
// positions empty.
void CrazyBeat::attackSchedule() {
    reversi::battle::mode::CrazyBeat* mode = getMode();
    reversi::battle::player::Group* targets = targetGroup(manage);
    if (!mode || !attackPlan) return;
    const auto* result = dynamic_cast<const reversi::battle::compute::battle::ResultCrazyBeat*>(
        mode->GetCompute(reversi::battle::mode::CrazyBeat::Beat)->GetResultData());
    std::map<uint32_t, engine::Vec2> enemyPositions;
    if (enemies)
        for (const auto& [number, position] : enemies->getEnemiesPositionList())
            enemyPositions[static_cast<uint32_t>(number)] = position;
    if (result)
        attackPlan->CreateAttackData(
            targets ? targets->GetAliveQueueList() : std::vector<reversi::battle::player::Object*>{}, *result,
            dock ? dock->getDockItemPositionList() : std::vector<engine::Vec2>{}, enemyPositions);
    reversi::battle::player::Object* entrance = getEntrancePlayer();
    // The first unit of the entrance player's current deck, or null when there is no deck or it is
    // empty.
    reversi::battle::player::Unit* first = nullptr;
    if (entrance && entrance->GetDeck()) {
        const auto units = entrance->GetDeck()->GetDeckSlotList(static_cast<int32_t>(entrance->GetDeckNumber()));
        if (!units.empty()) first = units.front();
    }
    // Has to be assigned before runAttackAnimation, because onPlayerAttackNotification drops every
    // post that arrives while playerAttack is null.
    playerAttack = parts::crazybeat::man::Attack::create(this, this, static_cast<int>(E_Notification_Id::PlayerAttack),
                                                         Z_ATTACK, first);
    nextTask(Task::Attack);
    playerAttack->runAttackAnimation(*attackPlan);
}

// Handles an attack in two steps: AttackDue sends its effect on the way, and EffectArrived shows
// the impact with the damage on each target. Other kinds are ignored.
void CrazyBeat::onPlayerAttackNotification(engine::Ref* payload) {
    using Kind = parts::crazybeat::man::Attack::E_NotificationId;
    const auto* data = dynamic_cast<parts::crazybeat::man::Attack::CCNotificationData*>(payload);
    if (!data || !playerAttack || !attackPlan || !data->data) return;
    if (data->kind == Kind::AttackDue) {
        playerAttack->attachAttackEffect(data->data.get(), Z_ATTACK);
        return;
    }
    if (data->kind != Kind::EffectArrived) return;
    playerAttack->attachAttackAnimation(data->data.get(), *attackPlan, Z_ATTACK);
    const auto& attack = data->data->data;
    const int element = attack.unit ? attack.unit->GetElement() : 0;
    // The lists run in parallel: hitDamages needs an entry for each target, while a missing
    // destination point places the number at the origin.
    for (std::size_t t = 0; t < attack.hitTargets.size(); ++t) {
        reversi::battle::player::Object* target = attack.hitTargets[t];
        const int32_t amount = attack.hitDamages[t];
        // A target without an entry counts as 1. An entry of 2 is passed on to the damage number
        // and also makes the background flash.
        const int32_t deadLock = attack.deadLocks.count(target) ? attack.deadLocks.at(target) : 1;
        // The saved hit points are not touched here. They go down in onEnemyDamageShown, once the
        // enemy view reports the hit.
        if (enemies)
            if (parts::Enemy* view = enemies->find(static_cast<int32_t>(target->GetNumberOfGroup())))
                view->damaged(amount);
        const engine::Vec2 point = t < attack.destinationPoints.size() ? attack.destinationPoints[t] : engine::Vec2{};
        if (damage)
            damage->attachDamage(amount, point, parts::BaseDamage::E_DamageType::Damage, Z_DAMAGE, element, deadLock);
        if (deadLock == kStrongDeadLock && background) background->runFlashAnimation();
    }
}

// Waits for the last attack animation, then shows the KO if no saved target is left alive. Moving
// to BattleIdle in the same call keeps the KO from being attached again on the next frame.
void CrazyBeat::updateTaskFuncAttack() {
    if (!attackPlan || !attackPlan->IsLastAttackAnimation()) return;
    if (!attackPlan->IsAliveSavedTargetPlayer() && ko) {
        ko->attachKoBackground(Z_KO_BACKGROUND);
        ko->attachKo(Z_KO, true);
    }
    nextTask(Task::BattleIdle);
}

// Enemy deaths and drops may still be playing after the last attack. Their handlers raise counts
// on the plan, so a removal or drop left uncounted would hold the scene in this task.
void CrazyBeat::updateTaskFuncBattleIdle() {
    if (attackPlan && attackPlan->IsSettled()) nextTask(Task::Judge);
}

// The win dialog needs both the last floor and a wiped-out enemy group. Enemies beaten on an
// earlier floor, or survivors on the last one, lead through the smoke back to the battle.
void CrazyBeat::judgeBattle() {
    reversi::battle::player::Group* targets = targetGroup(manage);
    const auto* normal = manage ? dynamic_cast<const reversi::battle::mode::Normal*>(
                                      manage->GetMode(reversi::battle::Manage::E_Game_Mode::Normal))
                                : nullptr;
    if (normal && normal->HasLastFloor() && targets && targets->HasAnnihilation()) {
        openWinDialog();
        return;
    }
    if (!smog) return;
    // With no smoke animation to play, the Covered step is called by hand, so the hand-over to the
    // battle still takes place.
    if (engine::Node* cover = smog->setAnimation()) {
        if (smog->getTarget())
            smog->getTarget()->addChild(cover, Z_SMOG);
        else
            addChild(cover, Z_SMOG);
    } else {
        onSmogNotification(
            parts::crazybeat::Smog::CCNotificationData::create(parts::crazybeat::Smog::E_Notification::Covered));
    }
}

void CrazyBeat::openWinDialog() {
    auto* dialog = modal::ResultWin::create();
    if (!dialog) return;
    dialog->setParentNotificationId(kWinNotificationId);
    // The battle scene fixes the win through the dialog; the beat scene stands on it.
    dialog->setReversi(reversi ? reversi : dynamic_cast<Reversi*>(getParent()));
    // The model is used without a test: judgeBattle gets here only after finding the normal mode
    // through it. If no dialog could be made, the method has already returned and the mode stays
    // unchanged.
    manage->ModeChange(reversi::battle::Manage::E_Game_Mode::Normal);
    engine::Node* parent = getParent() ? getParent() : this;
    parent->addChild(dialog, Z_WIN_DIALOG);
}

// Comes twice in a normal run. Covered reports to the battle scene, removes the timer behind the
// smoke and schedules the fade; Gone, after the fade, sends the final report.
void CrazyBeat::onSmogNotification(engine::Ref* payload) {
    const auto* data = dynamic_cast<parts::crazybeat::Smog::CCNotificationData*>(payload);
    if (!data) return;
    if (data->kind == parts::crazybeat::Smog::E_Notification::Gone) {
        notifyFinishing();
        return;
    }
    notifyFinishingIdle();
    if (timer) timer->dettachTimer();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(SMOG_FADE_DELAY),
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &CrazyBeat::smogFadeAwaySchedule))));
}

void CrazyBeat::smogFadeAwaySchedule() {
    // destroy may have dropped the smog during the delay.
    if (smog) smog->setFadeAwayAnimation(Z_SMOG);
}

// The battle scene reads the payload's own id as the notification id.
void CrazyBeat::notifyFinishingIdle() {
    postToParent(getParentNotificationId(), CCNotificationData::create(E_Report::SmogCovered));
}

void CrazyBeat::notifyFinishing() {
    postToParent(getParentNotificationId(), CCNotificationData::create(E_Report::SmogGone));
}

} // namespace reversi::scene::battle::mode
