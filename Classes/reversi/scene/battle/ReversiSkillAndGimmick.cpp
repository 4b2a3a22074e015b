// The ends of the skill cut-in, the skill animations and the gimmick invocations.
#include "reversi/battle/board/Board.h"
#include "reversi/battle/board/Cell.h"
#include "reversi/battle/compute/gimmick/Invocation.h"
#include "reversi/battle/compute/gimmick/action/Damage.h"
#include "reversi/battle/compute/gimmick/action/DamageFloor.h"
#include "reversi/battle/compute/gimmick/action/RecoveryHitPoint.h"
#include "reversi/battle/compute/gimmick/action/RecoveryTechnicPoint.h"
#include "reversi/battle/compute/gimmick/action/Warp.h"
#include "reversi/battle/compute/skill/Unit.h"
#include "reversi/battle/gimmick/Gimmick.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/gimmick/data/Warp.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/battle/modal/SkillPracticeCutIn.h"
#include "reversi/scene/battle/parts/Cell.h"

namespace reversi::scene::battle {

namespace {

using reversi::battle::gimmick::E_Execute_Identifier;
using reversi::battle::mode::Normal;
using namespace reversi::battle::compute::gimmick;
using BeatType = reversi::battle::player::technic::Manage::E_Beat_Type;

// Constraint behaviours that a finished skill dissolves.
constexpr uint32_t DISSOLVE_ON_SKILL = 1;

} // namespace

// Gives null both when the mode has no SkillUnit compute and when that compute is of another type,
// since the cast fails in either case. Callers have to test the pointer before use.
reversi::battle::compute::skill::ResultBattle* Reversi::skillResult() const {
    auto* compute =
        dynamic_cast<reversi::battle::compute::skill::Unit*>(getNormalMode()->GetCompute(Normal::SkillUnit));
    return compute ? compute->GetResult() : nullptr;
}

// The unit and cell carried by the notification take precedence. Without such data the unit comes
// from skillUnit_ and the cell is a default Point. The unit's setup action then decides whether a
// put on the board comes first or the skill is invoked straight away.
void Reversi::onSkillCutInFinished(engine::Ref* object) {
    auto* data = dynamic_cast<modal::SkillPracticeCutIn::CCNotificationData*>(object);
    Unit* unit = data ? data->skillUnit : skillUnit_;
    const Point cell = data ? data->targetCell : Point();
    switch (setupActionOf(unit)) {
    case SETUP_ON_PUT: {
        Object* owner = unit->GetOwner();
        // nextTask switches the board's touch off, so it runs before the put and its animation
        // begin.
        nextTask(E_TaskId::UnitPut);
        if (views_->board) {
            const auto index = getNormalMode()->GetBoard()->GetIndexFromPoint(cell);
            views_->board->putUnitToCell(index);
            views_->board->runPutUnitToCellAnimation(index);
        }
        collectPutBeats(owner, cell);
        break;
    }
    case SETUP_DIRECT: simpleNotifySelf(E_CCNotification_Id::SkillInvocation); break;
    default: break;
    }
}

// Runs the skill compute and starts one animation for its result. Where there is nothing to
// animate, because a view or the unit is absent, SkillAnimationEnd is sent directly; the sequence
// depends on that notification and would otherwise stop here.
void Reversi::onSkillInvocation() {
    Normal* normal = getNormalMode();
    Object* practice = normal->GetPracticePlayer();
    auto* compute = dynamic_cast<reversi::battle::compute::skill::Unit*>(normal->GetCompute(Normal::SkillUnit));
    // GetResult is read only after Exec, so the animation and the refreshes below work from this
    // invocation and not from an earlier one.
    if (compute) compute->Exec();
    const auto* result = compute ? compute->GetResult() : nullptr;
    // The unit named by the result wins over skillUnit_, which serves as the fallback when there
    // is no result or it names no unit.
    Unit* unit = result && result->unit ? result->unit : skillUnit_;
    if (practice->IsCom()) {
        // For the computer the animated unit is the one on top of its deck, not the unit found
        // above.
        Unit* leading = practice->GetDeck() ? practice->GetDeck()->TopStackUnitList() : nullptr;
        if (views_->skillEnemy && leading)
            views_->skillEnemy->runSkillAnimation(leading, static_cast<uint32_t>(leading->GetSkillId()));
        else
            simpleNotifySelf(E_CCNotification_Id::SkillAnimationEnd);
    } else if (views_->skill && unit) {
        views_->skill->runSkillAnimation(unit);
    } else {
        simpleNotifySelf(E_CCNotification_Id::SkillAnimationEnd);
    }
    reversi::battle::board::Board* board = normal->GetBoard();
    for (auto state :
         {console::board::cell::Cell::Empty, console::board::cell::Cell::First, console::board::cell::Cell::Second})
        board->GetCountCell(state, true);
    simpleNotifySelf(E_CCNotification_Id::SkillPointRefresh);
    // Usability is asked after Exec, so the dock shows whether the skill can still be used once
    // this invocation has taken effect.
    if (!practice->IsCom() && views_->dock && unit)
        views_->dock->changeState(unit, normal->HasUsableSkill(unit) ? parts::Dock::Ready : parts::Dock::NotReady);
}

// Settles a skill once its animation is over. The computer's turn ends here, whereas for a human
// player the setup action decides whether the put goes on as an attack, the skill is wound up, or
// play returns to TurnActive.
void Reversi::onSkillFinished() {
    Normal* normal = getNormalMode();
    simpleNotifySelf(E_CCNotification_Id::HitPointRefresh);
    if (views_->conditionIconMan) views_->conditionIconMan->refresh();
    const auto* result = skillResult();
    Object* owner = result && result->unit ? result->unit->GetOwner() : normal->GetPracticePlayer();
    Unit* unit = result ? result->unit : skillUnit_;
    if (owner) owner->DissolveConstraintBehavior(DISSOLVE_ON_SKILL, normal->GetTurn());
    // The local copy in unit was taken above, because it may come from this very member; clearing
    // the member earlier would lose the unit for the branches below.
    skillUnit_ = nullptr;
    if (owner && owner->IsCom()) {
        if (views_->board) views_->board->runBlackoutBack();
        rotateDeck(owner);
        nextTask(E_TaskId::TurnEnd);
        return;
    }
    switch (setupActionOf(unit)) {
    case SETUP_ON_PUT: {
        const Point cell = owner->GetSelectPoint();
        if (views_->board)
            if (parts::Cell* view = views_->board->getCellNode(normal->GetBoard()->GetIndexFromPoint(cell)))
                view->detachPutUnitStrong(nullptr);
        runAttack(owner, unit, cell);
        break;
    }
    // A direct skill puts no unit on the board, so no attack follows and the turn stays with the
    // player. SkillFinishing is left again in pollSkillOrBeatFinishing, which returns to
    // TurnActive once the skill finish flag is reported.
    case SETUP_DIRECT: {
        if (views_->board) views_->board->resetSkillInvocation();
        std::vector<Object*> targets;
        // The list holds a more general type, so each entry is cast and those that are not a
        // battle participant are left out. Without a result the list stays empty.
        if (result)
            for (auto* target : result->GetImpingeOwnerList())
                if (auto* participant = dynamic_cast<Object*>(target)) targets.push_back(participant);
        // Enemies killed by the skill end it through their dead animations.
        if (views_->enemies && views_->enemies->checkAttachDeadAnimation(targets)) break;
        if (views_->dock && unit) views_->dock->runFocusItemAnimation(unit);
        nextTask(E_TaskId::SkillFinishing);
        finishMultiStep(reversi::battle::multi::E_TurnTask::SkillFinished);
        break;
    }
    default: nextTask(E_TaskId::TurnActive); break;
    }
}

// Shows what the finished gimmick did, according to its type, and then moves the battle on. The id
// tells at which point of the put the gimmick fired, and that decides the next step. A fall has
// its own ending and returns early; the other types end in continueAfterGimmick.
void Reversi::onGimmickAnimationFinish(const Point& cell, Unit* unit, const E_Execute_Identifier& id) {
    Normal* normal = getNormalMode();
    Object* practice = normal->GetPracticePlayer();
    auto* invocation = dynamic_cast<Invocation*>(normal->GetCompute(Normal::GimmickInvocation));
    const auto* result = invocation ? invocation->GetResult() : nullptr;
    reversi::battle::gimmick::data::GimmickSource* gimmick = result ? result->gimmick : nullptr;
    // Without a result or gimmick the type becomes GimmickNone, which matches no case. The battle
    // then still goes on through continueAfterGimmick instead of stopping here.
    const uint32_t type = gimmick ? gimmick->GetGimmickType() : reversi::battle::gimmick::GimmickNone;
    const bool anti = result && gimmick && result->HasAntiInvokation(gimmick->GetAttachPoint());
    // Human players share index 0, while a computer player is addressed by its number in the
    // group: a computer target with number 2 gives 2, a human one with number 2 gives 0.
    auto sideIndex = [](const Object* target) {
        return target->IsCom() ? static_cast<int32_t>(target->GetNumberOfGroup()) : 0;
    };
    switch (type) {
    case reversi::battle::gimmick::GimmickDamage:
    case reversi::battle::gimmick::GimmickBomb:
        // The last argument is where the damage floor case passes its element; damage and bomb
        // gimmicks pass -1 there. The hit point animation below stands outside the cast, so it
        // also runs when the result is of another type.
        if (const auto* hit = dynamic_cast<const action::Damage::ResultAction*>(result))
            for (const Object* target : hit->players)
                postDamage(target->IsCom(), sideIndex(target), static_cast<int32_t>(hit->damage), -1);
        if (views_->board) views_->board->runUserStateOfHitPointAnimation();
        break;
    case reversi::battle::gimmick::GimmickDamageFloor:
        if (const auto* hit = dynamic_cast<const action::DamageFloor::ResultAction*>(result))
            for (const Object* target : hit->players)
                postDamage(target->IsCom(), sideIndex(target), static_cast<int32_t>(hit->damage),
                           static_cast<int32_t>(hit->element));
        if (views_->board) views_->board->runUserStateOfHitPointAnimation();
        break;
    case reversi::battle::gimmick::GimmickHitPointRecovery:
        if (const auto* healed = dynamic_cast<const action::RecoveryHitPoint::ResultAction*>(result))
            for (const Object* target : healed->players)
                postRecovery(target->IsCom(), sideIndex(target), static_cast<int32_t>(healed->recovery));
        if (views_->board) views_->board->runUserStateOfHitPointAnimation();
        break;
    case reversi::battle::gimmick::GimmickSkillPointRecovery:
        simpleNotifySelf(E_CCNotification_Id::SkillPointRefresh);
        break;
    case reversi::battle::gimmick::GimmickTechnicPointRecovery:
        // Amounts are given per member, so each gauge is raised by its own share. A member for
        // whom gaugeOf finds no gauge is skipped.
        if (const auto* raised = dynamic_cast<const action::RecoveryTechnicPoint::ResultAction*>(result))
            for (const auto& [member, amount] : raised->playerAmounts)
                if (parts::TechnicBeat* gauge = gaugeOf(member)) gauge->addPoint(amount);
        break;
    // A warp involves two gimmicks. The one at the destination is released here, the one that
    // fired in continueAfterGimmick. With an anti invocation the destination is left alone and the
    // warp does not count as having happened.
    case reversi::battle::gimmick::GimmickWarp:
        if (const auto* warp = dynamic_cast<const action::Warp::ResultAction*>(result); warp && !anti)
            releasePutDestroyGimmick(warp->destination);
        break;
    case reversi::battle::gimmick::GimmickFall: finishFallGimmick(cell, unit, id, gimmick); return;
    default: break;
    }
    continueAfterGimmick(cell, unit, id, gimmick, type == reversi::battle::gimmick::GimmickWarp && !anti);
    (void)practice;
}

// Ends a fall: it picks the next step by the moment the gimmick fired, then empties the square and
// releases the gimmick. For an id other than BeforePut and AfterPut no next step is started, but
// the square is still emptied.
void Reversi::finishFallGimmick(const Point& cell, Unit* unit, const E_Execute_Identifier& id,
                                reversi::battle::gimmick::data::GimmickSource* gimmick) {
    Normal* normal = getNormalMode();
    Object* practice = normal->GetPracticePlayer();
    // A reserved skill goes first. The attack runs only if there is no unit, no reservation, or
    // runSkill returns false, so one put never starts both.
    if (id == E_Execute_Identifier::BeforePut) {
        if (!(unit && unit->HasSkillTriggerReservation() && runSkill(cell, unit, true)))
            runAttack(practice, unit, cell);
    } else if (id == E_Execute_Identifier::AfterPut) {
        // The TurnEnd entry runs inside nextTask and may already hand the turn over. practice was
        // fetched before that, so the deck rotated is still that of the player who made the put.
        nextTask(E_TaskId::TurnEnd);
        rotateDeck(practice);
    }
    if (reversi::battle::board::Cell* square = normal->GetBoard()->GetBattleCell(cell)) square->SetUnit(nullptr, 0, 0);
    if (views_->board) views_->board->clearCellSprite(*normal->GetBoard()->GetBattleCell(cell));
    releasePutDestroyGimmick(gimmick);
}

// Takes up the put at the point where the gimmick interrupted it: before the put the skill or
// attack is still due, after the put the turn ends, and before the flip it depends on whether the
// unit was warped away.
void Reversi::continueAfterGimmick(const Point& cell, Unit* unit, const E_Execute_Identifier& id,
                                   reversi::battle::gimmick::data::GimmickSource* gimmick, bool warped) {
    Object* practice = getNormalMode()->GetPracticePlayer();
    releasePutDestroyGimmick(gimmick);
    switch (id) {
    case E_Execute_Identifier::BeforePut:
        if (!(unit && unit->HasSkillTriggerReservation() && runSkill(cell, unit, true)))
            runAttack(practice, unit, cell);
        break;
    case E_Execute_Identifier::AfterPut: nextTask(E_TaskId::TurnEnd); break;
    case E_Execute_Identifier::BeforeFlip:
        // A warped unit no longer attacks from this cell, so the turn ends. A warp stopped by an
        // anti invocation arrives with warped false and takes the attack branch. practice was read
        // at the top, before TurnEnd can change whose turn it is.
        if (warped) {
            nextTask(E_TaskId::TurnEnd);
            rotateDeck(practice);
        } else {
            runAttack(practice, unit, cell);
        }
        break;
    default: break;
    }
    simpleNotifySelf(E_CCNotification_Id::HitPointRefresh);
}

} // namespace reversi::scene::battle
