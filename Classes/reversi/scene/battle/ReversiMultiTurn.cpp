// Multiplayer turns: who may operate, the steps every player finishes together, the server's time limit
// and the banners of whose turn it is.
#include <string>

#include "engine/text/Label.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/multi/Adapter.h"
#include "reversi/battle/multi/Manager.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/ReversiViews.h"

namespace reversi::scene::battle {

namespace {

using Method = reversi::battle::multi::E_Websocket_Method_Id;
using Step = reversi::battle::multi::E_TurnTask;

// Holds both banners: the one for this device's turn and the one for waiting.
constexpr const char* TURN_BANNER_DIRECTORY = "battle/production/multi_play_turn/Published-iOS/";
constexpr const char* OWN_TURN_BANNER = "2.ccbi";
constexpr const char* WAIT_TURN_BANNER = "1.ccbi";
// The label of the waiting banner that counts the turns until this device's.
constexpr int TURN_COUNT_TAG = 12;

} // namespace

// Sets up a player's turn on this device: who may operate, whether a chosen cell is a put or a
// forecast, which banner shows, and fresh flags and countdown. It does nothing outside multiplayer
// or when ShouldGoNextAction holds.
void Reversi::setMultiPlayTurnSetting(Object* player) {
    if (!player || !manage_->IsMulti() || manage_->ShouldGoNextAction()) return;
    reversi::battle::player::Group* group = player->GetGroup();
    const int64_t own = ownPlayerId();
    const int32_t turnsToWait = group ? group->GetCurrentTurnDiff(own) : 0;
    reversi::battle::mode::Normal* normal = getNormalMode();
    Views& v = *views_;
    if (multiTurnBanner_) multiTurnBanner_->removeFromParent();
    // Decided by who controls the player, not by who owns it, so a member taken over by this
    // device counts as its own turn.
    const bool mine = player->GetControlTPlayerMainId() == own;
    if (mine) {
        manage_->SetMultiPlayAllowOperation(true);
        if (normal) normal->SetIsSyncroBeat(false);
        multiTurnBanner_ = lib::extension::util::readCCBIOnce(TURN_BANNER_DIRECTORY, OWN_TURN_BANNER);
        removeSynchroBeatAnimation();
    } else {
        manage_->SetMultiPlayAllowOperation(false);
        // Turns this device's choices into forecasts. runMultiPutCell and the timeout switch it
        // off again before a real move is played.
        if (normal) normal->SetIsSyncroBeat(true);
        multiTurnBanner_ = lib::extension::util::readCCBIOnce(TURN_BANNER_DIRECTORY, WAIT_TURN_BANNER);
        if (auto* label = dynamic_cast<engine::Label*>(
                lib::extension::util::getOffspringByTag(multiTurnBanner_.get(), TURN_COUNT_TAG)))
            label->setString(std::to_string(turnsToWait));
        if (v.dock) v.dock->attachThinkingAnimation();
    }
    // Both flags belong to the turn before. Left up, the first would keep
    // runMultiDenyUserOperation from reporting a timeout, and the second would keep sendOwnPut
    // from sending this device's put.
    manage_->SetInMultiPlayTurnProgress(false);
    manage_->SetMultiPlayTimeLimitTurnChange(false);
    if (multiTurnBanner_) addChild(multiTurnBanner_.get(), zorder::kMultiTurnBanner);
    if (v.dock) v.dock->attachTurnLimitCountDown();
}

// Reports that this device is done with a step. Connected, it only sends, and the flag is set
// later by runMultiTurnChange; alone, there is nobody to wait for and the flag is set on the spot.
void Reversi::finishMultiStep(Step step) {
    if (isMultiConnected()) {
        // Everybody's 3000 comes back as one 3001, which releases the step (the polls of tasks 1, 26, 36).
        manage_->GetMultiPlayManager()->SendTurnChange(static_cast<int>(step));
        return;
    }
    switch (step) {
    case Step::TurnChange: manage_->setTurnChangeFlag(true); break;
    case Step::SkillFinished: manage_->setSkillFinishFlag(true); break;
    case Step::CrazyBeatFinished: manage_->setCrazybeatFinishFlag(true); break;
    }
}

// Sets the flag a waiting task polls directly, with no message involved. Tasks that wait for
// nobody fall to the default and change nothing.
void Reversi::releaseMultiStep(E_TaskId task) {
    switch (task) {
    case E_TaskId::TurnChangeModal: manage_->setTurnChangeFlag(true); break;
    case E_TaskId::SkillFinishing: manage_->setSkillFinishFlag(true); break;
    case E_TaskId::BeatFinishing: manage_->setCrazybeatFinishFlag(true); break;
    case E_TaskId::WaitHostWin: manage_->setMultiWinFinish(true); break;
    default: break;
    }
}

void Reversi::runMultiTurnChange(const Packet& packet) {
    // A barrier's release counts only in the step it ends; a stale one would skip a step.
    switch (static_cast<Step>(packet.taskId)) {
    case Step::TurnChange:
        // Example: a SkillFinished release that comes while the scene already shows
        // TurnChangeModal matches its case but not its task, so no flag is set.
        if (taskId_ == E_TaskId::TurnChangeModal) manage_->setTurnChangeFlag(true);
        break;
    case Step::SkillFinished:
        if (taskId_ == E_TaskId::SkillFinishing) manage_->setSkillFinishFlag(true);
        break;
    case Step::CrazyBeatFinished:
        if (taskId_ == E_TaskId::BeatFinishing) manage_->setCrazybeatFinishFlag(true);
        break;
    }
}

// Ends a human's turn that ran out of time by letting the autopilot move. It first clears what the
// player had begun (open page, target, cell, skill), then restarts the turn, and last shuts out
// forecasts for it.
void Reversi::runMultiServerTurnTimeout(const Packet&) {
    if (isInCrazyBeat() || manage_->IsMultiPlayButLoneliness()) return;
    reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    if (!practice || practice->IsCom()) return;
    Views& v = *views_;
    if (v.dock) v.dock->detachThinkingAnimation();
    // Keeps sendOwnPut quiet: the move is now made by autopilot and is not to be sent as the
    // player's own put.
    manage_->SetMultiPlayTimeLimitTurnChange(true);
    practice->SetAutoPilot(true);
    // The waiting devices would otherwise take the automatic move for a forecast and never play it.
    normal->SetIsSyncroBeat(false);
    // The open page goes without a task change: the turn start below runs once, so one search starts.
    if (taskId_ != E_TaskId::TurnActive)
        if (engine::Node* open = getChildByTag(kModalTagBase + static_cast<int32_t>(taskId_))) open->removeFromParent();
    reversi::battle::player::Manage* players = manage_->GetPlayerManage();
    reversi::battle::Manage::SetDefaultTarget(players->GetManGroup(), players->GetComGroup());
    practice->InitSelectPoint();
    if (reversi::battle::player::Deck* deck = practice->GetDeck())
        if (Unit* leading = deck->TopStackUnitList()) leading->SetSkillTriggerReservation(false);
    // skillUnit_ can differ from the unit now leading the deck, so both reservations are
    // withdrawn. One left over would let the automatic move start with a skill the player never
    // confirmed.
    if (skillUnit_) skillUnit_->SetSkillTriggerReservation(false);
    skillUnit_ = nullptr;
    nextTask(E_TaskId::TurnActive);
    if (reversi::battle::player::Group* group = practice->GetGroup())
        for (Object* member : group->GetQueueList()) member->SetSendSynchroWait(true);
    // The wait marks above refuse forecasts still to come; this removes the ones already queued,
    // which would otherwise be handled during the automatic move.
    if (reversi::battle::multi::Adapter* adapter = manage_->GetMultiPlayAdapter())
        for (Method dropped : {Method::SynchroPoint, Method::SynchroForecastDetermined, Method::SynchroFinished})
            adapter->removeMethodIdPacket(dropped);
    practice->SetDeterminedSynchro(false);
}

void Reversi::runMultiDenyUserOperation(const Packet&) {
    closeActiveDialog();
    if (isInCrazyBeat() || manage_->IsMultiPlayButLoneliness() || manage_->IsInMultiPlayTurnProgress() ||
        manage_->IsMultiOtherTurn())
        return;
    // Raised before sending, so that a repeated denial returns at the test above and the timeout
    // goes out once per turn.
    manage_->SetInMultiPlayTurnProgress(true);
    manage_->GetMultiPlayManager()->SendWebsocketClientTurnTimeout();
}

// Not symmetrical: hiding also takes the thinking animation and the turn notice off the dock,
// while showing only brings the name labels back.
void Reversi::setVisibleForMultiBeat(bool visible) {
    for (const auto& gauge : views_->technicBeats) gauge->setNameLabelVisible(visible);
    if (visible || !views_->dock) return;
    views_->dock->detachThinkingAnimation();
    views_->dock->detachMultiActiveTurnNotification();
}

// Takes down the signs of a running turn from the dock and the battle view; either view may be
// absent.
void Reversi::detachMultiPlayAnimation() {
    Views& v = *views_;
    if (v.dock) {
        v.dock->detachThinkingAnimation();
        v.dock->deatachTurnLimitCountDown();
        v.dock->detachMultiActiveTurnNotification();
    }
    if (v.battle) v.battle->detachActiveTurnNotification();
}

} // namespace reversi::scene::battle
