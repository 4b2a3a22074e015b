// What the scene does with the reports of its views and modals, and with what it posts to itself.
#include "engine/core/Log.h"
#include "reversi/battle/multi/Manager.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/board/Cell.h"
#include "reversi/battle/gimmick/Gimmick.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/compute/battle/CellFlipFinish.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/battle/sound/Controller.h"
#include "reversi/battle/tutorial/Observer.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/battle/modal/ResultLose.h"
#include "reversi/scene/battle/modal/SkillDialog.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"
#include "reversi/scene/battle/parts/Enemy.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle {

namespace {

using reversi::battle::mode::Normal;
using Id = E_CCNotification_Id;

constexpr float ENEMIES_FIRST_DELAY = 0.8f;

// This and the two helpers below turn a missing or foreign payload into a neutral value, so that
// dispatchNotification can pass on whatever it got without testing it.
int32_t boardEventOf(engine::Ref* object) {
    auto* data = dynamic_cast<parts::Board::CCNotificationData*>(object);
    return data ? static_cast<int32_t>(data->getId()) : static_cast<int32_t>(E_BoardEvent::Nothing);
}

int32_t attackEventOf(engine::Ref* object) {
    auto* data = dynamic_cast<parts::BaseAttack::CCNotificationData*>(object);
    return data ? data->value : 0;
}

// The -1 for "no choice" becomes 4294967295 when dispatchNotification casts it to unsigned, so it
// cannot be mistaken for a small valid choice.
int32_t loseChoiceOf(engine::Ref* object) {
    auto* data = dynamic_cast<modal::ResultLose::CCNotificationData*>(object);
    return data ? data->loseResult : -1;
}

} // namespace

// Posts an event from the scene to itself. The id is given twice: as the name under which
// listenToOwnIds registered, and inside the wrapper, where onCCNotificationEvent reads it. data
// may be left out for events that carry nothing.
void Reversi::simpleNotifySelf(const E_CCNotification_Id& id, Notification* data) {
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(static_cast<int32_t>(id), data);
    postCCNotification(this, static_cast<int32_t>(id), notification);
}

void Reversi::onTechnicBeatCCNotificationEvent(engine::Ref*) {}

// Registers one listener for each id from 0 up to kNotificationCount - 1; an id outside that range
// would have no listener here.
void Reversi::listenToOwnIds() {
    for (int32_t id = 0; id < kNotificationCount; ++id) {
        engine::WeakPtr<Reversi> self(this);
        // The id comes from the registration, not from the payload. A payload that is not a
        // CCNotificationManager is still dispatched, with a null object, so handlers have to cope
        // with null. The weak pointer keeps a listener from holding the scene alive.
        addCCNotification(this, id, NotificationSelector([self, id](engine::Ref* payload) {
                              auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
                              if (Reversi* scene = self.get())
                                  scene->dispatchNotification(static_cast<Id>(id),
                                                              notification ? notification->getCCNotificationObject()
                                                                           : nullptr);
                          }));
    }
}

// The other way in, where a sender supplies the id in its wrapper. Without the wrapper there is no
// id, so the event is dropped, unlike in listenToOwnIds.
void Reversi::onCCNotificationEvent(engine::Ref* payload) {
    auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    if (!notification) return;
    dispatchNotification(static_cast<Id>(notification->getCCNotificationId()), notification->getCCNotificationObject());
}

