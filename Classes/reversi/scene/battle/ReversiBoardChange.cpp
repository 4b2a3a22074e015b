// Board and floor changes: the sheet-change advantage, the waits between the board view's productions and the
// floor-clear bonus.
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/compute/floor/FloorChange.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/scene/battle/ReversiViews.h"

namespace reversi::scene::battle {

namespace {

using reversi::battle::mode::Normal;
using BeatType = reversi::battle::player::technic::Manage::E_Beat_Type;

// Lies one above zorder::kEnemyBatch (201) and well below zorder::kStatusBackground (400), so
// moving either z-order means checking this value too.
constexpr int BACKGROUND_BLACKOUT_Z = 202;
constexpr float CHANGE_WAIT = 0.5f;
constexpr const char* CHANGE_WAIT_KEY = "board_change_wait";
constexpr const char* FLOOR_CLEAR_BONUS = "floor_clear_bonus.png";
constexpr const char* FLOOR_CLEAR_ANCHOR = "tp_animation_node_man_1_a";
constexpr const char* CURE_SOUND = "sound/se/cure";

} // namespace

// Scores the sheet before it is changed and shows the result. The all-colour check comes first,
// and the board advantage is asked for only when that check gives nothing, so at most one of the
// two gauge animations is attached. The sheet itself is not changed here: the board view gets
// onBoardAdvantageShown as its callback, and that method starts the change.
void Reversi::runBoardChange() {
    Object* man = manage_->GetPlayerManage()->GetManPlayer();
    reversi::battle::board::Board* board = getNormalMode()->GetBoard();
    double points = 0;
    // Without a gauge neither check runs and points stays 0, so the board view is told there is no
    // advantage.
    if (parts::TechnicBeat* gauge = gaugeOf(man)) {
        reversi::battle::player::technic::Manage* technic = man->GetTechnicManage();
        // The assignments inside the conditions keep the value of the check that ran last. If
        // all-colour gives 0 and the board advantage gives 3, points ends as 3, advantage is true
        // and the board animation receives 1.0f; if both give 0 it receives false and 0.0f.
        if ((points = technic->CheckBeatAllColor(board)) > 0)
            gauge->attachAllColorAnimation(man);
        else if ((points = technic->CheckBeatBoardAdvantage(board)) > 0)
            gauge->attachBoardAdvantageAnimation(man);
    }
    if (views_->background) views_->background->runBlackout(BACKGROUND_BLACKOUT_Z);
    if (!views_->board) return;
    const bool advantage = points > 0;
    views_->board->attachBoardAdvantageAnimation(advantage, advantage ? 1.0f : 0.0f,
                                                 engine::Callback<void()>::weak(this, &Reversi::onBoardAdvantageShown));
}

// Second half of runBoardChange: restarts the technic gauge, clears the beat animations, lifts the
// blackout begun there and only then lets the board view change the sheet. onRespawn goes through
// the same steps in the same order, so a change here probably belongs there as well.
void Reversi::onBoardAdvantageShown() {
    simpleNotifySelf(E_CCNotification_Id::TechnicGaugeRun);
    detachBeatAnimations();
    if (views_->background) views_->background->runBlackoutBack();
    if (views_->board) views_->board->runBoardChangeAnimation();
}

// Holds the next task back for CHANGE_WAIT, half a second, after the intro animation. Both kinds
// of change use the one key. floorChange is captured by value because the lambda runs after this
// call has returned.
void Reversi::onBoardChangeIntroAnimationFinish(bool floorChange) {
    scheduleOnce(
        [this, floorChange](float) { nextTask(floorChange ? E_TaskId::FloorChangeSecond : E_TaskId::BoardChange); },
        CHANGE_WAIT_KEY, CHANGE_WAIT);
}

// Does nothing while the item drop view is still running, so it has to be called again until the
// drop has finished. After that it moves to the finishing task of the sheet or the floor, clears
// what belonged to the old board and asks the board view for the matching finish animation.
void Reversi::pollBoardChange(bool floorChange) {
    if (views_->itemDrop && !views_->itemDrop->hasFinish()) return;
    if (views_->gimmick) views_->gimmick->clear();
    nextTask(floorChange ? E_TaskId::FloorChangeFinishing : E_TaskId::BoardChangeFinishing);
    if (views_->dock) {
        views_->dock->stopSynchroBeatInvocationAnimation();
        views_->dock->stopSynchroBeatReservationAnimation();
    }
    if (synchroBadge_) synchroBadge_->removeFromParent();
    // Reset together with the removal, so the next change finds no badge instead of one already
    // taken off the scene.
    synchroBadge_ = nullptr;
    if (views_->gimmick) {
        // Kept in one local so that begin and end come from the same container. The view was
        // emptied by clear() above and is given the controller's current list here.
        const auto listed = reversi::battle::gimmick::data::ControllerSingleton::GetInstance()->GetList();
        views_->gimmick->checkAvilable({listed.begin(), listed.end()});
    }
    if (!views_->board) return;
    if (floorChange)
        views_->board->requestFloorChangeFinishAnimation();
    else
        views_->board->requestBoardChangeFinishAnimation();
}

// Shows the bonus sprite and posts the recovery that the floor change computed. The two parts are
// independent: if the sprite cannot be created, the recoveries are still posted.
void Reversi::runFloorClearBonusAnimation() {
    if (engine::Sprite* bonus = engine::Sprite::createWithSpriteFrameName(FLOOR_CLEAR_BONUS)) {
        bonus->setPosition(getCenterPositionForKey(FLOOR_CLEAR_ANCHOR));
        addChild(bonus, zorder::kFloorClearBonus);
        if (views_->damage)
            if (engine::Action* shown =
                    views_->damage->createTotalDamageAnimationMan(parts::BaseDamage::E_DamageType::Recovery))
                bonus->runAction(shown);
    }
    // The compute is fetched by its slot and checked by type. A missing or different compute gives
    // null, which leaves result null and ends the method without any recovery.
    auto* floor = dynamic_cast<reversi::battle::compute::floor::FloorChange*>(
        getNormalMode()->GetCompute(Normal::FloorChangeCompute));
    const auto* result = floor ? floor->GetResult() : nullptr;
    if (!result) return;
    for (const auto& [participant, amount] : result->recoveryMap) {
        if (!participant || amount == 0) continue;
        // The group number is passed for a computer participant only; a human is posted with 0. A
        // computer in group 2 that regains 50 is posted as (true, 2, 50), a human as (false, 0,
        // 50).
        postRecovery(participant->IsCom(),
                     participant->IsCom() ? static_cast<int32_t>(participant->GetNumberOfGroup()) : 0,
                     static_cast<int32_t>(amount));
        // Inside the loop, so the sound is requested once per posted recovery: with amounts 30, 0
        // and 20 for three valid participants it is requested twice.
        lib::extension::sound::SoundSingleton::PlaySE(CURE_SOUND);
    }
}

void Reversi::onBoardChangeAnimationBoardFinish() { attachTurnChangeModal(); }

void Reversi::onBoardChangeFailed() { leaveWithLoadError("the next sheet could not be laid"); }

// Points the two sides at each other again, once in each direction, before the enemies of the new
// floor appear.
void Reversi::onFloorChangeAnimationBoardFinish() {
    reversi::battle::player::Manage* players = manage_->GetPlayerManage();
    reversi::battle::Manage::SetDefaultTarget(players->GetManGroup(), players->GetComGroup());
    reversi::battle::Manage::SetDefaultTarget(players->GetComGroup(), players->GetManGroup());
    // The enemies view is handed FloorEnemiesAppeared as an id to post under. With no such view
    // the scene posts it to itself, so the floor change does not stall waiting for it.
    if (views_->enemies)
        views_->enemies->popup(this, enemyBatch_, manage_.get(),
                               static_cast<int32_t>(E_CCNotification_Id::FloorEnemiesAppeared),
                               static_cast<int32_t>(E_CCNotification_Id::EnemyEvent), 0);
    else
        simpleNotifySelf(E_CCNotification_Id::FloorEnemiesAppeared);
}

} // namespace reversi::scene::battle
