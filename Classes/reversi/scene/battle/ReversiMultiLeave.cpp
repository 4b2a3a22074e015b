// Multiplayer departures: a player leaving or giving up, the connection lost, and the battle going on
// on this device alone.
#include <string>

#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/multi/Adapter.h"
#include "reversi/battle/multi/Manager.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/common/dialog/DialogOK.h"

namespace reversi::scene::battle {

namespace {

using Method = reversi::battle::multi::E_Websocket_Method_Id;
using common::dialog::DialogOK;

constexpr const char* LEFT_TITLE = "切断確認";
constexpr const char* HOST_LEFT_TEXT = "ホストから切断されました。\nプレイが続行できません。";
constexpr const char* GUEST_LEFT_SUFFIX = "さんが退室しました。";
constexpr const char* LOST_TITLE = "確認";
constexpr const char* HOST_LOST_TEXT = "サーバーから切断されました。";
constexpr const char* GUEST_LOST_TEXT = "サーバーから切断されました。\nゲームを続行できません。";
constexpr int CENTRE = 1;

// Gives a dialog that is filled in but belongs to no scene yet; the caller sets the callback and
// adds it. The result is null when the dialog cannot be created.
DialogOK* okDialog(const char* title, const std::string& text) {
    DialogOK* dialog = DialogOK::create();
    if (!dialog) return nullptr;
    dialog->show(title, "OK", false);
    dialog->setContentText(text, CENTRE);
    return dialog;
}

} // namespace

// Leaving the battle, leaving the room and giving up all count as a departure, so several of these
// messages may concern the same player.
void Reversi::runMultiDiscconectInBattleHost(const Packet& packet) { disconnectPlayer(packet.playerId); }
void Reversi::runMultiDiscconectInBattleGuest(const Packet& packet) { disconnectPlayer(packet.playerId); }
void Reversi::runMultiDiscconectInRoomHost(const Packet& packet) { disconnectPlayer(packet.playerId); }
void Reversi::runMultiDiscconectInRoomGuest(const Packet& packet) { disconnectPlayer(packet.playerId); }
void Reversi::runMultiGiveupHost(const Packet& packet) { disconnectPlayer(packet.playerId); }
void Reversi::runMultiGiveupGuest(const Packet& packet) { disconnectPlayer(packet.playerId); }

// Ignores this device's own id, id 0 and ids outside the group. When the host goes, the battle
// ends here once the dialog is closed; when a guest goes, its members pass to the host and play
// continues.
void Reversi::disconnectPlayer(long long playerId) {
    reversi::battle::player::Group* group = manage_->GetPlayerManage()->GetManGroup();
    if (!group || playerId == ownPlayerId() || !isGroupPlayerId(playerId)) return;
    const bool host = playerId == hostPlayerId();
    // Once the win is fixed, a departure opens no dialog and hands nobody over.
    if (manage_->GetFixedWin()) {
        // A guest who has won keeps the win: the host's commit will not come any more.
        if (host && manage_->IsMultiGuest()) manage_->setMultiWinFinish(true);
        return;
    }
    Object* leaver = group->GetPlayerFromTPlayerMainId(playerId);
    // handMembersToHost clears this flag, so a second message about the same guest stops here and
    // opens no second dialog.
    if (!leaver || !leaver->GetIsConnecting()) return;
    if (host) {
        if (views_->dock) views_->dock->detachMultiActiveTurnNotification();
        if (reversi::battle::multi::Adapter* adapter = manage_->GetMultiPlayAdapter()) adapter->close();
        showMultiDisconnectDialog(HOST_LEFT_TEXT, true);
        return;
    }
    // Copied before the members change hands, so that the dialog names the player who left.
    const std::string name = leaver->GetPlayerName();
    handMembersToHost(playerId);
    // Asked after the hand-over, so the group answers with its members' new state. With one player
    // left there is nobody to wait for, and the turn countdown is taken away.
    if (group->GetCountUniquePlayer() == 1) {
        if (views_->dock) views_->dock->deatachTurnLimitCountDown();
        manage_->SetIsMultiPlayButLoneliness(true);
    }
    showMultiDisconnectDialog(name + GUEST_LEFT_SUFFIX, false);
}

// Puts the leaver's members under the host's control; an id of 0 selects all members, as when the
// connection is lost. With queue owners 100, 200, 100, 200 and leaver 200, the members and gauges
// at 1 and 3 change.
void Reversi::handMembersToHost(int64_t leaverId) {
    reversi::battle::player::Group* group = manage_->GetPlayerManage()->GetManGroup();
    Object* host = group ? group->GetPlayer(0) : nullptr;
    if (!host) return;
    const auto members = group->GetQueueList();
    for (std::size_t i = 0; i < members.size(); ++i) {
        Object* member = members[i];
        if (leaverId != 0 && member->GetTPlayerMainId() != leaverId) continue;
        // The member keeps its own id, which isGroupPlayerId and hostPlayerId go on reading; only
        // the control moves.
        member->SetControlTPlayerMainId(host->GetTPlayerMainId());
        member->SetIsConnecting(false);
        // The gauge is found by queue index, and the test covers a list with fewer gauges than
        // members.
        if (i < views_->technicBeats.size()) views_->technicBeats[i]->setPlayerName(host->GetPlayerName());
    }
}

void Reversi::showMultiDisconnectDialog(const std::string& text, bool host) {
    DialogOK* dialog = okDialog(LEFT_TITLE, text);
    if (!dialog) return;
    // The two lambdas have different types, so both are wrapped in Selector to give the
    // conditional one type. The weak pointer lets a callback that comes after the scene is gone do
    // nothing.
    dialog->setCallback(host ? DialogOK::Selector([self = engine::WeakPtr<Reversi>(this)](engine::Node*, void*) {
        if (Reversi* alive = self.get()) alive->onMultiHostLeftClosed();
    })
                             : DialogOK::Selector([self = engine::WeakPtr<Reversi>(this)](engine::Node*, void*) {
                                   if (Reversi* alive = self.get()) alive->onMultiGuestLeftClosed();
                               }));
    addChild(dialog, zorder::kModal);
}

void Reversi::onMultiHostLeftClosed() {
    nextTask(E_TaskId::TurnActive);
    replaceSceneBattleResult(RESULT_GIVE_UP);
}

// The active member may have just passed to the host, so the turn is set up again for it under its
// new control.
void Reversi::onMultiGuestLeftClosed() {
    reversi::battle::player::Group* group = manage_->GetPlayerManage()->GetManGroup();
    if (group) setMultiPlayTurnSetting(group->GetPlayer(group->GetActiveNumberOfGroup()));
}

void Reversi::runMultiCloseConnection(const Packet& packet) {
    manage_->SetDisableConnection(true);
    runMultiUnexpectedClose(packet);
}

// With the win fixed there is no dialog, and a guest marks its win as finished because no word
// from the host can arrive any more.
void Reversi::runMultiUnexpectedClose(const Packet&) {
    manage_->SetDisableConnection(true);
    if (manage_->GetFixedWin()) {
        if (manage_->IsMultiGuest()) manage_->setMultiWinFinish(true);
        return;
    }
    // The host can play on alone, so its text lacks the line saying that the game cannot go on.
    // onMultiConnectionLostClosed makes the same distinction: the host continues, a guest goes to
    // the result as a give-up.
    DialogOK* dialog = okDialog(LOST_TITLE, manage_->IsMultiHost() ? HOST_LOST_TEXT : GUEST_LOST_TEXT);
    if (!dialog) return;
    dialog->setCallback([self = engine::WeakPtr<Reversi>(this)](engine::Node*, void*) {
        if (Reversi* alive = self.get()) alive->onMultiConnectionLostClosed();
    });
    addChild(dialog, zorder::kConnectionLostDialog);
}

void Reversi::onMultiConnectionLostClosed() {
    if (manage_->IsMultiHost()) {
        setMultiPlaySaveDataSetting();
        return;
    }
    replaceSceneBattleResult(RESULT_GIVE_UP);
}

// Turns the battle into one played on this device alone. The members are handed over first, so
// that what is released afterwards already finds them under the host's control.
void Reversi::setMultiPlaySaveDataSetting() {
    reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    reversi::battle::player::Group* group =
        practice && !practice->IsCom() ? practice->GetGroup() : manage_->GetPlayerManage()->GetManGroup();
    if (!group) return;
    handMembersToHost(0);
    manage_->SetMultiPlayAllowOperation(true);
    manage_->SetInMultiPlayTurnProgress(false);
    if (normal) normal->SetIsSyncroBeat(false);
    releaseMultiStep(taskId_);
    // A direct skill whose echo will not come any more runs here.
    const bool awaitingEcho =
        taskId_ == E_TaskId::SkillDialog && !getChildByTag(kModalTagBase + static_cast<int32_t>(E_TaskId::SkillDialog));
    // The task is still SkillDialog but its tagged modal is gone: the choice was made and its echo
    // was awaited. The skill then runs with the owner's current target, since otherwise the battle
    // would stay waiting in this task.
    if (awaitingEcho && skillUnit_ && skillUnit_->GetOwner())
        runMultiSkillOfMember(skillUnit_->GetOwner(), skillUnit_->GetOwner()->GetTargetNumberOfGroup());
}

// Takes the dock's turn displays away, closes the adapter and reports which side gave up. On the
// receiving devices the method leads through runMultiGiveupHost or runMultiGiveupGuest to
// disconnectPlayer.
void Reversi::runMultiGiveup() {
    if (views_->dock) {
        views_->dock->deatachTurnLimitCountDown();
        views_->dock->detachMultiActiveTurnNotification();
    }
    if (reversi::battle::multi::Adapter* adapter = manage_->GetMultiPlayAdapter()) adapter->close();
    if (reversi::battle::multi::Manager* sender = manage_->GetMultiPlayManager())
        sender->SendWebsocketClientSimpleMessage(manage_->IsMultiHost() ? Method::HostGiveUp : Method::GuestGiveUp);
}

} // namespace reversi::scene::battle
