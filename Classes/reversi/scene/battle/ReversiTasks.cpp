// The battle's task machine: switching tasks with their entry actions, and the per-frame polls.
#include "engine/core/Log.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/com/Manage.h"
#include "reversi/battle/com/situation/board/Com.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/multi/Adapter.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/battle/modal/MultiBeatEntrance.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"

namespace reversi::scene::battle {

namespace {

// Holds the battle's search lock for one frame, so the search never publishes a move mid-frame.
class SearchLock {
public:
    // A null search is allowed and means that nothing is locked; the destructor makes the same
    // test, so Lock and Unlock stay paired.
    explicit SearchLock(reversi::battle::com::situation::board::Com* com) : com_(com) {
        if (com_) com_->Lock();
    }
    ~SearchLock() {
        if (com_) com_->Unlock();
    }
    // Copying is ruled out because the destructor of each copy would call Unlock for a single
    // Lock.
    SearchLock(const SearchLock&) = delete;
    SearchLock& operator=(const SearchLock&) = delete;

private:
    reversi::battle::com::situation::board::Com* com_;
};

} // namespace

// Entry actions run inside this call and may call nextTask themselves: TurnEnd can lead to
// StrikeFirst and that to TurnActive before the first call returns. Code after a nextTask call
// must therefore not assume that taskId_ still holds the id it passed.
void Reversi::nextTask(E_TaskId id) {
    const E_TaskId old = taskId_;
    setTaskWithoutEntry(id);
    Views& v = *views_;
    // Touch goes off before the entry action runs, so an entry that switches it on again has the
    // last word.
    if (v.board) v.board->setTouchEnabled(false);
    if (v.battle && v.battle->getMenu()) v.battle->getMenu()->setTouchEnabled(false);
    if (v.dock) v.dock->stopReservationRunFocusItemAnimation();
    runTaskEntry(id, old);
    askTutorialDialog(id, old);
}

// Changes the task without its entry action. The observer, if set, hears of the change before
// nextTask runs the entry, so with nested switches it receives the ids in the order they were
// entered.
void Reversi::setTaskWithoutEntry(E_TaskId id) {
    taskId_ = id;
    if (taskObserver_) taskObserver_(id);
}

// Tasks without a case have no work on entry; the code that switched to them, a poll or a
// notification carries them on.
void Reversi::runTaskEntry(E_TaskId id, E_TaskId) {
    switch (id) {
    case E_TaskId::TurnActive: taskChangeActionTurnActive(); break;
    case E_TaskId::TurnChangeModal:
        if (manage_->IsMulti()) detachMultiPlayAnimation();
        break;
    case E_TaskId::TurnChanging:
        if (const reversi::battle::mode::Normal* normal = getNormalMode())
            engine::log::debug("Reversi: turn {} changing, {} sheet changes", normal->GetTurn(),
                               normal->GetBoard() ? normal->GetBoard()->GetSheetChangeCount() : 0);
        break;
    case E_TaskId::TurnEnd: taskChangeActionTurnEnd(); break;
    case E_TaskId::ResultModal:
    case E_TaskId::GiveUpModal:
    case E_TaskId::SkillDialog:
        if (beatEntrance_) beatEntrance_->setTouchEnabled(false);
        break;
    case E_TaskId::PowerUpWait: schedulePutAfterGimmick(); break;
    case E_TaskId::ComLookup: taskChangeActionComLookup(); break;
    case E_TaskId::BeatLoading: enterBeatLoading(); break;
    case E_TaskId::BeatRunning:
        if (beatScene_) beatScene_->start();
        break;
    case E_TaskId::StrikeFirst: taskChangeActionStrikeFirst(); break;
    case E_TaskId::WaitHostWin: attachWaitAnimation(nullptr, true, true); break;
    default: break;
    }
}

void Reversi::update(float) {
    if (!manage_) return;
    reversi::battle::com::Manage* computer = manage_->GetComManage();
    // The lock lives until the end of the function and so covers the polls, the beat result and
    // the message dispatch. Moving it into a narrower scope would let the search publish between
    // those steps.
    const SearchLock lock(computer ? computer->GetBoardCom() : nullptr);
    // Evaluated once per frame, so the adapter update and the message dispatch agree even if a
    // poll in between changes what ShouldGoNextAction returns.
    const bool connected = manage_->IsMulti() && !manage_->ShouldGoNextAction();
    if (connected && manage_->GetMultiPlayAdapter()) manage_->GetMultiPlayAdapter()->update(0);
    pollTask();
    checkMultiPlayTimingBeatFinish();
    deliverPendingBeatResult();
    if (connected) dispatchMultiPlayMessage();
}

// Polls only the task that is current when the frame gets here. If that poll switches tasks, the
// new one is first polled in the next frame.
void Reversi::pollTask() {
    switch (taskId_) {
    case E_TaskId::TurnActive: updateTaskFuncTurnActive(); break;
    case E_TaskId::TurnChangeModal:
        if (manage_->ConsumeTurnChangeFlag()) {
            // TurnChanging lasts only for this call: its entry logs the turn, and actionTurnChange
            // ends by switching to TurnActive.
            nextTask(E_TaskId::TurnChanging);
            actionTurnChange();
        }
        break;
    case E_TaskId::BoardChange: pollBoardChange(false); break;
    case E_TaskId::FloorChangeSecond: pollBoardChange(true); break;
    case E_TaskId::SkillFinishing: pollSkillOrBeatFinishing(false); break;
    case E_TaskId::ComLookup: updateTaskFuncComLookup(); break;
    case E_TaskId::BeatLoading: pollBeatLoading(); break;
    case E_TaskId::BeatFinishing: pollSkillOrBeatFinishing(true); break;
    case E_TaskId::WaitHostWin:
        if (manage_->ConsumeMultiWinFinish()) runMultiFixedWin();
        break;
    default: break;
    }
}

// Shared wait for the end of a skill or a crazy beat; the argument selects which flag is asked.
// Until that flag is reported the task stays as it is and the question is repeated each frame. The
// multiplayer turn setting is renewed only for a human player.
void Reversi::pollSkillOrBeatFinishing(bool beat) {
    const bool finished = beat ? manage_->ConsumeCrazybeatFinishFlag() : manage_->ConsumeSkillFinishFlag();
    if (!finished) return;
    nextTask(E_TaskId::TurnActive);
    reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    if (practice && !practice->IsCom()) setMultiPlayTurnSetting(practice);
}

// Acts only while one of the listed dialogs is the current task; in any other task the call does
// nothing, so a stray close cannot throw the battle back to TurnActive.
void Reversi::closeActiveDialog() {
    switch (taskId_) {
    case E_TaskId::GiveUpModal:
    case E_TaskId::MenuModal:
    case E_TaskId::HelpPage:
    case E_TaskId::ItemPage:
    case E_TaskId::SoundPage:
    case E_TaskId::SkillDialog: break;
    default: return;
    }
    // A dialog is found by a tag derived from its task, so whoever attaches one must use the same
    // sum: a task with value 5 has its dialog at kModalTagBase + 5. If no such child exists, the
    // task still returns to TurnActive.
    if (engine::Node* open = getChildByTag(kModalTagBase + static_cast<int32_t>(taskId_))) open->removeFromParent();
    nextTask(E_TaskId::TurnActive);
}

// In solo play the player's own gauge is enough. Otherwise every member in the group's queue needs
// a full one: with three members and one below the maximum the answer is false. An empty queue
// passes, as no member fails the test.
bool Reversi::isBeatEntranceAvailable() const {
    reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    if (!practice) return false;
    if (manage_->IsSolo()) return practice->GetTechnicManage()->IsTechnicPointMax();
    reversi::battle::player::Group* group = practice->GetGroup();
    if (!group) return false;
    for (Object* member : group->GetQueueList())
        if (!member->GetTechnicManage()->IsTechnicPointMax()) return false;
    return true;
}

// Hiding can be repeated without harm, since each step tests the pointer. Showing does nothing
// while an entrance exists or the gauges are not full, so there is at most one entrance at a time.
void Reversi::switchCrazyBeatButton(bool show) {
    if (!show) {
        // Only a CrazyBeatEntrance has a button to destroy. An entrance of another type skips this
        // step but is still removed below.
        if (auto* entrance = dynamic_cast<modal::CrazyBeatEntrance*>(beatEntrance_.get())) entrance->destroyButton();
        if (beatEntrance_) beatEntrance_->removeFromParent();
        beatEntrance_ = nullptr;
        return;
    }
    if (beatEntrance_ || !isBeatEntranceAvailable()) return;
    modal::CrazyBeatEntrance* entrance = nullptr;
    if (manage_->IsMulti()) {
        for (const auto& gauge : views_->technicBeats) gauge->detachGaugeFullAnimation();
        entrance = modal::MultiBeatEntrance::create(manage_.get());
    } else {
        entrance = modal::CrazyBeatEntrance::create();
    }
    if (!entrance) return;
    entrance->setBattleManage(manage_.get());
    entrance->setPostTarget(this);
    beatEntrance_ = entrance;
    addChild(entrance, zorder::kBeatEntrance);
}

} // namespace reversi::scene::battle