// Both ways in meet here. The switch has no default, so an id without a case does nothing.
void Reversi::dispatchNotification(E_CCNotification_Id id, engine::Ref* object) {
    switch (id) {
    case Id::TurnChangeClosed: onTurnChangeClosed(); break;
    case Id::WinModal: replaceSceneBattleResult(RESULT_WIN); break;
    case Id::LoseModal: notificationActionLose(static_cast<unsigned>(loseChoiceOf(object))); break;
    case Id::SkillDialogButton: onSkillDialogButton(object); break;
    case Id::SkillDialogCancel: cancelSkillReservation(); break;
    case Id::SkillDialogUse: onSkillReserved(); break;
    case Id::SkillDialogShown: onTutorialSkillDialogShown(object); break;
    case Id::SkillCutInEnd: onSkillCutInFinished(object); break;
    case Id::SkillAnimationEnd: onSkillFinished(); break;
    case Id::SkillInvocation: onSkillInvocation(); break;
    case Id::PassClosed: notificationActionPass(); break;
    case Id::BoardEvent: onBoardEvent(boardEventOf(object)); break;
    case Id::MenuButton: onMenuButton(object); break;
    case Id::AttackEvent: onAttackEvent(attackEventOf(object)); break;
    case Id::EnemyEvent: onEnemyEvent(object); break;
    case Id::MenuItem: onMenuItem(object); break;
    case Id::HelpClosed:
    case Id::TreasureClosed:
    case Id::SoundClosed: onPageClosed(object); break;
    case Id::StartModalEnd: onStartModalEnd(); break;
    case Id::GiveUp: notificationActionGiveup(object); break;
    // A confirmed give-up is acted on here only in multiplayer.
    case Id::GiveUpConfirmed:
        if (manage_->IsMulti()) runMultiGiveup();
        break;
    case Id::FloorMoveEnd:
        refreshHitPoints();
        if (views_->battle) views_->battle->runFloorChangeFinishAnimation(manage_.get());
        break;
    case Id::FloorChangeShown:
        if (views_->board) views_->board->runFloorChangeFinishAnimation();
        // The tutorial's script moves on by floors: this is the one turn change it hears.
        if (tutorialObserver_ && getNormalMode()) tutorialObserver_->OnTurnChange(getNormalMode()->GetTurn());
        break;
    // The flag tells a new floor from the start of the stage, and it travels through the board's
    // animation down to onCellUnitsAppeared.
    case Id::EnemiesAppeared: onUnitsAppeared(false); break;
    case Id::FloorEnemiesAppeared: onUnitsAppeared(true); break;
    case Id::HitPointRefresh: refreshHitPoints(); break;
    case Id::SkillPointRefresh: refreshSkillPoints(); break;
    case Id::TechnicGaugeRun: runTechnicGauges(); break;
    case Id::ItemDropped: onItemDropped(object); break;
    case Id::Damage: onDamage(object); break;
    case Id::Recovery: onRecovery(object); break;
    case Id::BeatEntranceSwitched: onBeatEntranceSwitched(object); break;
    case Id::BeatEntranceOpened: onBeatEntranceOpened(); break;
    // Only a flag is raised; the task stays as it is.
    case Id::BeatEntranceEntered: beatSceneReady_ = true; break;
    case Id::BeatStarting:
        // Name labels and dock notices go before the running task begins; in a solo battle they
        // are left alone.
        if (manage_->IsMulti()) setVisibleForMultiBeat(false);
        nextTask(E_TaskId::BeatRunning);
        break;
    case Id::BeatSceneEvent: onBeatSceneEvent(object); break;
    case Id::TechnicGaugeFinished: onTechnicBeatCCNotificationEvent(object); break;
    // Accepted and deliberately without effect.
    case Id::Unused12:
    case Id::DamageFinished: break;
    }
}

// Either branch ends in the same turn change flag. For a human it may have to wait for the release
// that runMultiTurnChange receives; for a computer, or with no current player, it is set right
// away.
void Reversi::onTurnChangeClosed() {
    const Object* practice = getNormalMode() ? getNormalMode()->GetPracticePlayer() : nullptr;
    // Everybody waits for everybody after a human's turn; a computer's turn ends alike everywhere.
    if (practice && !practice->IsCom())
        finishMultiStep(reversi::battle::multi::E_TurnTask::TurnChange);
    else
        manage_->setTurnChangeFlag(true);
}

void Reversi::onStartModalEnd() {
    // The mode may be null here; the music is then chosen as for a stage that is not on its last
    // floor.
    const Normal* normal = getNormalMode();
    reversi::battle::sound::Controller::PlayBGMFromStageData(getStage().mStageMain, normal && normal->HasLastFloor(),
                                                             0.5f);
    // The enemies view is given the id to post when its popups are done. Without that view the
    // scene posts EnemiesAppeared itself, or the battle would stop at this point.
    if (views_->enemies)
        views_->enemies->popup(this, enemyBatch_, manage_.get(), static_cast<int32_t>(Id::EnemiesAppeared),
                               static_cast<int32_t>(Id::EnemyEvent), ENEMIES_FIRST_DELAY);
    else
        simpleNotifySelf(Id::EnemiesAppeared);
}

