// The end of a turn: turn-end skills, the judgement, the turn change, strike first and the pass.
#include "reversi/battle/Judgement.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/compute/turn/TurnEnd.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/battle/modal/Pass.h"
#include "reversi/scene/battle/modal/Start.h"
#include "reversi/scene/battle/modal/TurnChange.h"
#include "reversi/scene/battle/parts/Cell.h"
#include "reversi/unit/MasterLeaderSkill.h"

namespace reversi::scene::battle {

namespace {

using reversi::battle::mode::Normal;

constexpr float PASS_ADVANTAGE_DELAY = 2.0f;
constexpr const char* PASS_ADVANTAGE_KEY = "pass_advantage";

// Yields null for a missing player or a player without a deck, so callers can chain it without
// testing those first.
Reversi::Unit* leadingUnitOf(const Reversi::Object* player) {
    return player && player->GetDeck() ? player->GetDeck()->TopStackUnitList() : nullptr;
}

} // namespace

// Runs the whole end of a turn in a fixed order: turn-end skills, judgement, turn change, expiry
// of gimmicks, second judgement, next turn. When a judgement returns true it has already switched
// to another task, so the function must leave at once.
void Reversi::taskChangeActionTurnEnd() {
    Normal* normal = getNormalMode();
    if (!normal) return;
    if (views_->combo) views_->combo->finish();
    manage_->CheckPlayerDiedAndReplace();
    // This step and hiding the guide below ask the board for its current state, so both come
    // before TurnChange, while the side ending its turn is still the current one.
    disappearEndingCellEffects();
    taskChangeActionTurnEndSkill();
    if (views_->board) views_->board->visiblePutCellGuide(normal->GetBoard()->GetCurrentState(), false);
    if (checkJudgement()) return;
    Normal::ChangeConfig config;
    config.timeLimitTurnChange = manage_->IsMultiPlayTimeLimitTurnChange();
    normal->TurnChange(config);
    simpleNotifySelf(E_CCNotification_Id::HitPointRefresh);
    auto* gimmicks = reversi::battle::gimmick::data::ControllerSingleton::GetInstance();
    // The pictures are looked up by their gimmick sources, so they have to go before
    // DestroyTurnProgressGimmick does away with those sources.
    if (views_->gimmick)
        for (reversi::battle::gimmick::data::GimmickSource* ending : gimmicks->GetDestroyTurnProgressGimmickList())
            if (views_->gimmick->getGimmick(ending)) views_->gimmick->disappear(ending);
    gimmicks->DestroyTurnProgressGimmick();
    // Judged a second time because the turn change and the expired gimmicks may have altered the
    // outcome since the first check.
    if (checkJudgement()) return;
    // With nobody left in the strike first queue the normal turn change window follows. Otherwise
    // StrikeFirst takes the next player from the queue.
    if (normal->HasEmptyStrikeFirstPlayerQueue()) {
        if (views_->enemies) views_->enemies->assignSequenceNumberOfGroup();
        attachTurnChangeModal();
    } else {
        nextTask(E_TaskId::StrikeFirst);
    }
}

// The squares whose turn-limited skill effect runs out with this side's turn lose its picture.
void Reversi::disappearEndingCellEffects() {
    if (!views_->board) return;
    const reversi::battle::board::Board* board = getNormalMode()->GetBoard();
    for (const auto* cell : board->GetDestroyTurnProgressEffectCellList(board->GetCurrentState()))
        if (parts::Cell* view = views_->board->getCellNode(board->GetIndexFromPoint(*cell)))
            view->disappearPutSkillEffect();
}

// Runs the turn-end compute and posts its damage and recovery. Each computer player gets its own
// number, while human players are added up because they share index 0: two members hit for 30 and
// 20 show one damage of 50. Damage and recovery are not offset against each other, and amounts of
// zero are skipped.
void Reversi::taskChangeActionTurnEndSkill() {
    Normal* normal = getNormalMode();
    normal->RunNormalCompute(Normal::TurnEnd, nullptr, normal->GetPracticePlayer(), normal->GetTargetPlayer());
    auto* compute = dynamic_cast<reversi::battle::compute::turn::TurnEnd*>(normal->GetCompute(Normal::TurnEnd));
    const auto* result = compute ? compute->GetResult() : nullptr;
    if (!result) return;
    int64_t manDamage = 0;
    int64_t manRecovery = 0;
    for (const auto& [owner, amount] : result->GetDamageForOwnerMap()) {
        const auto* target = dynamic_cast<const Object*>(owner);
        if (!target || amount == 0) continue;
        if (target->IsCom())
            postDamage(true, static_cast<int32_t>(target->GetNumberOfGroup()), static_cast<int32_t>(amount), -1);
        else
            manDamage += amount;
    }
    for (const auto& [owner, amount] : result->GetRecoveryForOwnerMap()) {
        const auto* target = dynamic_cast<const Object*>(owner);
        if (!target || amount == 0) continue;
        if (target->IsCom())
            postRecovery(true, static_cast<int32_t>(target->GetNumberOfGroup()), static_cast<int32_t>(amount));
        else
            manRecovery += amount;
    }
    if (manDamage != 0) postDamage(false, 0, static_cast<int32_t>(manDamage), -1);
    if (manRecovery != 0) postRecovery(false, 0, static_cast<int32_t>(manRecovery));
}

// True means that the battle has been sent on to a board change, a floor change or the result, and
// the caller must not start a task of its own. False leaves the task untouched.
bool Reversi::checkJudgement() {
    Normal* normal = getNormalMode();
    if (!normal) return false;
    reversi::battle::player::Manage* players = manage_->GetPlayerManage();
    Object* man = players->GetManPlayer();
    Object* com = players->GetComPlayer();
    switch (reversi::battle::Judgement::GetJudgement(normal->GetBoard(), man, com)) {
    case reversi::battle::Judgement::SheetSpent: {
        // The incentive is worked out from the spent board, so it has to come before
        // runBoardChange.
        reversi::battle::Judgement::SheetChangeIncentive(*normal->GetBoard(), {man, com});
        runBoardChange();
        return true;
    }
    case reversi::battle::Judgement::FloorDecided:
        if (normal->HasNeedFloorChange()) {
            nextTask(E_TaskId::FloorChange);
            if (views_->board) views_->board->runFloorChangeAnimation();
        } else {
            attachResultModal();
        }
        return true;
    default: return false;
    }
}

// Points the dock at the human player whose turn it now is. On a computer's turn the dock keeps
// showing the previous player.
void Reversi::turnChange() {
    Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    if (!practice || practice->IsCom() || !views_->dock) return;
    views_->dock->setPlayer(practice);
    if (Unit* leading = leadingUnitOf(practice)) views_->dock->updatePickingItem(leading);
}

// Second half of the turn change, called by pollTask once the change has been confirmed. Dock, new
// gimmicks and multiplayer setting are brought up to date before TurnActive, whose entry action
// runs at once and should find them ready.
void Reversi::actionTurnChange() {
    turnChange();
    if (views_->gimmick)
        for (reversi::battle::gimmick::data::GimmickSource* popped :
             getNormalMode()->GetDistributeGimmickList(Normal::GimmickTurnPopup))
            views_->gimmick->put(popped);
    Object* practice = getNormalMode()->GetPracticePlayer();
    if (practice && !practice->IsCom()) setMultiPlayTurnSetting(practice);
    nextTask(E_TaskId::TurnActive);
}

// Each entry takes one player from the queue and shows the name of the leader skill. If the queue
// gave nobody or there is no view for the title, play goes straight to TurnActive; otherwise
// onStrikeFirstShown does this after the animation.
void Reversi::taskChangeActionStrikeFirst() {
    Normal* normal = getNormalMode();
    Object* first = normal->PopQueueStrikeFristPlayer();
    turnChange();
    // The first turn of a multiplayer battle says who may operate, as every later turn change does.
    if (Object* practice = normal->GetPracticePlayer(); practice && !practice->IsCom())
        setMultiPlayTurnSetting(practice);
    if (!first) {
        nextTask(E_TaskId::TurnActive);
        return;
    }
    // The battle condition changes before the title is shown, so it holds even when the animation
    // is skipped.
    normal->ChangeBattleCondition(first);
    const Unit* leading = leadingUnitOf(first);
    const std::string title = leading && leading->GetLeaderSkill() ? leading->GetLeaderSkill()->getName() : "";
    if (!views_->skillEnemy) {
        nextTask(E_TaskId::TurnActive);
        return;
    }
    views_->skillEnemy->runSkillTitleAnimation(title,
                                               engine::Callback<void()>::weak(this, &Reversi::onStrikeFirstShown));
}

void Reversi::onStrikeFirstShown() { nextTask(E_TaskId::TurnActive); }

// Carries out a pass and, if the opponent gains beat from it, shows that before the turn change
// window. Both players and the beat are read before Pass() is called, so they describe the sides
// and the board as they stood when the pass was made.
void Reversi::notificationActionPass() {
    Normal* normal = getNormalMode();
    Object* practice = normal->GetPracticePlayer();
    Object* target = normal->GetTargetPlayer();
    double beat = 0;
    // beat stays 0 when the turn changed through the multiplayer time limit or there is no
    // opponent. Then no gauge is animated and the turn change window opens without the delay.
    if (!manage_->IsMultiPlayTimeLimitTurnChange() && target)
        beat = target->GetTechnicManage()->CheckBeatPass(normal->GetBoard());
    if (beat > 0)
        if (parts::TechnicBeat* gauge = gaugeOf(target)) gauge->attachPassBeatAnimation(practice);
    if (!normal->Pass()) {
        // The rules refused the pass (the chosen cell was playable after all): the turn goes on.
        nextTask(E_TaskId::TurnActive);
        return;
    }
    if (beat > 0) {
        judgePassAdvantageWithDelay(PASS_ADVANTAGE_DELAY);
        return;
    }
    attachTurnChangeModal();
}

// PassAdvantage has neither an entry action nor a poll, so the scheduled callback alone takes the
// battle further. Cancelling the callback under this key without switching tasks would leave the
// battle waiting.
void Reversi::judgePassAdvantageWithDelay(float delay) {
    nextTask(E_TaskId::PassAdvantage);
    scheduleOnce(
        [this](float) {
            simpleNotifySelf(E_CCNotification_Id::TechnicGaugeRun);
            detachBeatAnimations();
            attachTurnChangeModal();
        },
        PASS_ADVANTAGE_KEY, delay);
}

// Clears gauge animations, dock effect and badge together. It may be called when there is no dock
// or badge, and the badge pointer is reset so that a second call does not touch a removed node.
void Reversi::detachBeatAnimations() {
    for (const auto& gauge : views_->technicBeats) gauge->detachBeatAnimation();
    if (views_->dock) views_->dock->stopSynchroBeatInvocationAnimation();
    if (synchroBadge_) synchroBadge_->removeFromParent();
    synchroBadge_ = nullptr;
}

// The player and turn number shown are read here, so this must be called after the turn has been
// handed over, as both the turn end and the pass do.
void Reversi::attachTurnChangeModal() {
    Normal* normal = getNormalMode();
    modal::TurnChange* changing = modal::TurnChange::create();
    // The task is entered even if no window could be created. pollTask watches the turn change
    // flag in this task, so the change does not hang on the window itself.
    nextTask(E_TaskId::TurnChangeModal);
    if (!changing) return;
    changing->prepare(std::make_unique<modal::TurnChange::PrepareData>(normal->GetPracticePlayer(),
                                                                       static_cast<int>(normal->GetTurn())));
    changing->setParentNotificationId(static_cast<int32_t>(E_CCNotification_Id::TurnChangeClosed));
    changing->setPostTarget(this);
    addChild(changing, zorder::kModal);
}

// The flag given to the window is true only when a human player passes; a missing player counts as
// not human. Closing is reported to this scene as PassClosed, which has to be set before the
// window is added.
void Reversi::attachPassModal() {
    Object* practice = getNormalMode()->GetPracticePlayer();
    modal::Pass* pass = modal::Pass::create(practice && !practice->IsCom());
    nextTask(E_TaskId::PassModal);
    if (!pass) return;
    pass->setParentNotificationId(static_cast<int32_t>(E_CCNotification_Id::PassClosed));
    pass->setPostTarget(this);
    addChild(pass, zorder::kModal);
}

// Opens the title window with the stage's data. StartModal has no entry action and no poll of its
// own; the window reports its end to this scene through StartModalEnd.
void Reversi::attachBattleTitleModal() {
    modal::Start* start = modal::Start::create();
    nextTask(E_TaskId::StartModal);
    if (!start) return;
    start->prepare(std::make_unique<modal::Start::PrepareData>(getStage()));
    start->setParentNotificationId(static_cast<int32_t>(E_CCNotification_Id::StartModalEnd));
    start->setPostTarget(this);
    addChild(start, zorder::kModal);
}

} // namespace reversi::scene::battle
