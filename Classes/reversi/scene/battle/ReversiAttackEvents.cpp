// The put's way to the attacks as the views report it: the board's events, the attack effects' events and the
// enemies' hits, deaths and drops.
#include "reversi/battle/board/Board.h"
#include "reversi/battle/board/Cell.h"
#include "reversi/battle/compute/battle/CellFlipFinish.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/scene/battle/ReversiViews.h"

namespace reversi::scene::battle {

namespace {

using reversi::battle::mode::Normal;
using Id = E_CCNotification_Id;

// Passed to scheduleOnce as the wait between the end of the blackout and the attack, so the leader
// skill emphasis attached just before gets its moment on screen.
constexpr float ATTACK_DELAY = 0.3f;
constexpr const char* ATTACK_DELAY_KEY = "attack_delay";
// Gives only the height of a drop's start point; the x comes from the enemy itself.
constexpr const char* DROP_ANCHOR = "drop_treasure_node_com";
// The leader-skill emphasis kinds of the dock and the condition icons.
constexpr unsigned EMPHASIS_ATTACK = 1;
constexpr unsigned EMPHASIS_DEFENSE = 5;

} // namespace

// The event arrives as a plain number and is cast back to E_BoardEvent. Several cases start the
// animation whose end comes back here as a later event: UnisonEnd starts the cell reversal, and
// FlipEnd starts the blackout that leads to BlackoutEnd.
void Reversi::onBoardEvent(int32_t event) {
    Normal* normal = getNormalMode();
    Object* practice = normal->GetPracticePlayer();
    Views& v = *views_;
    switch (static_cast<E_BoardEvent>(event)) {
    case E_BoardEvent::PutEnd: {
        const Point cell = practice->GetSelectPoint();
        reversi::battle::board::Cell* square = normal->GetBoard()->GetBattleCell(cell);
        // A point without a cell gives a null unit, which is passed on as it is to the beat check
        // and the gimmick.
        Unit* placed = square ? square->GetUnit() : nullptr;
        // The put is sent before the synchro beat check, so it goes out even when that check takes
        // over and the gimmick before the flip is skipped here.
        if (manage_->IsMulti()) {
            sendOwnPut(practice);
            if (checkSynchroBeat(cell, placed)) break;
        }
        runPutBeforeGimmick(cell, placed);
        break;
    }
    case E_BoardEvent::FlipEnd:
        // Must come before the blackout: flipResult() reads what this compute leaves behind, and
        // without a board view BlackoutEnd is handled within this same call.
        normal->RunNormalCompute(Normal::CellFlipFinish, nullptr, practice, normal->GetTargetPlayer());
        detachBeatAnimations();
        if (v.board) v.board->runBlackout();
        if (v.background) v.background->runBlackoutBack();
        // With no board view there is no blackout to wait for, so the handler calls itself and the
        // attack still starts.
        if (!v.board) onBoardEvent(static_cast<int32_t>(E_BoardEvent::BlackoutEnd));
        break;
    case E_BoardEvent::UnisonEnd:
        // A waiting skill invocation goes first. Neither the FlipAnimation task nor the cell
        // reversal starts in this pass.
        if (v.board && v.board->hasSkillInvocation()) {
            simpleNotifySelf(Id::SkillInvocation);
            break;
        }
        nextTask(E_TaskId::FlipAnimation);
        if (v.board) v.board->runReverseCellAnimation();
        break;
    case E_BoardEvent::BlackoutEnd: startAttackAfterBlackout(); break;
    case E_BoardEvent::FloorChangeIdle:
        if (v.battle) v.battle->runFloorChange(normal);
        break;
    case E_BoardEvent::Nothing: break;
    }
}

// Null when there is no normal mode, no CellFlipFinish compute, or no result in it. Callers take
// null as "no put to follow up": no leader is emphasised, no deck is rotated and the turn goes to
// TurnEnd.
reversi::battle::compute::battle::ResultBattleFinish* Reversi::flipResult() const {
    Normal* normal = getNormalMode();
    auto* finish = normal ? dynamic_cast<reversi::battle::compute::battle::CellFlipFinish*>(
                                normal->GetCompute(Normal::CellFlipFinish))
                          : nullptr;
    return finish ? finish->GetResult() : nullptr;
}

void Reversi::startAttackAfterBlackout() {
    // Read once and captured by value, so the emphasis and the delayed attack agree on whose turn
    // it is even if the turn state changes during the delay.
    const bool man = getNormalMode()->HasCurrentTurnMan();
    const auto* result = flipResult();
    Unit* leader = result ? result->unit : nullptr;
    if (views_->dock) views_->dock->attachLeaderSkillEmphasize(leader, man ? EMPHASIS_ATTACK : EMPHASIS_DEFENSE);
    if (views_->conditionIconMan)
        views_->conditionIconMan->attachSkillEmphasize(leader, man ? EMPHASIS_ATTACK : EMPHASIS_DEFENSE);
    scheduleOnce(
        [this, man](float) {
            // The computer's attack starts at once and leaves the task as it is. A man's attack
            // first enters PlayerAttack, then goes through the dock's charge animation and starts
            // from onJoinAttackCharged().
            if (!man) {
                if (views_->attack) views_->attack->runAttackAnimationCom();
                return;
            }
            nextTask(E_TaskId::PlayerAttack);
            if (!views_->dock) return;
            views_->dock->runJoinAttackChargeAnimation(
                engine::Callback<void()>::weak(this, &Reversi::onJoinAttackCharged));
        },
        ATTACK_DELAY_KEY, ATTACK_DELAY);
}

void Reversi::onJoinAttackCharged() {
    if (views_->attack) views_->attack->runAttackAnimationMan();
}

// The attacker is taken from the last flip result, not from the current turn, so the deck that
// gets rotated belongs to the player who made the put.
void Reversi::onAttackEvent(int32_t event) {
    Views& v = *views_;
    const auto* result = flipResult();
    Object* attacker = result ? result->practicePlayer : nullptr;
    switch (static_cast<E_AttackEvent>(event)) {
    case E_AttackEvent::PlayerAttackStart:
        if (v.combo) v.combo->finish();
        if (v.enemies) v.enemies->detachAttributeAdvantageAndDisadvantage();
        break;
    case E_AttackEvent::PlayerAttackEnd:
        if (v.dock) {
            v.dock->attachReservationSPFullAnimation();
            v.dock->detachJoinAttackPushComboAnimation();
        }
        if (v.combo) v.combo->finish();
        if (v.board) v.board->runBlackoutBack();
        simpleNotifySelf(Id::TechnicGaugeRun);
        // The deck moves on here but the turn does not: after a man's attack the enemy events lead
        // to onAttackEnd(), which picks the next task. ComAttackEnd picks it itself.
        rotateDeck(attacker);
        break;
    case E_AttackEvent::ComAttackStart:
        if (v.combo) v.combo->finish();
        break;
    case E_AttackEvent::ComAttackEnd:
        if (v.board) v.board->runBlackoutBack();
        rotateDeck(attacker);
        // The null test guards the reads of point and unit. When runPutAfterGimmick() returns
        // true, TurnEnd is not set here.
        if (!result || !runPutAfterGimmick(result->point, result->unit)) nextTask(E_TaskId::TurnEnd);
        break;
    }
}

// Does nothing for a null player or one without a deck, so callers can pass the attacker of a
// missing result.
void Reversi::rotateDeck(Object* player) {
    if (player && player->GetDeck())
        player->GetDeck()->PopAndPushStackUnitList(static_cast<int32_t>(player->GetDeckNumber()));
}

void Reversi::onEnemyEvent(engine::Ref* object) {
    using Kind = parts::Enemy::E_NotificationId;
    auto* data = dynamic_cast<parts::Enemy::CCNotificationData*>(object);
    if (!data) return;
    switch (data->notificationKind) {
    case Kind::LastDamaged: {
        auto* finish = dynamic_cast<reversi::battle::compute::battle::CellFlipFinish*>(
            getNormalMode()->GetCompute(Normal::CellFlipFinish));
        // Stays empty when there is no flip compute; the enemies view is still asked with the
        // empty list.
        std::vector<Object*> targets;
        if (finish) {
            const auto listed = finish->GetSimulationTargetPlayerList();
            targets.assign(listed.begin(), listed.end());
        }
        // If the check returns true, death animations are under way and the attack is ended later
        // by AllDead. If it returns false, or there is no enemies view, it ends now.
        if (!views_->enemies || !views_->enemies->checkAttachDeadAnimation(targets)) onAttackEnd();
        break;
    }
    case Kind::Dead:
        if (views_->battle && data->enemyView && data->enemyView->getEnemyObject())
            views_->battle->addMoneyValue(data->enemyView->getEnemyObject()->GetStagePlayerEnemy().getGold());
        break;
    case Kind::AllDead:
        // Outside a skill cut-in the deaths came from a put, so the usual attack end follows.
        // During a cut-in the put's result must not be used, so the judgement decides instead.
        if (taskId_ != E_TaskId::SkillCutIn) {
            onAttackEnd();
            break;
        }
        if (checkJudgement()) {
            // Starts from a fresh config: only timeLimitTurnChange is carried over and
            // turnHandling is set to TurnOnly, while other fields fall back to their defaults.
            Normal::ChangeConfig config;
            config.timeLimitTurnChange = getNormalMode()->GetChangeConfig().timeLimitTurnChange;
            config.turnHandling = Normal::TurnOnly;
            getNormalMode()->SetChangeConfig(config);
        } else {
            // Nothing was decided, so play returns to TurnActive, not TurnEnd.
            nextTask(E_TaskId::TurnActive);
        }
        break;
    case Kind::Defeated: dropItemOf(data->enemyView); break;
    default: break;
    }
}

void Reversi::dropItemOf(parts::Enemy* view) {
    if (!views_->itemDrop || !view) return;
    const auto* enemy = view->getEnemyObject();
    parts::ItemDrop::DropItem* item = parts::ItemDrop::DropItem::create();
    item->dropType = view->getDropEffectType();
    // A view without an enemy object still drops its item, with an amount of 0.
    item->dropAmount = enemy ? enemy->GetStagePlayerEnemy().getObjectNum() : 0;
    // Mixes two sources: enemies with home positions at x 120 and x 300 drop from those columns,
    // but both start at the anchor's height.
    item->startPoint = {view->getHomePosition().x, getCenterPositionForKey(DROP_ANCHOR).y};
    views_->itemDrop->attachDropAnimation(item);
}

// Reached from LastDamaged when no death animation is attached, and from AllDead outside a skill
// cut-in. A technic level-up is tested first: it switches to PowerUpWait and returns, so the
// gimmick after the put is not run in this call.
void Reversi::onAttackEnd() {
    const auto* result = flipResult();
    Object* attacker = result ? result->practicePlayer : nullptr;
    if (attacker && attacker->GetTechnicManage()->HasLevelUp()) {
        nextTask(E_TaskId::PowerUpWait);
        return;
    }
    if (!result || !runPutAfterGimmick(result->point, result->unit)) nextTask(E_TaskId::TurnEnd);
}

} // namespace reversi::scene::battle