// Prepares the board's stones and plays their appearance; onCellUnitsAppeared follows when that
// ends. With no board there is no animation to wait for, so it is called directly.
void Reversi::onUnitsAppeared(bool newFloor) {
    Views& v = *views_;
    if (!v.board) {
        onCellUnitsAppeared(newFloor);
        return;
    }
    // The new floor is tested before the restored battle: a battle that was restored and then
    // reaches another floor must start that floor from the initial stones. The sprites of the
    // floor left behind are cleared as well.
    if (newFloor) {
        v.board->initCellUnit();
        v.board->clearAllCellSprite();
    } else if (restoredBattle()) {
        // A restored battle keeps its stones, so the cells of both sides are shown as they stand
        // instead of being set to the opening position.
        v.board->setCellUnit(console::board::cell::Cell::First);
        v.board->setCellUnit(console::board::cell::Cell::Second);
    } else {
        v.board->initCellUnit();
    }
    // The callback takes no arguments, so the choice between the two small methods below carries
    // newFloor. Both are bound weakly, so the animation does not keep the scene alive.
    v.board->runAppearanceCellUnitAnimation(
        newFloor ? engine::Callback<void()>::weak(this, &Reversi::onFloorCellUnitsAppeared)
                 : engine::Callback<void()>::weak(this, &Reversi::onStageCellUnitsAppeared));
}

void Reversi::onStageCellUnitsAppeared() { onCellUnitsAppeared(false); }

void Reversi::onFloorCellUnitsAppeared() { onCellUnitsAppeared(true); }

// Last step before play: puts the gimmicks on the board, refreshes what the entry changed, and
// then starts either the first strikes or the first turn.
void Reversi::onCellUnitsAppeared(bool newFloor) {
    Normal* normal = getNormalMode();
    std::vector<reversi::battle::gimmick::data::GimmickSource*> shown;
    // A restored battle shows the gimmicks already in the controller's list, except obstacles. A
    // fresh stage or a new floor asks the mode for those due at the commencement popup.
    if (!newFloor && restoredBattle()) {
        for (auto* gimmick : reversi::battle::gimmick::data::ControllerSingleton::GetInstance()->GetList())
            if (gimmick->GetGimmickType() != reversi::battle::gimmick::GimmickObstacle) shown.push_back(gimmick);
    } else {
        shown = normal->GetDistributeGimmickList(Normal::GimmickCommencementPopup);
    }
    if (views_->gimmick)
        for (auto* gimmick : shown) views_->gimmick->put(gimmick);
    if (newFloor) refreshHitPoints();
    if (views_->board && !newFloor) views_->board->reconditionCellEffect();
    // Players who strike first get their own task before any turn is announced. With an empty
    // queue the turn change modal opens directly.
    if (normal->CreateStrikeFirstPlayerQueue().empty())
        attachTurnChangeModal();
    else
        nextTask(E_TaskId::StrikeFirst);
}

// Brings the three places that show hit points up to date in one go; each view may be missing.
void Reversi::refreshHitPoints() {
    Views& v = *views_;
    if (v.battle) v.battle->obtainHitPoint(manage_->GetPlayerManage()->GetManPlayer());
    if (v.enemies) v.enemies->obtainHitPoint();
    if (v.board) v.board->runUserStateOfHitPointAnimation();
}

// The values are updated before the full-gauge animation, and the units' points are recorded last.
void Reversi::refreshSkillPoints() {
    if (!views_->dock) return;
    views_->dock->updateSPValues();
    views_->dock->attachReservationSPFullAnimation();
    views_->dock->recordUnitsSP();
}

void Reversi::runTechnicGauges() {
    for (const auto& gauge : views_->technicBeats) gauge->startGaugeAnimation();
}

// Wraps the hit in a notification, so that it takes the same route through onDamage as any other
// damage event. elementRelation is not filled in here and keeps the value it was created with.
void Reversi::postDamage(bool enemySide, int32_t index, int32_t amount, int32_t element) {
    NotificationDamage* damage = NotificationDamage::create();
    damage->enemySide = enemySide;
    damage->targetIndex = index;
    damage->amount = amount;
    damage->element = element;
    simpleNotifySelf(Id::Damage, damage);
}

