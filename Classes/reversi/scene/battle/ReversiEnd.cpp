// The end of a battle: the result modal, the player's choice after a loss, and the commit that keeps the result
// where it survives a crash before handing it to the quest result scene.
#include "engine/core/Log.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/battle/multi/Manager.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/multi/Adapter.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/battle/sound/Controller.h"
#include "reversi/quest/rule/ControllerSingleton.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/battle/modal/ResultLose.h"
#include "reversi/scene/battle/modal/ResultWin.h"
#include "reversi/scene/battle/modal/menu/GiveUp.h"
#include "reversi/scene/quest/StageFinish.h"

namespace reversi::scene::battle {

namespace {

// The player's tutorial progress beyond which results are kept for the server.
constexpr uint32_t TUTORIAL_DONE_AFTER = 9;

} // namespace

// The win condition is modelled as a quest rule, so a reported violation of WinHitPoint means the
// battle is won. Do not negate the result.
bool Reversi::isWonBattle() const {
    return reversi::quest::rule::ControllerSingleton::GetInstance()->HasViolation(
        reversi::quest::rule::E_Rule_Id::WinHitPoint);
}

// With no saved battle the answer is false, the same as for a battle that was not restored.
bool Reversi::restoredBattle() const {
    const reversi::battle::save::Battle* battle =
        reversi::battle::save::ControllerSingleton::GetInstance()->GetBattle();
    return battle && battle->restoreFlag;
}

void Reversi::attachResultModal() { attachResultModal(isWonBattle()); }

// Takes the outcome from the caller, while the overload without arguments asks isWonBattle. The
// task changes before the modal is created, so it is ResultModal even when creation fails;
// replaceSceneBattleResult checks for that task.
void Reversi::attachResultModal(bool win) {
    nextTask(E_TaskId::ResultModal);
    if (win) {
        modal::ResultWin* shown = modal::ResultWin::create();
        if (!shown) return;
        shown->setReversi(this);
        shown->setParentNotificationId(static_cast<int32_t>(E_CCNotification_Id::WinModal));
        shown->setPostTarget(this);
        addChild(shown, zorder::kModal);
        return;
    }
    modal::ResultLose* shown = modal::ResultLose::create();
    if (!shown) return;
    shown->setReversi(this);
    shown->setParentNotificationId(static_cast<int32_t>(E_CCNotification_Id::LoseModal));
    shown->setPostTarget(this);
    // The lose modal carries its own tag so that it can be looked up among the children; the win
    // modal is added without one.
    addChild(shown, zorder::kModal, kLoseModalTag);
}

// Continuing respawns in this scene, giving up ends the battle as a loss, and any other value
// changes nothing here. In a multi battle the raw choice is sent on in every case.
void Reversi::notificationActionLose(unsigned choice) {
    if (choice == modal::ResultLose::CONTINUE)
        onRespawn();
    else if (choice == modal::ResultLose::GIVE_UP)
        replaceSceneBattleResult(RESULT_LOSE);
    if (reversi::battle::multi::Manager* sender = manage_->IsMulti() ? manage_->GetMultiPlayManager() : nullptr)
        sender->SendWebsocketClientMethodBattleLoseDialogResult(static_cast<int>(choice));
}

// A missing payload, or one of another type, counts as not confirmed and leads back to the battle
// menu.
void Reversi::notificationActionGiveup(engine::Ref* payload) {
    auto* data = dynamic_cast<modal::menu::GiveUp::CCNotificationData*>(payload);
    if (data && data->giveupResult == modal::menu::GiveUp::CONFIRMED) {
        replaceSceneBattleResult(RESULT_GIVE_UP);
        return;
    }
    attachMenuModal();
}

// Continues a lost battle in place. Respawn comes first, so the gauge, the board, the music and
// the two point displays are refreshed after the battle data has been dealt with. The music is
// picked again from the stage data and from whether this is the last floor.
void Reversi::onRespawn() {
    if (!manage_->Respawn()) engine::log::warning("Reversi::onRespawn: the battle could not be continued");
    simpleNotifySelf(E_CCNotification_Id::TechnicGaugeRun);
    detachBeatAnimations();
    if (views_->background) views_->background->runBlackoutBack();
    if (views_->board) views_->board->runBoardChangeAnimation();
    reversi::battle::sound::Controller::PlayBGMFromStageData(getStage().mStageMain, getNormalMode()->HasLastFloor());
    simpleNotifySelf(E_CCNotification_Id::HitPointRefresh);
    simpleNotifySelf(E_CCNotification_Id::SkillPointRefresh);
}

// Holds back a multi guest's win: from the result modal the guest goes to WaitHostWin instead of
// committing. A loss, a give-up or a host's result passes straight through. The task is part of
// the test so that a win settled elsewhere can pass: runMultiFixedWin enters FixedWin first and
// therefore commits at once.
void Reversi::replaceSceneBattleResult(int code) {
    if (manage_->IsMultiGuest() && code == RESULT_WIN && taskId_ == E_TaskId::ResultModal) {
        nextTask(E_TaskId::WaitHostWin);
        return;
    }
    replaceSceneBattleResultCommit(code);
}

// Packs the outcome, stores it, closes the multi play and switches to the quest result scene.
// Several paths can lead here, and the flag set at the top makes the first one count, so the
// result is stored and the scene replaced once.
void Reversi::replaceSceneBattleResultCommit(int code) {
    if (committed_) return;
    committed_ = true;
    reversi::battle::player::Group* group = manage_->GetPlayerManage()->GetManGroup();
    auto input = std::make_unique<quest::StageFinish::PrepareData>();
    input->stage = getStage();
    // The stage held by the battle mode takes precedence over the scene's own, which serves as the
    // fallback when there is no normal mode.
    if (const reversi::battle::mode::Normal* normal = getNormalMode()) input->stage = normal->GetStageData();
    // Without a human group the result is built with an empty treasure list, and clearTurn below
    // becomes 0.
    input->result.Init(group ? group->GetTreasureList() : std::vector<lib::orm::VTreasure>{}, code);
    // The prepare data is read in a multi battle only; a single battle gets an empty room id.
    input->roomId = manage_->IsMulti() ? getPrepareDataAs<PrepareData>()->roomId : "";
    input->playMode = static_cast<unsigned>(manage_->GetQuestPlayMode());
    input->restoreFlag = restoredBattle();
    input->clearTurn = group ? group->GetTurn() : 0;
    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    // The comparison is strict: progress 9 does not keep the result, 10 does. Without a player
    // record the result is not kept.
    const bool keepResult = main && main->getTutorialScene() > TUTORIAL_DONE_AFTER;
    // The result is stored before the interrupted battle is dropped, so a crash in between loses neither.
    if (!reversi::battle::save::ControllerSingleton::GetInstance()->StoreResultThenDropBattle(SAVE_SET, input->Pack(),
                                                                                              keepResult))
        engine::log::warning("Reversi: the result or the end of the interrupted battle was not stored whole");
    if (manage_->IsMulti()) closeMultiPlay();
    unscheduleUpdate();
    // input is given away here, so everything that reads it, such as Pack() above, has to come
    // earlier.
    replaceScene(quest::StageFinish::scene(std::move(input)));
}

// Cuts the scene's ties to the socket before the scene is replaced. The socket manager is a
// singleton that outlives the scene, so its delegate has to be cleared or it would keep pointing
// at a scene that is gone. A guest also closes the connection; a host's is left open here.
void Reversi::closeMultiPlay() {
    unscheduleAllCallbacks();
    if (views_->dock) views_->dock->detachMultiActiveTurnNotification();
    auto* socket = lib::extension::socket::WebSocketManager::GetInstance();
    socket->unscheduleDelegate();
    socket->setDelegate(nullptr);
    if (manage_->IsMultiGuest()) socket->close(false);
}

// Ends a multi battle as won without waiting for the host. FixedWin must be entered before
// replaceSceneBattleResult, because a guest still in ResultModal would be sent to WaitHostWin.
void Reversi::runMultiFixedWin() {
    lib::extension::socket::WebSocketManager::GetInstance()->close(true);
    nextTask(E_TaskId::FixedWin);
    detachWaitAnimation(nullptr);
    replaceSceneBattleResult(RESULT_WIN);
}

} // namespace reversi::scene::battle
