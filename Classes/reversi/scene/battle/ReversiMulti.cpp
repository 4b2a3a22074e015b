// The multiplayer side of the scene that the task machine relies on: which messages each task accepts, the
// per-frame hand-over of one accepted message to its handler, and another player's timing beat held for replay.
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/multi/Adapter.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/ReversiViews.h"

#include <initializer_list>
#include <utility>

namespace reversi::scene::battle {

namespace {
using Method = reversi::battle::multi::E_Websocket_Method_Id;

// The method ids as the adapter takes them, in the order given.
std::vector<int32_t> ids(std::initializer_list<Method> methods) {
    std::vector<int32_t> out;
    out.reserve(methods.size());
    for (Method method : methods) out.push_back(static_cast<int32_t>(method));
    return out;
}
} // namespace

// Builds the table that dispatchMultiPlayMessage looks up by the current task. Until it has run,
// no task accepts a message. Clearing first makes a second run give the same table, and a later
// assignment replaces an earlier one, so the order of the blocks counts.
void Reversi::InitializeAppropriateMethodIdList() {
    appropriateMethods_.clear();
    // Indexing creates an empty list for each id from 0 to kTaskCount - 1. A task that gets no
    // list below therefore accepts nothing while it is current.
    for (int32_t task = 0; task < kTaskCount; ++task) appropriateMethods_[static_cast<E_TaskId>(task)];
    // The widest list: while a turn is active, moves, departures and connection messages are all
    // let in.
    const std::vector<int32_t> turnActive = ids({Method::TurnActionFinished,
                                                 Method::TurnChange,
                                                 Method::PutOnCell,
                                                 Method::SetUnitSkillRun,
                                                 Method::SynchroAccepted,
                                                 Method::MultiBeatRise,
                                                 Method::GoodJob,
                                                 Method::HostDisconnectedInBattle,
                                                 Method::GuestDisconnectedInBattle,
                                                 Method::RoomMemberJoined,
                                                 Method::RoomMemberLeft,
                                                 Method::HostDisconnectedInRoom,
                                                 Method::GuestDisconnectedInRoom,
                                                 Method::DirectSkillRise,
                                                 Method::ServerTurnTimeout,
                                                 Method::DenyUserOperation,
                                                 Method::ClientTurnTimeout,
                                                 Method::ChangeTargetEnemy,
                                                 Method::HostGiveUp,
                                                 Method::GuestGiveUp,
                                                 Method::HostLose,
                                                 Method::LocalConnectionLost,
                                                 Method::LocalConnectionClosed,
                                                 Method::SynchroAccepted,
                                                 Method::SynchroPoint,
                                                 Method::SynchroForecastDetermined,
                                                 Method::SynchroFinished});
    // For the short steps around the end of a turn. A departing player is not among these, so such
    // a message is not asked for until a task that lists it is current.
    const std::vector<int32_t> turnFlags =
        ids({Method::TurnChange, Method::LocalConnectionLost, Method::LocalConnectionClosed});
    // The endings that other devices can report, with the answer of the lose dialog. Moves such as
    // PutOnCell are not asked for while the result is showing.
    const std::vector<int32_t> result =
        ids({Method::BattleLoseDialogResult, Method::HostDisconnectedInBattle, Method::GuestDisconnectedInBattle,
             Method::HostDisconnectedInRoom, Method::GuestDisconnectedInRoom, Method::HostGiveUp, Method::GuestGiveUp,
             Method::HostLose, Method::GoodJob, Method::HostWin, Method::LocalConnectionLost,
             Method::LocalConnectionClosed});
    // Other players' moves still get through while a dialog or page is open here. Messages about
    // the connection are not in this shared list; SkillDialog gets them further down.
    const std::vector<int32_t> dialogs =
        ids({Method::SynchroPoint, Method::SynchroForecastDetermined, Method::SynchroFinished, Method::PutOnCell,
             Method::PutOnCell, Method::DenyUserOperation, Method::GoodJob, Method::ServerTurnTimeout,
             Method::SetUnitSkillRun, Method::TurnChange, Method::DirectSkillRise, Method::MultiBeatRise});
    // Of these two, GoodJob alone has a case in runMultiPlayAction, so SynchroAccepted is taken
    // during these tasks without any effect here.
    const std::vector<int32_t> attacks = ids({Method::SynchroAccepted, Method::GoodJob});
    appropriateMethods_[E_TaskId::TurnActive] = turnActive;
    for (E_TaskId task : {E_TaskId::TurnChangeModal, E_TaskId::SkillFinishing, E_TaskId::BeatFinishing})
        appropriateMethods_[task] = turnFlags;
    appropriateMethods_[E_TaskId::ResultModal] = result;
    for (E_TaskId task : {E_TaskId::GiveUpModal, E_TaskId::MenuModal, E_TaskId::HelpPage, E_TaskId::ItemPage,
                          E_TaskId::SoundPage, E_TaskId::SkillDialog})
        appropriateMethods_[task] = dialogs;
    // A device awaiting the echo of its own direct skill must hear that the connection went.
    const std::vector<int32_t> gone = ids({Method::LocalConnectionLost, Method::LocalConnectionClosed});
    // This has to follow the loop above, which would overwrite the addition. The reference edits
    // this task's own copy, which grows from 12 entries to 14; the other five tasks keep the
    // shared list.
    std::vector<int32_t>& skillDialog = appropriateMethods_[E_TaskId::SkillDialog];
    skillDialog.insert(skillDialog.end(), gone.begin(), gone.end());
    for (E_TaskId task :
         {E_TaskId::UnitPut, E_TaskId::AttackPickup, E_TaskId::Unused14, E_TaskId::PlayerAttack, E_TaskId::Unused30})
        appropriateMethods_[task] = attacks;
    appropriateMethods_[E_TaskId::FlipAnimation] = ids({Method::SynchroAccepted});
    // No other list holds MultiBeatResult, so the dispatch reaches runMultiMultiBeatResult just
    // while this task is current.
    appropriateMethods_[E_TaskId::BeatRunning] =
        ids({Method::DenyUserOperation, Method::MultiBeatResult, Method::GoodJob, Method::LocalConnectionLost,
             Method::LocalConnectionLost, Method::LocalConnectionClosed});
    // A guest who has won hears the host leaving and the connection going: its win is fixed either way.
    appropriateMethods_[E_TaskId::WaitHostWin] =
        ids({Method::BattleFinish, Method::HostWin, Method::GoodJob, Method::HostDisconnectedInBattle,
             Method::LocalConnectionLost, Method::LocalConnectionClosed});
}

// An unknown task gets the static empty list, so the returned reference is valid in either case. A
// reference into the table lasts until InitializeAppropriateMethodIdList clears it, so callers
// should not store it.
const std::vector<int32_t>& Reversi::getAppropriateMethods(E_TaskId task) const {
    static const std::vector<int32_t> none;
    const auto found = appropriateMethods_.find(task);
    return found == appropriateMethods_.end() ? none : found->second;
}

// The task is read anew on each call and at most one packet is handled. When a handler moves the
// scene to another task, the next packet is already chosen by the new task's list.
void Reversi::dispatchMultiPlayMessage() {
    reversi::battle::multi::Adapter* adapter = manage_->GetMultiPlayAdapter();
    const std::vector<int32_t>& accepted = getAppropriateMethods(taskId_);
    // With an empty list the adapter is not asked at all, so its messages stay where they are.
    if (!adapter || accepted.empty()) return;
    Packet packet;
    if (adapter->getAppropriateAction(std::vector<int>(accepted.begin(), accepted.end()), &packet))
        runMultiPlayAction(packet);
}

// Sends a packet to the handler of its method. A new message needs a case here and a place in the
// lists above; without the latter the dispatch does not ask for it. SynchroAccepted,
// SynchroFinished, RoomMemberJoined and RoomMemberLeft are listed but have no case, so they end in
// the default.
void Reversi::runMultiPlayAction(const Packet& packet) {
    switch (static_cast<Method>(packet.method)) {
    case Method::TurnActionFinished: runMultiTurnActionFinish(packet); break;
    case Method::TurnChange: runMultiTurnChange(packet); break;
    case Method::ServerTurnTimeout: runMultiServerTurnTimeout(packet); break;
    case Method::ClientTurnTimeout: runMultiClientTurnTimeOut(packet); break;
    case Method::PutOnCell: runMultiPutCell(packet); break;
    case Method::SetUnitSkillRun: runMultiSetUnitSkillRun(packet); break;
    case Method::DirectSkillRise: runMultiDirectSkillRise(packet); break;
    case Method::BattleLoseDialogResult: runMultiBattleLoseDialogResult(packet); break;
    case Method::DecisionTimingBeat: runMultiDecisionTimingBeat(packet); break;
    case Method::SynchroPoint: runMultiSynchroPoint(packet); break;
    case Method::SynchroForecastDetermined: runMultiSynchroForecastDetermined(packet); break;
    case Method::MultiBeatRise: runMultiMultiBeatRise(packet); break;
    case Method::MultiBeatResult: runMultiMultiBeatResult(packet); break;
    case Method::GoodJob: runMultiGoodJob(packet); break;
    // These four and the two give-ups further down all end in disconnectPlayer with the packet's
    // player id.
    case Method::HostDisconnectedInBattle: runMultiDiscconectInBattleHost(packet); break;
    case Method::GuestDisconnectedInBattle: runMultiDiscconectInBattleGuest(packet); break;
    case Method::HostDisconnectedInRoom: runMultiDiscconectInRoomHost(packet); break;
    case Method::GuestDisconnectedInRoom: runMultiDiscconectInRoomGuest(packet); break;
    case Method::DenyUserOperation: runMultiDenyUserOperation(packet); break;
    case Method::ChangeTargetEnemy: runMultiChangeTargetEnemy(packet); break;
    case Method::HostGiveUp: runMultiGiveupHost(packet); break;
    case Method::GuestGiveUp: runMultiGiveupGuest(packet); break;
    case Method::HostLose: runMultiLoseHost(packet); break;
    case Method::HostWin: runMultiWinHost(packet); break;
    case Method::BattleFinish: runMultiClientMethodBattleFinish(packet); break;
    case Method::LocalConnectionClosed: runMultiCloseConnection(packet); break;
    case Method::LocalConnectionLost: runMultiUnexpectedClose(packet); break;
    default: break; // accepted only to be taken from the queue
    }
}

// Handlers whose messages change nothing here.
void Reversi::runMultiTurnActionFinish(const Packet&) {}
void Reversi::runMultiClientTurnTimeOut(const Packet&) {}
void Reversi::runMultiDecisionTimingBeat(const Packet&) {}
void Reversi::runMultiChangeTargetEnemy(const Packet&) {}
void Reversi::runMultiLoseHost(const Packet&) {}

// Gives 0 when there is no player record. isGroupPlayerId refuses 0, so that value is not mistaken
// for a member.
int64_t Reversi::ownPlayerId() const {
    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    return main ? main->getTPlayerMainId() : 0;
}

// The host is whoever stands at position 0 of the man group; 0 means that there is no group or no
// such player.
int64_t Reversi::hostPlayerId() const {
    reversi::battle::player::Group* group = manage_->GetPlayerManage()->GetManGroup();
    Object* host = group ? group->GetPlayer(0) : nullptr;
    return host ? host->GetTPlayerMainId() : 0;
}

// Compares a member's own id and not the controlling one, so a member already handed to the host
// is still found under the id of the player who left.
bool Reversi::isGroupPlayerId(int64_t playerId) const {
    reversi::battle::player::Group* group = manage_->GetPlayerManage()->GetManGroup();
    if (!group || playerId == 0) return false;
    for (Object* member : group->GetQueueList())
        if (member->GetTPlayerMainId() == playerId) return true;
    return false;
}

// Compares the controlling id, which follows a hand-over. If player 200 left and host 100 took
// over, then on that member's turn a packet from 100 passes and one from 200 does not. A com
// player's turn belongs to no sender.
bool Reversi::isFromPlayerOfTurn(const Packet& packet) const {
    const reversi::battle::mode::Normal* normal = getNormalMode();
    const Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    return practice && !practice->IsCom() && practice->GetControlTPlayerMainId() == packet.playerId;
}

bool Reversi::isMultiConnected() const { return manage_ && manage_->IsMulti() && !manage_->ShouldGoNextAction(); }

// Takes the held beat and leaves a default one in its place, so that one decision is not replayed
// twice. isExistsTimingBeatStack reads a scale of 0 as nothing held.
Reversi::TimingBeatStackData Reversi::pickStackBeatData() {
    TimingBeatStackData picked = stackBeatData_;
    stackBeatData_ = TimingBeatStackData();
    return picked;
}

// Held data counts only while the model reports another player's turn; on other turns the answer
// is false even if a scale is still stored.
bool Reversi::isExistsTimingBeatStack() const {
    return manage_ && manage_->IsMultiOtherTurn() && stackBeatData_.scale != 0;
}

// Compares this device's ring with the scale at which the other player decided and shows that
// decision at the same size. Nothing happens until readyMultiPlayTimingBeat_ is set and the board
// view exists.
void Reversi::checkMultiPlayTimingBeatFinish() {
    if (!readyMultiPlayTimingBeat_ || !views_->board) return;
    const float first = views_->board->getTimingBeatScaleValue();
    const float current = views_->board->getTimingBeatScaleValue();
    // Stored before the returns below, so the next call compares with this call's scale even when
    // nothing is decided now.
    const float previous = std::exchange(timingBeatLastScale_, current);
    if (!manage_->IsMulti() || current == 0) return;
    // The ring shrinks past the scale at which the other player decided.
    if (stackBeatData_.scale > current && previous > first) {
        // The data is taken and the flag cleared before the animations start, so the next call
        // ends at the first test. picked keeps the beat type for both animations.
        const TimingBeatStackData picked = pickStackBeatData();
        readyMultiPlayTimingBeat_ = false;
        views_->board->runDecisionTimingBeatAnimation(picked.beatType);
        views_->board->runTimingBeatGradeAnimtaion(picked.beatType);
    }
}

} // namespace reversi::scene::battle
