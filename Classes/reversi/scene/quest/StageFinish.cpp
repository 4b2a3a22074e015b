/*
 * Reports a finished battle to the server and decides where the player goes next. Entering
 * registers for notifications and, for a multiplayer host, takes over the socket; once the
 * transition is done, the result is sent, with touch off until the answer comes. The answer
 * settles what happens to the stored copy of the result, and a winning host tells the room of its
 * acceptance. `responseCallback` then reads the reply and starts the rewards after a win, or
 * returns to `BaseFrame` otherwise.
 */
#include "reversi/scene/quest/StageFinish.h"

#include "engine/core/Log.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "lib/extension/image/ImageAsyncLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/orm/GameDataManager.h"
#include "platform/KamcordManager.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/battle/save/Result.h"
#include "reversi/player/data/level/ControllerSingleton.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/system/SceneOf.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::quest {

namespace {

using lib::orm::E_ResponseType;
using SaveKind = battle::save::ControllerSingleton::E_Type;

// Shared by the three dead ends of this scene: no input, a failed request that is not resent, and
// a reply that cannot be read.
constexpr const char* LOAD_ERROR_TITLE = "エラー";
constexpr const char* LOAD_ERROR_TEXT = "データの読み込みに失敗しました。\nタイトルへ戻ります。";
// The socket message that tells the room the host's result was accepted.
constexpr int METHOD_RESULT_ACCEPTED = 16000;

} // namespace

StageFinish* StageFinish::create() { return engine::makeAutoreleased<StageFinish>(); }

engine::Scene* StageFinish::scene() { return system::sceneOf<StageFinish>(); }

engine::Scene* StageFinish::scene(std::unique_ptr<PrepareData> input) {
    return system::sceneOf<StageFinish>(std::move(input));
}

bool StageFinish::init() {
    if (!AbstractTransitionFadeScene::init()) return false;
    // No touch counts until the server has answered.
    setTouchEnabled(false);
    return true;
}

StageFinish::~StageFinish() {
    // These ids mirror those added in `onEnter`; a new one has to go into both lists and into the
    // switch of `onCCNotificationEvent`.
    for (int32_t id : {Download, Naming, NewArrival}) removeCCNotification(this, id);
    player::data::level::ControllerSingleton::Destroy();
    if (playMode_ == MultiHost) {
        auto* socket = lib::extension::socket::WebSocketManager::GetInstance();
        // The delegate is taken off before the socket closes, so that closing has no
        // half-destroyed scene to call back.
        socket->unscheduleDelegate();
        socket->setDelegate(nullptr);
        socket->close(false);
    }
    if (loader_) loader_->unregist();
}

void StageFinish::prepare(std::unique_ptr<scene::PrepareData> data) {
    AbstractTransitionFadeScene::prepare(std::move(data));
    // `data` is empty after the move above, so the input is read back from the base class that now
    // owns it.
    if (const auto* input = getPrepareDataAs<PrepareData>()) {
        roomId_ = input->roomId;
        restoreFlag_ = input->restoreFlag;
    }
}

void StageFinish::onEnter() {
    AbstractTransitionFadeScene::onEnter();
    system::addTouchParticle(this);
    for (int32_t id : {Download, Naming, NewArrival}) addCCNotification(this, id, &StageFinish::onCCNotificationEvent);
    const auto* input = getPrepareDataAs<PrepareData>();
    if (input && input->playMode == MultiHost) {
        auto* socket = lib::extension::socket::WebSocketManager::GetInstance();
        // The delegate is set before its schedule starts, so that the first message delivered
        // already has a receiver.
        socket->setDelegate(this);
        socket->scheduleDelegate();
    }
}

void StageFinish::onEnterTransitionDidFinish() {
    AbstractTransitionFadeScene::onEnterTransitionDidFinish();
    const auto* input = getPrepareDataAs<PrepareData>();
    // Without a result there is nothing to send, and returning here also spares
    // `httpRequestStageFinish` a null input, which it does not test for.
    if (!input) {
        engine::log::error("stage finish: no result was handed over");
        showLoadErrorDialog();
        return;
    }
    roomId_ = input->roomId;
    playMode_ = input->playMode;
    httpRequestStageFinish();
    // The request is already on its way while the screen is built. A lost stage builds nothing and
    // just waits for the answer.
    if (isWon()) buildScreen();
}

void StageFinish::onExit() {
    engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    platform::KamcordManager::stopRecording();
    AbstractTransitionFadeScene::onExit();
}

