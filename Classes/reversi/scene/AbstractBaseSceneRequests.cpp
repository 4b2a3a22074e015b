// The scene base's part that deals with the server: the overlays shown while a request is in flight and
// the standard handling of its answer.
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ImageView.h"
#include "lib/NetworkError.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/background/BackgroundManagerSingleton.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/CustomTransitionFade.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/common/HttpConnect.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/MaintenanceDialog.h"
#include "reversi/util/ActivityIndicator.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene {

namespace {

using lib::orm::E_ResponseType;

constexpr int CENTRE = 1;
constexpr const char* DEVICE_CHANGED_TITLE = "機種変更が完了しております";
constexpr const char* DEVICE_CHANGED_TEXT =
    "こちらの端末は機種変更前のものです。\nこちらの端末でアプリをプレイされる場合は\nアプリを再インストールし\n"
    "初期状態にすることで再度プレイできます。";
// The download layer's result kind for a finished pass.
constexpr int DOWNLOAD_FINISHED = 2;

// The result is still null when the director has no running scene, so the attach functions and
// removeTagged test for it.
engine::Node* orRunningScene(engine::Node* parent) {
    return parent ? parent : engine::Director::instance().getRunningScene();
}

template <class T>
T* taggedChild(engine::Node* parent, int tag) {
    // A child that has the tag but another type counts as absent here, whereas removeTagged takes
    // away a child with the tag whatever its type.
    return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

void removeTagged(engine::Node* parent, int tag) {
    if (parent && parent->getChildByTag(tag)) parent->removeChildByTag(tag, true);
}

// Shared by the wait overlay and the lock layer. The modal comes back untagged and without a
// parent; the caller must set the tag, as the detach functions find it by nothing else.
common::ModalBase* createBlocker(bool keypadEnabled) {
    common::ModalBase* modal = common::ModalBase::create();
    modal->show(false);
    modal->setKeypadEnabled(keypadEnabled);
    modal->setVisibleBackground(false);
    return modal;
}

} // namespace

// ---- overlays ----

void AbstractBaseScene::attachHttpConnectDialog(engine::Node* parent) {
    parent = orRunningScene(parent);
    // No count is kept: two attaches on one parent give one dialog, and a single detach removes
    // it.
    if (!parent || taggedChild<common::HttpConnect>(parent, TAG_HTTP_CONNECT)) return;
    common::HttpConnect* dialog = common::HttpConnect::create();
    dialog->show();
    dialog->setTag(TAG_HTTP_CONNECT);
    parent->addChild(dialog, Z_ORDER_TOP, TAG_HTTP_CONNECT);
}

void AbstractBaseScene::detachHttpConnectDialog(engine::Node* parent) {
    removeTagged(orRunningScene(parent), TAG_HTTP_CONNECT);
}

void AbstractBaseScene::attachWaitAnimation(engine::Node* parent, bool withIndicator, bool keypadEnabled) {
    parent = orRunningScene(parent);
    if (!parent || taggedChild<common::ModalBase>(parent, TAG_WAIT_ANIMATION)) return;
    common::ModalBase* modal = createBlocker(keypadEnabled);
    if (withIndicator) {
        // Without an image the overlay is still attached, just with no indicator.
        if (engine::ui::ImageView* indicator = util::ActivityIndicator::createActivityIndicatorImageView()) {
            const engine::Size screen = designScreenSize();
            indicator->setAnchorPoint({0.5f, 0.5f});
            indicator->setPosition(screen.width * 0.5f, screen.height * 0.5f);
            modal->addChild(indicator);
        }
    }
    modal->setTag(TAG_WAIT_ANIMATION);
    // The tag doubles as the z-order: 0x7ffffffe is one below Z_ORDER_TOP, so on the same parent
    // the connect dialog lies above this overlay.
    parent->addChild(modal, TAG_WAIT_ANIMATION, TAG_WAIT_ANIMATION);
    // Reached only when this node really added an overlay; one found already there leaves the
    // remembered parent as it was.
    waitParent_ = parent;
}

void AbstractBaseScene::detachWaitAnimation(engine::Node* parent) {
    parent = orRunningScene(parent);
    removeTagged(parent, TAG_WAIT_ANIMATION);
    // The overlay goes from where this node put it, too.
    engine::Node* attached = waitParent_.get();
    // Suppose the overlay was put on a page and the call passes null: the running scene is
    // searched first, then the page. The reference is weak, so a page destroyed in the meantime is
    // simply skipped.
    if (attached && attached != parent) removeTagged(attached, TAG_WAIT_ANIMATION);
    waitParent_.reset();
}

// Static, so no parent is remembered: detachLockLayer looks in whichever scene is running at that
// moment, which must be the one locked here.
void AbstractBaseScene::attachLockLayer(bool keypadEnabled) {
    engine::Node* parent = orRunningScene(nullptr);
    if (!parent || taggedChild<common::ModalBase>(parent, TAG_LOCK_LAYER)) return;
    common::ModalBase* modal = createBlocker(keypadEnabled);
    modal->setTag(TAG_LOCK_LAYER);
    parent->addChild(modal);
}

void AbstractBaseScene::detachLockLayer() { removeTagged(orRunningScene(nullptr), TAG_LOCK_LAYER); }

// ---- requests ----

bool AbstractBaseScene::sendRequest(
    const char* category, const std::vector<RequestData>& params,
    engine::Callback<void(engine::network::HttpClient*, engine::network::HttpResponse*)> handler) {
    // A null parent puts the dialog on the running scene, which is also where responseHandling
    // looks when it takes it away.
    attachHttpConnectDialog(nullptr);
    if (lib::orm::GameDataManager::GetInstance()->AsyncOrmData(category, std::move(handler), params)) return true;
    detachHttpConnectDialog(nullptr);
    return false;
}

// A child of a node that is off the stage would not be seen, so a page removed while its request
// was in flight shows its dialogs on the running scene.
engine::Node* AbstractBaseScene::getDialogParent() {
    if (isRunning()) return this;
    return orRunningScene(nullptr);
}

// Both overlays are removed before the answer is sorted, so they go on success and failure alike.
// Each kind of answer then ends in responseCallback, a dialog or the content update, with the
// matching hook called for the kinds that have one.
int AbstractBaseScene::responseHandling(engine::network::HttpResponse* response, Selector errorSelector, bool handOn,
                                        bool, bool showError, engine::Ref* payload) {
    engine::RefPtr<engine::Ref> heldPayload(payload);
    // The hooks and callbacks below are virtual and may take this node off the stage; the
    // reference keeps it valid until the return.
    engine::RefPtr<AbstractBaseScene> alive(this);
    const lib::orm::HttpResponseData data = lib::orm::GameDataManager::GetInstance()->validRequest(response);
    detachWaitAnimation(nullptr);
    detachHttpConnectDialog(nullptr);
    switch (data.kind()) {
    case E_ResponseType::Usable: responseCallbackAndDataRelease(payload); return 0;
    case E_ResponseType::NoAnswer:
    case E_ResponseType::Unreadable:
    case E_ResponseType::HttpError:
        // `showError` is not consulted for these three kinds: the dialog comes up even when it is
        // false.
        lib::NetworkError::create()->show(nullptr, std::move(errorSelector), data, "");
        onHttpError();
        return -1;
    case E_ResponseType::Maintenance: {
        common::dialog::MaintenanceDialog* dialog = common::dialog::MaintenanceDialog::create();
        dialog->show();
        // The dialog may stand on the running scene and outlive this node, hence the weak pointer;
        // OK then does nothing if the node is gone.
        dialog->setCallback([self = engine::WeakPtr<AbstractBaseScene>(this)](engine::Node*, void*) {
            if (AbstractBaseScene* scene = self.get()) scene->maintenanceDialogCallback();
        });
        getDialogParent()->addChild(dialog, Z_ORDER_TOP);
        onMaintenance();
        // 0 although responseCallback has not run, so callers must not read 0 as proof that data
        // arrived.
        return 0;
    }
    case E_ResponseType::NewAppVersion:
        // The caller's `errorSelector` is not passed on here, so it is not called for an outdated
        // app.
        lib::NetworkError::create()->show(nullptr, nullptr, data, "");
        onAppVersionUp();
        return -1;
    case E_ResponseType::NewContentVersion:
        // Without `handOn` an outdated content version counts as success and the payload is
        // delivered at once.
        if (!handOn) {
            responseCallbackAndDataRelease(payload);
            return 0;
        }
        // The payload is not kept for later: once the download ends, responseCallback runs with
        // null instead.
        startContentUpdate();
        onCdnVersionUp();
        return 0;
    case E_ResponseType::BadSignature:
    case E_ResponseType::ServerError:
    default:
        // Compares the raw type number: one beyond NewContentVersion is handed on as a usable
        // answer and not treated as a failure.
        if (data.type > static_cast<int>(E_ResponseType::NewContentVersion)) {
            responseCallbackAndDataRelease(payload);
            return 0;
        }
        // Called before any dialog here, while the connection failures above call it after theirs.
        onHttpError();
        if (data.errorCode == ERROR_CODE_DEVICE_CHANGED) {
            showDeviceChangedDialog();
            // Code 10176 is reported as -1, not as itself, and its dialog appears whatever
            // `showError` says; `errorSelector` goes unused.
            return -1;
        }
        if (showError) lib::NetworkError::create()->show(nullptr, std::move(errorSelector), data, "");
        // A server error with code 300 returns 300; a bad signature returns -1. Both hold even
        // when `showError` kept the dialog away.
        return data.kind() == E_ResponseType::ServerError ? data.errorCode : -1;
    }
}

void AbstractBaseScene::showDeviceChangedDialog() {
    common::dialog::DialogOK* dialog = common::dialog::DialogOK::create();
    dialog->show(DEVICE_CHANGED_TITLE, "OK", false);
    dialog->setContentText(DEVICE_CHANGED_TEXT, CENTRE);
    // OK leads to the splash screen through onTouchRestartButton, not through errorDialogCallback,
    // so an override of the latter has no effect on it.
    dialog->setCallback(Selector::weak(this, &AbstractBaseScene::onTouchRestartButton));
    getDialogParent()->addChild(dialog);
}

void AbstractBaseScene::startContentUpdate() {
    const ScreenLinks& links = ScreenLinks::Get();
    if (links.resetContentsDownload) links.resetContentsDownload();
    // Observed before the layer is made, so that no report can come too early. The pair (this, -1)
    // must match the post target and parent id given to the layer below, or its postToParent would
    // not arrive.
    addCCNotification(this, CDN_NOTIFICATION_ID, &AbstractBaseScene::onCdnNotificationEvent);
    AbstractBaseScene* layer = links.contentsDownload ? links.contentsDownload(CDN_SITUATION_ALL) : nullptr;
    // Null either because no link is set or because the link gave no layer; no download is opened
    // then, and no report follows.
    if (!layer) {
        engine::log::missing("scene", "contents download");
        return;
    }
    layer->setParentNotificationId(CDN_NOTIFICATION_ID);
    // The layer reports to this node, wherever it stands.
    layer->setPostTarget(this);
    getDialogParent()->addChild(layer, Z_ORDER_TOP);
}

void AbstractBaseScene::responseCallbackAndDataRelease(engine::Ref* payload) {
    // Nothing is deleted outright: this reference keeps the payload alive through the callback and
    // is dropped afterwards.
    engine::RefPtr<engine::Ref> held(payload);
    responseCallback(payload);
}

void AbstractBaseScene::onCdnNotificationEvent(engine::Ref* payload) {
    auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    const ScreenLinks& links = ScreenLinks::Get();
    // A payload of another type, a null one or an unset link all give 0, which is not the finished
    // kind and so leads to the error dialog.
    const int kind = notification && links.downloadResultKind
                         ? links.downloadResultKind(notification->getCCNotificationObject())
                         : 0;
    if (kind == DOWNLOAD_FINISHED) {
        // Resumes what the outdated version held up, without a payload; overrides of
        // responseCallback have to accept null.
        responseCallbackAndDataRelease(nullptr);
        return;
    }
    engine::Node* dialog =
        links.cdnErrorDialog ? links.cdnErrorDialog(Selector::weak(this, &AbstractBaseScene::callbackCdnErrorDialogOk))
                             : nullptr;
    if (!dialog) {
        engine::log::missing("dialog", "content download error");
        return;
    }
    getDialogParent()->addChild(dialog, Z_ORDER_TOP);
}

// ---- dialogs and their ways out ----

void AbstractBaseScene::showErrorDialog(const std::string& title, const std::string& text) {
    common::dialog::DialogOK* dialog = common::dialog::DialogOK::create();
    dialog->show(title, "OK", false);
    dialog->setContentText(text, CENTRE);
    // The callback is looked up on the living object, so a derived screen changes where OK leads
    // by overriding errorDialogCallback alone.
    dialog->setCallback([self = engine::WeakPtr<AbstractBaseScene>(this)](engine::Node*, void*) {
        if (AbstractBaseScene* scene = self.get()) scene->errorDialogCallback();
    });
    getDialogParent()->addChild(dialog);
}

void AbstractBaseScene::replaceScene(engine::Scene* scene) {
    // Lets the callers below pass on the result of ScreenLinks::make untested; with null the
    // present scene stays.
    if (!scene) return;
    engine::Director::instance().replaceScene(CustomTransitionFade::create(SCENE_FADE_SECONDS, scene));
}

void AbstractBaseScene::errorDialogCallback() { replaceScene(ScreenLinks::make(ScreenLinks::Get().title, "title")); }

void AbstractBaseScene::maintenanceDialogCallback() {
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    const ScreenLinks& links = ScreenLinks::Get();
    // A tutorial scene other than 0 leads to the title; 0, or no player record at all, leads to
    // the player screen.
    if (player && player->getTutorialScene() != 0) {
        replaceScene(ScreenLinks::make(links.title, "title"));
    } else {
        replaceScene(ScreenLinks::make(links.player, "player"));
    }
}

void AbstractBaseScene::onTouchRestartButton(engine::Node*, void*) {
    // Background and music are held by singletons, outside the scene tree, so replacing the scene
    // would not by itself end them.
    background::BackgroundManagerSingleton::GetInstance()->ReleaseBackground();
    lib::extension::sound::SoundSingleton::StopBGM(false);
    replaceScene(ScreenLinks::make(ScreenLinks::Get().splash, "splash"));
}

void AbstractBaseScene::callbackCdnErrorDialogOk(engine::Node*, void*) {
    const ScreenLinks& links = ScreenLinks::Get();
    // The same reset that startContentUpdate makes before opening the layer, done here before
    // going to the title; skipped when no link is set.
    if (links.resetContentsDownload) links.resetContentsDownload();
    replaceScene(ScreenLinks::make(links.title, "title"));
}

} // namespace reversi::scene
