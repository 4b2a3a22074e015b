// Multiplayer moments that everyone shares: the lose dialog's choice, the beat mode opened for all and its
// joined result, the cheer, and the host's win that releases the guests.
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/multi/Manager.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/battle/modal/MultiBeatEntrance.h"
#include "reversi/scene/battle/modal/ResultLose.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"

namespace reversi::scene::battle {

namespace {
constexpr const char* GOOD_JOB_SOUND = "sound/se/good";
} // namespace

void Reversi::runMultiBattleLoseDialogResult(const Packet& packet) {
    // The host decides for everybody.
    if (packet.playerId != hostPlayerId() || packet.playerId == ownPlayerId()) return;
    // Any other choice is ignored before the dialog is touched, so it stays open until a valid
    // answer comes.
    if (packet.chose != modal::ResultLose::CONTINUE && packet.chose != modal::ResultLose::GIVE_UP) return;
    if (engine::Node* shown = getChildByTag(kLoseModalTag)) shown->removeFromParent();
    if (packet.chose == modal::ResultLose::CONTINUE)
        onRespawn();
    else
        replaceSceneBattleResult(RESULT_LOSE);
}

void Reversi::runMultiMultiBeatRise(const Packet& packet) {
    // Only the player of the turn may open the beat mode for everybody.
    if (!isFromPlayerOfTurn(packet)) return;
    closeActiveDialog();
    if (views_->dock) views_->dock->deatachTurnLimitCountDown();
    // An entrance that is already there is reused; a new one is made only when none exists, and it
    // reports back to this scene.
    if (!beatEntrance_) {
        modal::MultiBeatEntrance* entrance = modal::MultiBeatEntrance::create(manage_.get());
        if (!entrance) return;
        entrance->setPostTarget(this);
        beatEntrance_ = entrance;
        addChild(entrance, zorder::kBeatEntrance);
    }
    // The kept entrance may be of another type. In that case the method stops here and the task
    // does not move on to BeatLoading.
    auto* entrance = dynamic_cast<modal::CrazyBeatEntrance*>(beatEntrance_.get());
    if (!entrance) return;
    entrance->destroyButton();
    entrance->attachCrazyBeatNaviAnimation();
    entrance->riseMultiBeat();
    nextTask(E_TaskId::BeatLoading);
}

// The result can arrive before this device is ready for it, so it is parked first and delivery is
// tried at once. A newer result replaces one that is still parked.
void Reversi::runMultiMultiBeatResult(const Packet& packet) {
    pendingBeatResult_ = std::make_unique<Packet>(packet);
    deliverPendingBeatResult();
}

// May be called at any time and as often as needed: until a result, a beat scene and its MultiWait
// task come together, it leaves the result parked.
void Reversi::deliverPendingBeatResult() {
    // The joined chains count once this device has finished its own and waits for the others.
    if (!pendingBeatResult_ || !beatScene_ || beatScene_->getTask() != mode::CrazyBeat::E_CrazyBeat_TaskId::MultiWait)
        return;
    // Moved out before use, so that pendingBeatResult_ is empty and a further call cannot deliver
    // the same result twice.
    const std::unique_ptr<Packet> result = std::move(pendingBeatResult_);
    std::map<int64_t, int> chains(result->chain.begin(), result->chain.end());
    reversi::battle::player::Manage* players = manage_->GetPlayerManage();
    const int32_t target = result->targetNumberOfGroup;
    const bool known =
        players->GetComGroup() && target >= 0 && static_cast<uint32_t>(target) < players->GetComGroup()->GetCount();
    // A target that names no enemy becomes the default one.
    beatScene_->resultMultiBeat(chains,
                                known ? target : players->GetComGroup()->FindHighestAttackPlayerNumberOfGroup());
}

// Shows the cheer on the gauge of the sender's first member in the queue, since one player may own
// several. The gauge shares the member's index. The sound plays even if no gauge was found.
void Reversi::runMultiGoodJob(const Packet& packet) {
    reversi::battle::player::Group* group = manage_->GetPlayerManage()->GetManGroup();
    if (!group || !isGroupPlayerId(packet.playerId)) return;
    const auto members = group->GetQueueList();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i]->GetTPlayerMainId() != packet.playerId) continue;
        if (i < views_->technicBeats.size()) views_->technicBeats[i]->attachAnimationGoodJob();
        break;
    }
    lib::extension::sound::SoundSingleton::PlaySE(GOOD_JOB_SOUND);
}

void Reversi::sendMultiGoodJobFromTouch() {
    // Only a waiting player can cheer, and only while connected and not held back by
    // CheckCancelGoodJob.
    if (!isMultiConnected() || !manage_->IsMultiOtherTurn() || manage_->CheckCancelGoodJob()) return;
    manage_->GetMultiPlayManager()->SendWebsocketClientGoodJob();
}

// Works as a pair with runMultiClientMethodBattleFinish. Both accept only the host and set the
// same flag, but this one counts when the battle does not wait for the host's commit and the other
// when it does, so just one of the two messages releases the win in either setting.
void Reversi::runMultiWinHost(const Packet& packet) {
    if (packet.playerId != hostPlayerId()) return;
    if (!reversi::battle::Manage::IsMultiPlayWaitHostCommit()) manage_->setMultiWinFinish(true);
}

void Reversi::runMultiClientMethodBattleFinish(const Packet& packet) {
    if (packet.playerId != hostPlayerId()) return;
    if (reversi::battle::Manage::IsMultiPlayWaitHostCommit()) manage_->setMultiWinFinish(true);
}

} // namespace reversi::scene::battle