bool StageFinish::isWon() const {
    const auto* input = getPrepareDataAs<PrepareData>();
    // A missing input counts as not won, so callers need no test of their own.
    return input && input->result.status == reversi::quest::data::battle::local::Result::Won;
}

// ---- the commit ----

void StageFinish::httpRequestStageFinish() {
    const auto* input = getPrepareDataAs<PrepareData>();
    sendRequest(CATEGORY, input->CommitParameters(), &StageFinish::onHttpCallbackStageFinish);
}

void StageFinish::onHttpCallbackStageFinish(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    engine::RefPtr<StageFinish> alive(this);
    detachHttpConnectDialog(nullptr);
    // Undoes the block set in `init`. It runs for a failed answer too, since the player must be
    // able to use the error dialog.
    setTouchEnabled(true);
    const lib::orm::HttpResponseData data = lib::orm::GameDataManager::GetInstance()->validRequest(response);
    // The stored copy is settled before `responseHandling` takes over, so its fate does not depend
    // on how that call ends.
    keepOrDropStoredResult(data.type);
    // `keepOrDropStoredResult` tests for the same two kinds, and the two places have to stay in
    // step: otherwise the room could be told of an acceptance while the result is still kept for
    // another try.
    const bool accepted = data.kind() == E_ResponseType::Usable || data.kind() == E_ResponseType::NewContentVersion;
    if (accepted && playMode_ == MultiHost && isWon()) {
        auto* socket = lib::extension::socket::WebSocketManager::GetInstance();
        socket->appendSendData("method", METHOD_RESULT_ACCEPTED);
        socket->send();
    }
    const auto* input = getPrepareDataAs<PrepareData>();
    // Stays false for the tutorial stage, and also when there is no input to tell the stage from.
    const bool updateContents = input && input->stage.mStageMain.getMStageMainId() != TUTORIAL_STAGE_ID;
    responseHandling(response, Selector::weak(this, &StageFinish::onHttpCallbackStageFinishError), updateContents,
                     false, true);
}

// Only a result the server has taken (a usable answer, or one that only asks for newer contents) leaves the
// save set; a refused, unsigned or unanswered one stays for the title to offer again.
void StageFinish::keepOrDropStoredResult(int responseType) {
    battle::save::ControllerSingleton* saves = battle::save::ControllerSingleton::GetInstance();
    saves->Load(SAVE_SET, SaveKind::Result);
    battle::save::AbstractManage* set = saves->GetCurrent();
    // With no current set after the load, there is nothing to keep or drop.
    if (!set) return;
    // Cleared whatever the answer was; only the deletion below depends on the type.
    set->restoreFlag = false;
    const auto type = static_cast<E_ResponseType>(responseType);
    if (type == E_ResponseType::Usable || type == E_ResponseType::NewContentVersion) set->Delete();
}

void StageFinish::onHttpCallbackStageFinishError(engine::Node*, void*) {
    using E_Retry = lib::orm::GameDataManager::E_Retry;
    // A resent request means another answer is still to come, so the connection dialog goes back
    // up and the scene waits. Any other outcome ends in the error dialog.
    if (lib::orm::GameDataManager::GetInstance()->retryAsyncOrmData(CATEGORY) == E_Retry::Resent) {
        attachHttpConnectDialog(nullptr);
        return;
    }
    showLoadErrorDialog();
}

void StageFinish::showLoadErrorDialog() { showErrorDialog(LOAD_ERROR_TITLE, LOAD_ERROR_TEXT); }

void StageFinish::responseCallback(engine::Ref*) {
    // The reply is read before the result is looked at, so an unreadable one stops a lost stage as
    // well as a won one.
    if (!reply_.InitWithGameDataManager()) {
        showLoadErrorDialog();
        return;
    }
    if (!isWon()) {
        replaceScene(frame::BaseFrame::scene());
        return;
    }
    startRewards();
}

void StageFinish::onCCNotificationEvent(engine::Ref* payload) {
    // The payload is the notification manager itself, which carries both the id and the object; a
    // payload of another type is ignored.
    auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    if (!notification) return;
    switch (notification->getCCNotificationId()) {
    case Download: execPerDownloadCode(); break;
    case Naming: onNamingReport(notification->getCCNotificationObject()); break;
    case NewArrival:
        // Counts only while the new unit is being shown, so a notice that comes during another
        // task cannot push the sequence on to the coins.
        if (task_ == E_Task_Id::NewUnit) continueCoins();
        break;
    default: break;
    }
}

} // namespace reversi::scene::quest
