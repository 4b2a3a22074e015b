/*
 * Works as a small state machine around server requests. nextTask either adds a request layer or
 * replaces the scene, and the layer's reports come back through onCCNotificationEvent, which picks
 * the next task. A first start goes from Initialize to GameStart; later starts begin at GameStart.
 * Once the start is reported, the stored player data decides which scene follows.
 */
#include "reversi/scene/system/Player.h"

#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/UserDefault.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/system/SceneOf.h"
#include "reversi/scene/system/initialization/TermsOfService.h"
#include "reversi/scene/system/layer/NetworkPrepare.h"
#include "reversi/scene/title/Title.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::system {

namespace {

using layer::NetworkPrepare;
using E_Report = NetworkPrepare::CCNotificationData::E_Notification_Id;

constexpr const char* ERROR_TITLE = "通信エラー";
constexpr const char* PLAYER_MISSING_TEXT = "プレーヤー情報の取得に失敗しました。\n取得し直します。";
constexpr int CENTRE = 1;

} // namespace

Player* Player::create() { return engine::makeAutoreleased<Player>(); }

engine::Scene* Player::scene() { return sceneOf<Player>(); }

void Player::onEnterTransitionDidFinish() {
    AbstractTransitionFadeScene::onEnterTransitionDidFinish();
    nextTask(UserDefault::IsInitialized() ? E_TaskId::GameStart : E_TaskId::Initialize);
    addCCNotification(this, NOTIFICATION_ID, &Player::onCCNotificationEvent);
}

void Player::onCustomTransitionFadeInFinish() {
    AbstractTransitionFadeScene::onCustomTransitionFadeInFinish();
    SetCustomTransitionFadeProceed(true, false);
}

void Player::onCustomTransitionFadeOutFinish() {
    // The reports stop before the contents are cleaned up, so a late one cannot start another task
    // on a scene that is going away.
    removeCCNotification(this, NOTIFICATION_ID);
    cleanupContents(false);
}

void Player::nextTask(E_TaskId task) {
    // Recorded before the request is made, because a refused request is repeated by passing task_
    // back into nextTask.
    task_ = task;
    switch (task) {
    case E_TaskId::Initialize:
    case E_TaskId::GameStart: {
        // Every attempt, a repeated one included, gets a new request layer that reports under this
        // scene's id.
        NetworkPrepare* request = NetworkPrepare::create();
        request->setParentNotificationId(NOTIFICATION_ID);
        addChild(request);
        if (task == E_TaskId::Initialize)
            request->Initialize();
        else
            request->GameStart();
        break;
    }
    case E_TaskId::TermsOfService: replaceScene(initialization::TermsOfService::scene()); break;
    case E_TaskId::Title: replaceScene(title::Title::scene()); break;
    case E_TaskId::None: break;
    }
}

void Player::onCCNotificationEvent(engine::Ref* payload) {
    auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    auto* report =
        notification ? notification->getCCNotificationObjectAs<NetworkPrepare::CCNotificationData>() : nullptr;
    // A payload of another type, or a manager without request data, leaves the task as it is.
    if (!report) return;
    detachActivityIndicator();
    switch (report->id) {
    // Registering does not replace the start request: a new player goes through GameStart as well.
    case E_Report::Registered: nextTask(E_TaskId::GameStart); break;
    case E_Report::Started: onStarted(); break;
    // A dialog that ended a failed request was closed: the same step is tried again, so that the start
    // never stops on a blank screen.
    case E_Report::RequestRefused: nextTask(task_); break;
    // These reports start no task here; only the indicators have been removed by then.
    case E_Report::Retry:
    case E_Report::Title:
    case E_Report::HttpError: break;
    }
}

void Player::onStarted() {
    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    // Without a player record the tutorial state cannot be read, so a dialog is shown, and its OK
    // button sends the start request again.
    if (!main) return attachGetPlayerErrorDialog();
    // A tutorial scene of 0 leads to the terms; any other value, such as 3, leads to the title.
    nextTask(main->getTutorialScene() != 0 ? E_TaskId::Title : E_TaskId::TermsOfService);
}

void Player::attachGetPlayerErrorDialog() {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(ERROR_TITLE, "OK", false);
    dialog->setContentText(PLAYER_MISSING_TEXT, CENTRE);
    dialog->setCallback(Selector::weak(this, &Player::callbackGetPlayerErrorDialogOk));
    addChild(dialog);
}

void Player::callbackGetPlayerErrorDialogOk(engine::Node*, void*) { nextTask(E_TaskId::GameStart); }

void Player::detachActivityIndicator() {
    if (indicator_) indicator_->removeFromParent();
    if (indicatorBackground_) indicatorBackground_->removeFromParent();
    // Clearing both references makes a second call do nothing, which matters because every valid
    // report calls this.
    indicator_ = nullptr;
    indicatorBackground_ = nullptr;
}

} // namespace reversi::scene::system
