// The start of a turn, the per-frame check for the chosen cell, and the computer's lookup.
#include "engine/actions/CallFunc.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/com/Manage.h"
#include "reversi/battle/com/situation/board/Com.h"
#include "reversi/battle/com/situation/skill/Com.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/multi/Manager.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/battle/modal/NewGimmick.h"
#include "reversi/scene/battle/parts/Enemy.h"

namespace reversi::scene::battle {

namespace {

constexpr float FOCUS_DELAY = 2.0f;

// Accepts a null player or one without a deck and answers null, so callers can pass on a lookup
// without checking it first.
reversi::battle::player::Unit* leadingUnit(const reversi::battle::player::Object* player) {
    return player && player->GetDeck() ? player->GetDeck()->TopStackUnitList() : nullptr;
}

} // namespace

// Entry action of the turn. Dead players are replaced before the judgement, and a decided battle
// ends the method before anything of the new turn is shown. After the common part, the computer
// and an autopiloted human go on to ComLookup, while a human gets the controls.
void Reversi::taskChangeActionTurnActive() {
    reversi::battle::mode::Normal* normal = getNormalMode();
    if (!normal) return;
    Object* practice = normal->GetPracticePlayer();
    Views& v = *views_;
    if (v.conditionIconMan) v.conditionIconMan->refresh();
    if (v.enemies) v.enemies->refreshCondition();
    manage_->CheckPlayerDiedAndReplace();
    if (checkJudgement()) return;
    if (!practice) return;
    const bool enemy = practice->IsCom();
    const bool autoPilot = practice->HasAutoPilot();
    if (v.board) {
        // Touch stays closed for an autopiloted human as well, since the search will choose the
        // cell.
        v.board->setTouchEnabled(!enemy && !autoPilot);
        // A tutorial dialog due now shows the guide when it closes.
        if (!isExistTutorialDialogOnTurnStarted())
            v.board->visiblePutCellGuide(normal->GetBoard()->GetCurrentState(), true);
    }
    if (auto* compute = normal->GetCompute(reversi::battle::mode::Normal::TurnChangeCompute)) compute->Destroy();
    // The files are written beside the frames: the disk may take longer than a frame.
    manage_->SaveInterruptionInBackground();
    showActiveTurnBanners(practice);
    if (!enemy) emphasizePracticeSide(practice);
    if (enemy || autoPilot) {
        // Nothing may touch the board or the players while the search runs: no beat entrance, no menu.
        refreshSkillPoints();
        practice->GetTechnicManage()->StartMeasureThinkTime();
        nextTask(E_TaskId::ComLookup);
        return;
    }
    refreshSkillPoints();
    practice->GetTechnicManage()->StartMeasureThinkTime();
    attachNewGimmickOnce();
    switchCrazyBeatButton(true);
    if (beatEntrance_) beatEntrance_->setTouchEnabled(true);
    // The menu stays closed in the tutorial and while the board still holds a skill invocation.
    if (v.battle && v.battle->getMenu() && !isTutorial() && !(v.board && v.board->hasSkillInvocation()))
        v.battle->getMenu()->setTouchEnabled(true);
}

// Shows the list of new gimmicks at most once per scene. The flag is set only after the list has
// been created, so a failed creation is tried again on the next human turn.
void Reversi::attachNewGimmickOnce() {
    if (newGimmickShown_ || !modal::NewGimmick::hasNewAppearance()) return;
    modal::NewGimmick* list = modal::NewGimmick::create();
    if (!list) return;
    newGimmickShown_ = true;
    list->prepare(this);
    addChild(list, zorder::kModal);
}

// A solo battle has one banner. In a multiplayer battle both kinds are taken down first, so the
// banner of the previous turn cannot stay beside the new one. The player's own turn is then
// announced on the dock, another player's on the battle view.
void Reversi::showActiveTurnBanners(Object* practice) {
    Views& v = *views_;
    if (manage_->IsSolo()) {
        if (v.battle) v.battle->runActiveTurnNotification(practice);
        return;
    }
    if (v.dock) v.dock->detachMultiActiveTurnNotification();
    if (v.battle) v.battle->detachActiveTurnNotification();
    const auto own = players_.find(manage_->GetMultiPlayIndex());
    // The turn is compared by player id. If the own index is not in the map, the turn counts as
    // somebody else's.
    const bool mine = own != players_.end() && practice->GetControlTPlayerMainId() == own->second.tPlayerMainId;
    if (mine && v.dock)
        v.dock->runMultiActiveTurnNotification(leadingUnit(practice));
    else if (v.battle)
        v.battle->runMultiInActiveTurnNotification();
}

// Brings out the side to move: its cells are emphasised, the computer's units are darkened, and
// each enemy is marked by how the elements of the two leading units relate.
void Reversi::emphasizePracticeSide(Object* practice) {
    Views& v = *views_;
    practice->SetDeterminedSynchro(true);
    reversi::battle::player::Manage* players = manage_->GetPlayerManage();
    if (v.board) {
        v.board->setAllPlayerLayerCellEmphasis(practice, true);
        v.board->setAllPlayerLayerCellUnitBlackout(players->GetComPlayer(), true);
    }
    if (v.enemies) {
        const reversi::battle::player::Unit* man = leadingUnit(players->GetManPlayer());
        for (const auto& [number, view] : v.enemies->get()) {
            const reversi::battle::player::Unit* foe = leadingUnit(view ? view->getEnemyObject() : nullptr);
            // A missing enemy view also ends here, because leadingUnit answers null for it; the
            // calls on the view below rely on this.
            if (!man || !foe) continue;
            // The relation is read from the human's side: Strong means the human's leading unit
            // has the better element, and the enemy view then shows an advantage.
            const auto relation = unit::MasterUnitSingleton::GetUnitDeadLock(static_cast<unsigned>(man->GetElement()),
                                                                             static_cast<unsigned>(foe->GetElement()));
            if (relation == unit::MasterUnitSingleton::E_DeadLock::Strong)
                view->attachAttributeAdvantage();
            else if (relation == unit::MasterUnitSingleton::E_DeadLock::Weak)
                view->attachAttributeDisadvantage();
        }
    }
    if (v.dock) {
        v.dock->addReservationFocusItemAnimation(leadingUnit(practice));
        v.dock->runReservationFoucsItemAnimation(FOCUS_DELAY);
    }
}

// Runs each frame while the turn is active and asks the mode whether a choice has been made. Any
// other answer changes nothing, and the question is asked again on the next frame.
void Reversi::updateTaskFuncTurnActive() {
    if (views_->arrowGuide) views_->arrowGuide->followTarget();
    reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    if (!practice) return;
    switch (normal->CheckMovable(practice)) {
    case reversi::battle::mode::AbstractMode::MustPass: choiceMustPass(practice); break;
    case reversi::battle::mode::AbstractMode::Chosen: choiceChosen(practice); break;
    case reversi::battle::mode::AbstractMode::ChosenForSynchro: choiceForecast(practice); break;
    default: break;
    }
}

void Reversi::choiceMustPass(Object* practice) {
    switchCrazyBeatButton(false);
    if (views_->board) views_->board->turnEnd();
    attachPassModal();
    practice->SetDeterminedSynchro(false);
}

// Cells count from 1, so on a board of size 8 the coordinates 1 to 8 pass, while 0 and 9 are
// refused. The range is checked before the direction mask is read, so the mask is never requested
// for a cell outside the board. A mask of 0 refuses the cell.
bool Reversi::isChosenCellLegal(const Object* practice) const {
    const reversi::battle::mode::Normal* normal = getNormalMode();
    const reversi::battle::board::Board* board = normal ? normal->GetBoard() : nullptr;
    if (!board) return false;
    const Point& cell = practice->GetSelectPoint();
    const auto size = static_cast<int32_t>(board->GetSize());
    if (cell.x < 1 || cell.y < 1 || cell.x > size || cell.y > size) return false;
    return board->GetDirectionMask(cell) != 0;
}

void Reversi::refuseIllegalChoice(Object* practice) {
    // The opening book can name a cell the battle board does not allow (its obstacles are not in the book):
    // a human chooses again, the computer searches again without the book.
    practice->InitSelectPoint();
    // A human needs nothing more: with the chosen point cleared, the per-frame check waits for the
    // next touch.
    if (!practice->IsCom() && !practice->HasAutoPilot()) return;
    reversi::battle::com::situation::board::Com* search = manage_->GetComManage()->GetBoardCom();
    reversi::battle::player::Manage* players = manage_->GetPlayerManage();
    Object* opponent = practice->IsCom() ? players->GetManPlayer() : players->GetComPlayer();
    // The book has to be off before the search is set up, or the same refused cell could come
    // back. choiceChosen turns it on again once a legal cell arrives.
    search->SetUseBook(false);
    const bool enemy = search->Init(opponent, practice, getNormalMode()->GetBoard());
    // Init answers whether the mover is an enemy. An autopiloted human gets false there and still
    // needs the search.
    if (enemy || practice->HasAutoPilot()) search->ExecLookupAsync();
    // The entry action is left out on purpose: taskChangeActionComLookup would set up and start a
    // second search over this one.
    setTaskWithoutEntry(E_TaskId::ComLookup);
}

// Turns a chosen cell into a put. After the legality check the turn's controls are closed, and
// then one of three ways is taken: the computer's reserved skill runs at once, a human's reserved
// skill opens the cut-in modal, or the unit is put directly.
void Reversi::choiceChosen(Object* practice) {
    if (!isChosenCellLegal(practice)) {
        refuseIllegalChoice(practice);
        return;
    }
    manage_->GetComManage()->GetBoardCom()->SetUseBook(true);
    Views& v = *views_;
    const bool enemy = practice->IsCom();
    // Marks the whole group as having sent, which keeps choiceForecast from sending another
    // synchro point until runAttack clears the flags.
    if (reversi::battle::player::Group* group = practice->GetGroup())
        for (Object* member : group->GetQueueList()) member->SetSendSynchroWait(true);
    switchCrazyBeatButton(false);
    if (v.board) v.board->initReverseGuide();
    if (manage_->IsMulti() && !enemy) {
        if (v.dock) {
            v.dock->detachThinkingAnimation();
            v.dock->deatachTurnLimitCountDown();
        }
        manage_->SetInMultiPlayTurnProgress(true);
    }
    if (v.board) v.board->visiblePutCellGuide(getNormalMode()->GetBoard()->GetCurrentState(), false);
    const Point cell = practice->GetSelectPoint();
    reversi::battle::player::Unit* unit = leadingUnit(practice);
    // Recorded here because runSkill clears the reservation that it is read from.
    putWithSkill_ = unit && unit->HasSkillTriggerReservation();
    // When the computer's skill does not start, runSkill has cleared the reservation, so the check
    // further down fails and the unit is put in the ordinary way.
    if (enemy && unit && unit->HasSkillTriggerReservation() && runSkill(cell, unit, true)) return;
    reversi::battle::mode::Normal* normal = getNormalMode();
    normal->RunNormalCompute(reversi::battle::mode::Normal::CellFlipFinish, nullptr, practice,
                             normal->GetTargetPlayer());
    if (v.board) v.board->turnEnd();
    // Only a human's reservation can still be set at this point.
    if (unit && unit->HasSkillTriggerReservation()) {
        if (v.board) v.board->setSkillInvocation(unit, cell);
        attachSkillCutInModal(unit, cell);
        return;
    }
    putChosenUnit(practice, unit, cell);
}

// Clears what belonged to the choosing phase (banners, queued synchro packets, the determined
// flag) and starts the put animation.
void Reversi::putChosenUnit(Object* practice, reversi::battle::player::Unit*, const Point& cell) {
    Views& v = *views_;
    if (v.dock) v.dock->detachMultiActiveTurnNotification();
    if (v.battle) v.battle->detachActiveTurnNotification();
    // Ends the autopilot with this put, so that it does not carry over into the player's next
    // turn.
    if (manage_->IsMultiPlayTimeLimitTurnChange() && !practice->IsCom()) practice->SetAutoPilot(false);
    // The put end is posted while the put animation starts: the task must be set before.
    nextTask(E_TaskId::UnitPut);
    // The adapter is null in a solo battle, and the whole loop is then skipped.
    if (reversi::battle::multi::Adapter* adapter = manage_->IsMulti() ? manage_->GetMultiPlayAdapter() : nullptr)
        for (auto dropped : {reversi::battle::multi::E_Websocket_Method_Id::SynchroPoint,
                             reversi::battle::multi::E_Websocket_Method_Id::SynchroForecastDetermined,
                             reversi::battle::multi::E_Websocket_Method_Id::SynchroFinished})
            adapter->removeMethodIdPacket(dropped);
    practice->SetDeterminedSynchro(false);
    if (!v.board) return;
    // The board view addresses cells by a flat index, not by a point.
    const auto index = static_cast<unsigned>(getNormalMode()->GetBoard()->GetIndexFromPoint(cell));
    v.board->putUnitToCell(index);
    v.board->runPutUnitToCellAnimation(index);
}

// A forecast is not a put: the cell is at most reported to the other players and then cleared, and
// the turn stays active.
void Reversi::choiceForecast(Object* practice) {
    switchCrazyBeatButton(false);
    if (views_->board) views_->board->initReverseGuide();
    if (!practice->IsCom() && manage_->IsMultiOtherTurn() && !manage_->IsMultiPlayTimeLimitTurnChange()) {
        const int64_t own = ownPlayerId();
        bool sent = false;
        if (reversi::battle::player::Group* group = practice->GetGroup())
            for (Object* member : group->GetQueueList()) {
                // Skips members controlled by someone else and those that have already sent.
                if (member->GetControlTPlayerMainId() != own || member->HasSendSynchroWait()) continue;
                member->SetSendSynchroWait(true);
                member->InitSelectPoint();
                // The exchange returns the old value, so only the first member to get here sends.
                // With two own members, the first reads false and sends the packet; the second
                // reads true and is only marked.
                if (std::exchange(sent, true)) continue;
                if (reversi::battle::multi::Manager* sender = manage_->GetMultiPlayManager())
                    sender->SendWebsocketClientSynchroPoint(practice->GetSelectPoint(),
                                                            getNormalMode()->GetBoard()->GetTurnCount());
            }
    }
    // Cleared so that the same forecast is not taken up again on the next frame.
    practice->InitSelectPoint();
}

// Entry action of the computer's search. An autopiloted human is searched for at once. For an
// enemy the skill routine comes first, then the board search is set up, but it starts only when
// the enemy's advance animation has ended.
void Reversi::taskChangeActionComLookup() {
    reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    if (!practice) return;
    reversi::battle::player::Manage* players = manage_->GetPlayerManage();
    reversi::battle::com::Manage* computer = manage_->GetComManage();
    reversi::battle::board::Board* board = normal->GetBoard();
    if (!practice->IsCom()) {
        // A human mover is no enemy, so the set-up answers false; the lookup runs all the same.
        computer->GetBoardCom()->Init(players->GetComPlayer(), practice, board);
        computer->GetBoardCom()->ExecLookupAsync();
        return;
    }
    if (computer->GetSkillCom()->Init(players->GetManPlayer(), practice, board)) computer->GetSkillCom()->ExecRoutine();
    computer->GetBoardCom()->Init(players->GetManPlayer(), practice, board);
    parts::Enemy* view =
        views_->enemies ? views_->enemies->find(static_cast<int32_t>(practice->GetNumberOfGroup())) : nullptr;
    // Without a view there is no animation to wait for, so the search starts directly.
    if (!view) {
        onComPutAdvance();
        return;
    }
    view->runEnemyAttackAdvanceAnimation(
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &Reversi::onComPutAdvance)));
}

// The animation may end after the task has moved on; starting a search then would disturb the
// later task.
void Reversi::onComPutAdvance() {
    if (taskId_ != E_TaskId::ComLookup) return;
    manage_->GetComManage()->GetBoardCom()->ExecLookupAsync();
}

// Goes back to TurnActive without its entry action, so the banners, the save and the time
// measurement are not repeated. The next active update finds the chosen cell and passes it to
// choiceChosen.
void Reversi::updateTaskFuncComLookup() {
    // The update holds the search lock, so the state and the chosen cell are read whole.
    if (manage_->GetComManage()->GetBoardCom()->GetLookupState() == reversi::battle::com::situation::board::Com::Found)
        setTaskWithoutEntry(E_TaskId::TurnActive);
}

} // namespace reversi::scene::battle
