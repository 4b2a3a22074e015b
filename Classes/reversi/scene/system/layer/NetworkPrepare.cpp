/*
 * Sends a request through the data manager and turns its result into a notification for the parent
 * scene. Both requests share send and handle, so request_ is what tells responseCallback which of
 * the two was answered. A registration is stored and tracked before it is reported, while a
 * started game is only reported. After Registered, Started or RequestRefused the layer removes
 * itself; after HttpError, Retry or Title it stays attached.
 */
#include "reversi/scene/system/layer/NetworkPrepare.h"

#include "engine/files/UserDefault.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/MetapsManager.h"
#include "reversi/UserDefault.h"
#include "reversi/scene/common/dialog/DialogOK.h"

namespace reversi::scene::system::layer {

namespace {

using E_Id = NetworkPrepare::CCNotificationData::E_Notification_Id;

constexpr const char* ERROR_TITLE = "通信エラー";
constexpr const char* REFUSED_TEXT = "通信に失敗しました。";
constexpr const char* PLAYER_MISSING_TEXT = "プレーヤー情報の取得に失敗しました。\n取得し直します。";
constexpr int CENTRE = 1;
constexpr int32_t FIRST_TUTORIAL_STEP = 0;
constexpr int32_t FIRST_LEVEL = 1;

} // namespace

NetworkPrepare::CCNotificationData* NetworkPrepare::CCNotificationData::create(E_Notification_Id id) {
    return engine::makeAutoreleased<CCNotificationData>(id);
}

NetworkPrepare* NetworkPrepare::create() { return engine::makeAutoreleased<NetworkPrepare>(); }

bool NetworkPrepare::init() {
    if (!AbstractBaseScene::init()) return false;
    // send and responseCallback use this pointer unchecked, so init has to succeed before a
    // request is made.
    manager_ = lib::orm::GameDataManager::GetInstance();
    return true;
}

void NetworkPrepare::Initialize() {
    send(E_Request::Initialize, INITIALIZE_CATEGORY, &NetworkPrepare::HttpPlayerGenerateCallback);
}

void NetworkPrepare::GameStart() { send(E_Request::GameStart, START_CATEGORY, &NetworkPrepare::HttpGameStartCallback); }

void NetworkPrepare::send(E_Request request, const char* category, Completion completion) {
    // Only one request may be under way: a second send overwrites the value that responseCallback
    // still needs for the first answer.
    request_ = request;
    // A false return counts as a refused request, and the dialog then takes the place of the
    // completion.
    if (!manager_->AsyncOrmData(category, lib::orm::GameDataManager::Handler(this, completion), {}))
        attachRequestErrorDialog();
}

void NetworkPrepare::HttpPlayerGenerateCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    handle(response);
}

void NetworkPrepare::HttpGameStartCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    handle(response);
}

void NetworkPrepare::handle(engine::network::HttpResponse* response) {
    // An outdated content version counts as a success here: the contents are brought up to date later.
    responseHandling(response, Selector::weak(this, &NetworkPrepare::callbackErrorDialogOk), false, false, true);
}

void NetworkPrepare::responseCallback(engine::Ref*) {
    if (request_ == E_Request::GameStart) return ExecuteNextTask();
    const lib::orm::VPlayerMain* main = manager_->GetVPlayerMain();
    // Without the new player's row nothing is stored, so that the next try registers again.
    if (!main) return attachMissingPlayerDialog();
    engine::UserDefault& store = engine::UserDefault::getInstance();
    // The identifier and the flag are both set before the single flush, so they are saved
    // together.
    store.setStringForKey(UserDefault::KEY_UIID, main->getIdentifier());
    store.setBoolForKey(UserDefault::KEY_PLAYER_INITIALIZE, true);
    store.flush();
    platform::MetapsManager* analytics = platform::MetapsManager::GetInstance();
    analytics->trackTutorial(FIRST_TUTORIAL_STEP);
    analytics->trackLevel(FIRST_LEVEL);
    // The parent may drop this layer while it handles the notification; the extra reference keeps
    // the object alive until removeFromParent has run.
    engine::RefPtr<NetworkPrepare> keep(this);
    notify(E_Id::Registered);
    removeFromParent();
}

void NetworkPrepare::ExecuteNextTask() {
    engine::RefPtr<NetworkPrepare> keep(this);
    notify(E_Id::Started);
    removeFromParentAndCleanup(true);
}

void NetworkPrepare::onHttpError() { notify(E_Id::HttpError); }
void NetworkPrepare::onSelectedRetry() { notify(E_Id::Retry); }
void NetworkPrepare::onSelectedTitle() { notify(E_Id::Title); }

void NetworkPrepare::notify(E_Id id) { postToParent(getParentNotificationId(), CCNotificationData::create(id)); }

void NetworkPrepare::attachRequestErrorDialog() { attachErrorDialog(REFUSED_TEXT); }

void NetworkPrepare::attachMissingPlayerDialog() { attachErrorDialog(PLAYER_MISSING_TEXT); }

// The dialog hangs on the dialog parent, not on this layer, so it can outlive the layer; the weak
// callback allows for that.
void NetworkPrepare::attachErrorDialog(const char* text) {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(ERROR_TITLE, "OK", false);
    dialog->setContentText(text, CENTRE);
    dialog->setCallback(Selector::weak(this, &NetworkPrepare::callbackErrorDialogOk));
    getDialogParent()->addChild(dialog);
}

// The parent gets the same id whichever dialog was closed. request_ keeps its value, so getRequest
// still tells which request ended.
void NetworkPrepare::callbackErrorDialogOk(engine::Node*, void*) {
    engine::RefPtr<NetworkPrepare> keep(this);
    notify(E_Id::RequestRefused);
    removeFromParentAndCleanup(true);
}

} // namespace reversi::scene::system::layer
