/*
 * Chooses and fills the dialog for a failed API answer and carries out what the player picks in
 * it. show() copies the answer into the members and then branches on its kind; the show... methods
 * build their dialogs from those members, and add() puts them on the scene. The screen's own
 * selector serves the plain OK dialogs, while Retry, Back to title and the store link come back to
 * this object. A Retry that cannot be resent ends in the same path as Back to title.
 */
#include "lib/NetworkError.h"

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MExceptionText.h"
#include "lib/orm/MServiceSetting.h"
#include "platform/Information.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/background/BackgroundManagerSingleton.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"

namespace lib {

namespace {

using orm::E_ResponseType;
using reversi::scene::common::dialog::DialogOK;
using reversi::scene::common::dialog::DialogOkCancel;

constexpr int LEFT = 0;
constexpr int CENTRE = 1;
constexpr float MAINTENANCE_FONT_SIZE = 20;
constexpr float MAINTENANCE_X = 300;
constexpr float MAINTENANCE_Y = 550;

std::string& storePage() {
    // Built on the first call and kept for the whole run. The reference returned lets
    // ConfigureStorePageUrl overwrite the same string that StorePageUrl reads.
    static std::string url = "https://play.google.com/store/apps/details?id=" + platform::Information::getPackageName();
    return url;
}

engine::Label* maintenanceLabel(const std::string& text) {
    return engine::Label::createWithTTF(text, native::PreferenceSingleton::GAME_FONT_NAME, MAINTENANCE_FONT_SIZE);
}

} // namespace

NetworkError* NetworkError::create() { return engine::makeAutoreleased<NetworkError>(); }

const std::string& NetworkError::StorePageUrl() { return storePage(); }

void NetworkError::ConfigureStorePageUrl(const std::string& url) { storePage() = url; }

// The code line joins both numbers, so type 3 with transfer code 28 ends in "3 - 28".
std::string NetworkError::communicationText(int type, int transferCode) {
    return fmt::format(
        "サーバーとの通信に失敗しました。通信環境の良いところで再度操作を行ってください。\n"
        "このメッセージが何度も表示される場合は、下記エラーコードを添えてサポートまでお問い合わせください。\n\n"
        "コード：{} - {}",
        type, transferCode);
}

std::string NetworkError::exceptionText(int errorCode) {
    // The record's id is the code widened with its sign.
    const orm::MExceptionText record(static_cast<unsigned long long>(static_cast<long long>(errorCode)));
    // The text counts only if the record found carries the code asked for; otherwise the result is
    // "".
    return record.getMExceptionTextId() == static_cast<unsigned>(errorCode) ? record.getMessageJp() : "";
}

std::string NetworkError::serverErrorText(int errorCode, const std::string& extraText) {
    return fmt::format("コード:{}\n{}", errorCode, extraText);
}

void NetworkError::show(engine::Node* scene, Selector selector, const orm::HttpResponseData& data,
                        const std::string& extraText) {
    // The running scene is looked up when show() is called, so a later scene change does not move
    // the dialog to another scene.
    if (!scene) scene = engine::Director::instance().getRunningScene();
    scene_ = scene;
    selector_ = std::move(selector);
    type_ = data.type;
    status_ = data.status;
    errorCode_ = data.errorCode;
    transferCode_ = data.transferCode;
    message_ = data.message;
    extraText_ = extraText;
    // Noted now because the dispatched key belongs to the answer being handled at this moment; by
    // the time the player presses Retry, another answer may have been dispatched.
    retryCategory_ = orm::GameDataManager::GetInstance()->getDispatchedRequestKey();
    switch (data.kind()) {
    case E_ResponseType::BadSignature:
    case E_ResponseType::Unreadable:
    case E_ResponseType::HttpError: showFatal(); break;
    case E_ResponseType::NoAnswer: showNetwork(); break;
    case E_ResponseType::Maintenance: showMaintenance(); break;
    case E_ResponseType::NewAppVersion: showVersionUp(); break;
    // Kinds not named above end here too, so a new response type shows the server-error dialog
    // until it gets a case of its own.
    default: showServerError(); break;
    }
}

void NetworkError::add(engine::Node* dialog) {
    // The scene is held weakly. If it has gone by now, the dialog is not added and nothing is
    // shown.
    if (engine::Node* scene = scene_.get()) scene->addChild(dialog, Z_ORDER_TOP);
}

void NetworkError::showFatal() {
    DialogOK* dialog = DialogOK::create();
    dialog->show(TITLE, "OK", false);
    dialog->setContentText(communicationText(type_, transferCode_), LEFT);
    dialog->setCallback(selector_);
    add(dialog);
}

void NetworkError::showNetwork() {
    DialogOkCancel* dialog = DialogOkCancel::create();
    dialog->show(TITLE, "リトライ", "タイトルへ戻る");
    dialog->setContentText(communicationText(type_, transferCode_), LEFT);
    // Both buttons come back to this object rather than to selector_; the screen hears of the
    // choice only through its hooks.
    dialog->setOkCallback(this, &NetworkError::networkErrorDialogOkCallBack);
    dialog->setCancelCallback(this, &NetworkError::networkErrorDialogCancelCallBack);
    add(dialog);
}

void NetworkError::showMaintenance() {
    DialogOK* dialog = DialogOK::create();
    dialog->show("", "Retry", false);
    orm::MServiceSetting* setting = orm::GameDataManager::GetInstance()->GetMServiceSetting();
    // Without a service setting the notice still appears, with nothing between its brackets.
    const std::string description = setting ? setting->getMaintenanceDescription() : "";
    if (engine::Label* label = maintenanceLabel("メンテナンス中です。\n[" + description + "]")) {
        label->setPosition(MAINTENANCE_X, MAINTENANCE_Y);
        dialog->addChild(label);
    }
    if (!extraText_.empty())
        if (engine::Label* extra = maintenanceLabel(extraText_)) dialog->addChild(extra);
    dialog->setCallback(selector_);
    add(dialog);
}

void NetworkError::showVersionUp() {
    DialogOK* dialog = DialogOK::create();
    dialog->show("新しいバージョン", "OK", false);
    dialog->setDontClose(true);
    dialog->setContentText("新しいバージョンがあります。\nバージョンアップをお願いいたします。", CENTRE);
    // The callback holds a counted reference, so this object lives as long as the callback does.
    // The screen's selector_ is not used for this dialog.
    dialog->setCallback(
        [self = engine::RefPtr<NetworkError>(this)](engine::Node*, void*) { self->versionupDialogCallBack(); });
    add(dialog);
}

void NetworkError::showServerError() {
    // A code other than 0 replaces the caller's extra text with the local record's, even when that
    // is "". With code 0 the caller's text is shown, and getExtraText() returns whichever was
    // used.
    if (errorCode_ != 0) extraText_ = exceptionText(errorCode_);
    DialogOK* dialog = DialogOK::create();
    dialog->show(TITLE, "OK", false);
    dialog->setContentText(serverErrorText(errorCode_, extraText_), CENTRE);
    dialog->setCallback(selector_);
    add(dialog);
}

void NetworkError::networkErrorDialogOkCallBack() {
    // Keeps this object alive to the end of the method, even if a call below drops the last other
    // reference to it.
    engine::RefPtr<NetworkError> alive(this);
    const auto resent = orm::GameDataManager::GetInstance()->retryAsyncOrmData(retryCategory_);
    if (resent != orm::GameDataManager::E_Retry::Resent) {
        networkErrorDialogCancelCallBack();
        return;
    }
    // A target that is not a scene of the game gives null here; the request has been resent all
    // the same, only without the wait animation and the hook.
    if (auto* screen = dynamic_cast<reversi::scene::AbstractBaseScene*>(selector_.target())) {
        screen->attachWaitAnimation(nullptr, true, true);
        screen->onSelectedRetry();
    }
}

void NetworkError::networkErrorDialogCancelCallBack() {
    engine::RefPtr<NetworkError> alive(this);
    engine::Scene* first = reversi::scene::ScreenLinks::make(reversi::scene::ScreenLinks::Get().splash, "splash");
    reversi::background::BackgroundManagerSingleton::GetInstance()->ReleaseBackground();
    extension::sound::SoundSingleton::StopBGM(false);
    // The screen is told before replaceScene, while it is still the one being left.
    if (auto* screen = dynamic_cast<reversi::scene::AbstractBaseScene*>(selector_.target())) screen->onSelectedTitle();
    reversi::scene::AbstractBaseScene::replaceScene(first);
}

void NetworkError::versionupDialogCallBack() { platform::Information::openURL(StorePageUrl()); }

} // namespace lib
