// From the put to the attack: the gimmicks before and after a put, a reserved skill taking over, and the flip.
#include "reversi/battle/board/Board.h"
#include "reversi/battle/board/Cell.h"
#include "reversi/battle/compute/gimmick/Invocation.h"
#include "reversi/battle/compute/skill/Unit.h"
#include "reversi/battle/gimmick/Gimmick.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/unit/MasterSkill.h"

namespace reversi::scene::battle {

namespace {

using reversi::battle::gimmick::E_Execute_Identifier;
using reversi::battle::mode::Normal;
using BeatType = reversi::battle::player::technic::Manage::E_Beat_Type;

constexpr int BACKGROUND_BLACKOUT_Z = 202;
// Gap left by schedulePutAfterGimmick between the end of the put and the after-put gimmicks; the
// turn cannot end before it has passed.
constexpr float POWER_UP_WAIT = 1.0f;
constexpr const char* POWER_UP_KEY = "power_up_wait";

} // namespace

// Gauges are matched to players by position: the gauge at index i belongs to the i-th entry of the
// human group's queue. A player outside that group gets null, and so does a member beyond the last
// gauge, such as the third of three members when there are two gauges.
parts::TechnicBeat* Reversi::gaugeOf(const Object* player) const {
    reversi::battle::player::Group* group = manage_->GetPlayerManage()->GetManGroup();
    if (!group || !player) return nullptr;
    const std::vector<Object*> members = group->GetQueueList();
    for (size_t i = 0; i < members.size() && i < views_->technicBeats.size(); ++i)
        if (members[i] == player) return views_->technicBeats[i].get();
    return nullptr;
}

uint32_t Reversi::setupActionOf(const Unit* unit) {
    return unit && unit->GetSkill() ? unit->GetSkill()->getSetupAction() : SETUP_NONE;
}

// True means the skill has taken over and the caller must stop. False means the turn goes on as an
// ordinary put. A false after the first check comes with the reservation already spent and the
// task already at SkillCutIn, so the caller's ordinary path has to set its own task.
bool Reversi::runSkill(const Point& cell, Unit* unit, bool fromPut) {
    if (!unit || !unit->HasSkillTriggerReservation()) return false;
    Normal* normal = getNormalMode();
    nextTask(E_TaskId::SkillCutIn);
    if (views_->background) views_->background->runBlackoutBack();
    // Spent before the compute is asked, so a skill that turns out not to run is not tried again
    // further along the same put.
    unit->SetSkillTriggerReservation(false);
    Object* practice = normal->GetPracticePlayer();
    auto data = std::make_unique<reversi::battle::compute::skill::Unit::PracticeData>();
    data->unit = unit;
    data->point = cell;
    if (!cell.HasEmpty()) data->candidatePoints = normal->GetBoard()->GetNextMovablePositionList(cell);
    auto* compute = dynamic_cast<reversi::battle::compute::skill::Unit*>(normal->GetCompute(Normal::SkillUnit));
    if (!compute) return false;
    // The compute belongs to the mode and is not made here, so it is torn down before being set up
    // with this put's data.
    compute->Destroy();
    if (!compute->Init(normal->GetBoard(), practice, normal->GetTargetPlayer(), std::move(data))) return false;
    if (compute->Check() == 0) return false;
    if (!fromPut) return true;
    // Only a human whose skill has the SETUP_ON_PUT action gets the pickup on the board; every
    // other case is handed on through the SkillInvocation notification.
    if (practice->IsCom() || setupActionOf(unit) != SETUP_ON_PUT) {
        simpleNotifySelf(E_CCNotification_Id::SkillInvocation);
        return true;
    }
    if (views_->board) views_->board->runUnisonUnitPickup(unit, cell, parts::Board::E_Unison_Pick_Type::UnisonOnly, 1);
    if (views_->dock) views_->dock->stopSynchroBeatReservationAnimation();
    return true;
}

// True means a gimmick ran, and the turn continues from onGimmickAnimationFinish. For BeforePut a
// false does not mean that nothing happened: the skill or the attack has already been started from
// here, so the caller must not start it again.
bool Reversi::runGimmick(const Point& cell, Unit* unit, const E_Execute_Identifier& id) {
    Normal* normal = getNormalMode();
    reversi::battle::board::Cell* square = normal->GetBoard()->GetBattleCell(cell);
    bool ran = false;
    // The lot is drawn first, and the gimmick runs only if the lot is won.
    if (square && square->LotRunGimmick(id) && normal->RunGimmick(cell, static_cast<uint32_t>(id))) {
        ran = true;
        // Set before the animation is asked for, because playGimmickInvocation may call the finish
        // handler at once.
        nextTask(E_TaskId::Gimmick);
        playGimmickInvocation(cell, unit, id);
    } else if (square) {
        if (reversi::battle::gimmick::data::GimmickSource* idle = square->GetGimmickByExecuteIdentifier(id))
            releasePutDestroyGimmick(idle);
    }
    // AfterPut and BeforeFlip stop here and only report the result. This also ends the nesting:
    // runAttack comes back into this method with BeforeFlip and cannot reach the second runAttack
    // below.
    if (ran || id != E_Execute_Identifier::BeforePut) return ran;
    if (unit && unit->HasSkillTriggerReservation() && runSkill(cell, unit, true)) return false;
    runAttack(normal->GetPracticePlayer(), unit, cell);
    return false;
}

// Plays the result held by the invocation compute. If there is no result, no gimmick or no view,
// the finish handler is called directly, so the turn does not wait for an animation that will
// never end.
void Reversi::playGimmickInvocation(const Point& cell, Unit* unit, const E_Execute_Identifier& id) {
    auto* invocation = dynamic_cast<reversi::battle::compute::gimmick::Invocation*>(
        getNormalMode()->GetCompute(Normal::GimmickInvocation));
    const auto* result = invocation ? invocation->GetResult() : nullptr;
    if (!result || !result->gimmick || !views_->gimmick) {
        onGimmickAnimationFinish(cell, unit, id);
        return;
    }
    // The cell and the id are copied into the callback, since the references are gone by the time
    // the animation ends. The weak pointer covers a scene that has been destroyed meanwhile.
    auto finish = [self = engine::WeakPtr<Reversi>(this), cell, unit, id](parts::gimmick::GimmickBase*) {
        if (Reversi* scene = self.get()) scene->onGimmickAnimationFinish(cell, unit, id);
    };
    if (result->HasAntiInvokation(result->gimmick->GetAttachPoint()))
        views_->gimmick->invokeAnti(result->gimmick, finish);
    else
        views_->gimmick->invoke(result->gimmick, finish);
}

void Reversi::releasePutDestroyGimmick(reversi::battle::gimmick::data::GimmickSource* gimmick) {
    if (!gimmick || !gimmick->HasAttributePutDestroy()) return;
    // The view lets go first, while the attach owner still holds the gimmick.
    if (views_->gimmick) views_->gimmick->remove(gimmick);
    if (reversi::battle::gimmick::AbstractAttachOwner* owner = gimmick->GetAttachOwner())
        owner->ReleaseGimmickByLayer(gimmick->GetAttachLayer());
}

bool Reversi::runPutBeforeGimmick(const Point& cell, Unit* unit) {
    return runGimmick(cell, unit, E_Execute_Identifier::BeforePut);
}

bool Reversi::runPutAfterGimmick(const Point& cell, Unit* unit) {
    return runGimmick(cell, unit, E_Execute_Identifier::AfterPut);
}

// A true result stops runAttack before any cell has been flipped.
bool Reversi::runFlipBeforeGimmick(const Point& cell, Unit* unit) {
    return runGimmick(cell, unit, E_Execute_Identifier::BeforeFlip);
}

// The player, the cell and its unit are looked up when the timer fires, not when it is set.
// TurnEnd follows only if no gimmick ran, as a running one has already moved the task to Gimmick.
void Reversi::schedulePutAfterGimmick() {
    scheduleOnce(
        [this](float) {
            Normal* normal = getNormalMode();
            Object* practice = normal->GetPracticePlayer();
            const Point cell = practice->GetSelectPoint();
            reversi::battle::board::Cell* square = normal->GetBoard()->GetBattleCell(cell);
            if (!runPutAfterGimmick(cell, square ? square->GetUnit() : nullptr)) nextTask(E_TaskId::TurnEnd);
        },
        POWER_UP_KEY, POWER_UP_WAIT);
}

// Resolves the put in a fixed order: before-flip gimmick, pass check, flip compute, unit swap,
// then the animations. Each early return has already handed the turn to something else.
void Reversi::runAttack(Object* player, Unit* unit, const Point& cell) {
    if (runFlipBeforeGimmick(cell, unit)) return;
    Normal* normal = getNormalMode();
    Views& v = *views_;
    if (normal->Movable(player) == reversi::battle::mode::AbstractMode::NotMoved) {
        if (v.board) v.board->turnEnd();
        attachPassModal();
        return;
    }
    // The flips are computed before the units are swapped, and the view gathers its animation data
    // after both.
    normal->RunNormalCompute(Normal::CellFlipDuring, nullptr, player, normal->GetTargetPlayer());
    normal->GetBoard()->SwapUnitByFlipPointList(cell);
    if (v.board) {
        v.board->setReverseCellAnimationInfo();
        if (v.board->isTimingBeatOccured()) v.board->setTimingBeatAnimationInfo();
    }
    if (isExistsTimingBeatStack() && !player->IsCom()) {
        readyMultiPlayTimingBeat_ = true;
        timingBeatLastScale_ = 0;
        if (v.board) v.board->setTimingBeatAnimationInfo();
    }
    if (v.background) v.background->runBlackout(BACKGROUND_BLACKOUT_Z);
    // With a skill invocation on the board, the flip animation starts directly, skipping the beats
    // and the pickup.
    if (v.board && v.board->hasSkillInvocation()) {
        nextTask(E_TaskId::FlipAnimation);
        v.board->runReverseCellAnimation();
        return;
    }
    collectPutBeats(player, cell);
    // Takes back the flags that choiceChosen and choiceForecast set, so the members can send a
    // synchro point again.
    if (reversi::battle::player::Group* group = player->GetGroup())
        for (Object* member : group->GetQueueList()) member->SetSendSynchroWait(false);
    nextTask(E_TaskId::AttackPickup);
    if (synchroBadge_) synchroBadge_->removeFromParent();
    synchroBadge_ = nullptr;
    if (v.board) v.board->runUnisonUnitPickup(unit, cell, parts::Board::E_Unison_Pick_Type::PlacerAndUnison, 0);
    if (v.dock) v.dock->stopSynchroBeatReservationAnimation();
}

// One put can enter several beats, for example a line and a corner together. Players without a
// gauge are left out.
void Reversi::collectPutBeats(Object* player, const Point& cell) {
    parts::TechnicBeat* gauge = gaugeOf(player);
    if (!gauge) return;
    reversi::battle::board::Board* board = getNormalMode()->GetBoard();
    reversi::battle::player::technic::Manage* technic = player->GetTechnicManage();
    if (technic->CheckBeatLine(board, cell) > 0) gauge->entryBeat(BeatType::Line, false);
    if (technic->CheckBeatCorner(board, cell) > 0) gauge->entryBeat(BeatType::Corner, false);
    if (technic->CheckBeatFast() > 0) gauge->entryBeat(BeatType::Fast, false, false);
    if (!player->IsCom()) gauge->attachEntriedBeatAnimationsAndClear(player);
}

} // namespace reversi::scene::battle