void Reversi::postRecovery(bool enemySide, int32_t index, int32_t amount) {
    NotificationRecovery* recovery = NotificationRecovery::create();
    recovery->enemySide = enemySide;
    recovery->targetIndex = index;
    recovery->amount = amount;
    simpleNotifySelf(Id::Recovery, recovery);
}

// A hit on the player's side needs only the amount, so index and element are ignored there. For an
// enemy the index is looked up when the event arrives; if no such view is found, no number is
// shown.
void Reversi::onDamage(engine::Ref* object) {
    auto* damage = dynamic_cast<NotificationDamage*>(object);
    if (!damage || !views_->damage) return;
    if (!damage->enemySide) {
        views_->damage->attachDamageToMan(damage->amount);
        return;
    }
    parts::Enemy* enemy = views_->enemies ? views_->enemies->find(damage->targetIndex) : nullptr;
    if (!enemy) return;
    views_->damage->attachDamageToCom(damage->amount, enemy->getHomePosition(), damage->element,
                                      static_cast<int32_t>(damage->elementRelation));
}

// Follows onDamage: the player's side is shown directly, an enemy only if its view is still found
// under the index.
void Reversi::onRecovery(engine::Ref* object) {
    auto* recovery = dynamic_cast<NotificationRecovery*>(object);
    if (!recovery || !views_->damage) return;
    if (!recovery->enemySide) {
        views_->damage->attachRecoveryToMan(recovery->amount);
        return;
    }
    parts::Enemy* enemy = views_->enemies ? views_->enemies->find(recovery->targetIndex) : nullptr;
    if (enemy) views_->damage->attachRecoveryToCom(recovery->amount, enemy->getHomePosition(), -1);
}

void Reversi::onItemDropped(engine::Ref* object) {
    auto* drop = dynamic_cast<parts::ItemDrop::CCNotificationData*>(object);
    if (!drop || !views_->battle) return;
    // Money is the one kind singled out; a drop of whatever other kind adds to the treasure count.
    if (drop->dropKind == parts::ItemDrop::CCNotificationData::KindMoney)
        views_->battle->addMoneyValue(drop->dropAmount);
    else
        views_->battle->addTreasureValue(drop->dropAmount);
}

// Swipe guidance exists only in the tutorial: it shows when the entrance is released and goes on
// any other report.
void Reversi::onBeatEntranceSwitched(engine::Ref* object) {
    if (!isTutorial() || !views_->swipeNavi) return;
    auto* data = dynamic_cast<modal::CrazyBeatEntrance::CCNotificationData*>(object);
    if (!data) return;
    if (data->kind == modal::CrazyBeatEntrance::E_CrazyBeat_Entrance_Animation::Released)
        views_->swipeNavi->attachSwipeNavi();
    else
        views_->swipeNavi->detachSwipeNavi();
}

void Reversi::onBeatEntranceOpened() {
    if (isTutorial() && views_->swipeNavi) views_->swipeNavi->detachSwipeNavi();
    // Opening the beat mode uses up the current player's technic points, whatever their number.
    if (Object* practice = getNormalMode()->GetPracticePlayer()) practice->GetTechnicManage()->SetTechnicPoint(0);
    nextTask(E_TaskId::BeatLoading);
    if (manage_->IsMulti()) {
        if (views_->dock) views_->dock->deatachTurnLimitCountDown();
        // Tells the other devices to open the beat mode too; runMultiMultiBeatRise does it there,
        // with the same stop of the countdown and the same move to BeatLoading.
        if (reversi::battle::multi::Manager* sender = manage_->GetMultiPlayManager())
            sender->SendWebsocketClientMultiBeatRise();
    }
    if (views_->dock) views_->dock->detachMultiActiveTurnNotification();
}

void Reversi::onBeatSceneEvent(engine::Ref* object) {
    auto* data = dynamic_cast<mode::CrazyBeat::CCNotificationData*>(object);
    if (!data) return;
    // The beat scene reports in two stages. Once the smog covers the screen, the parts lent to it
    // are taken back out of sight; whatever other report comes finishes the scene.
    if (data->kind == mode::CrazyBeat::E_Report::SmogCovered)
        takeBackPartsFromBeatScene();
    else
        finishBeatScene();
}

} // namespace reversi::scene::battle
