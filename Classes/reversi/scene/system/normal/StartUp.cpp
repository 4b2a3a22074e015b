/*
 * Runs two steps in a row, download and login, each in a child node that answers with a
 * notification. Every answer arrives in onCCNotificationEvent, which picks the handler by the id
 * the child was given. A finished download starts the login, and a login that reports true opens
 * the frame. Any other download report leads to an error dialog built from the error held by the
 * download client. The observers for both ids live from the end of the fade-in to the end of the
 * fade-out.
 */
#include "reversi/scene/system/normal/StartUp.h"

#include "engine/core/Boxed.h"
#include "engine/core/Log.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "platform/Information.h"
#include "reversi/cdn/CdnError.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/scene/cdn/layer/ContentsDownload.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/system/SceneOf.h"
#include "reversi/scene/system/WallPainting.h"
#include "reversi/scene/system/normal/modal/Login.h"
#include "reversi/scene/title/Title.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::system::normal {

namespace {

using reversi::cdn::ContentsDownloadSingleton;
using Report = cdn::layer::ContentsDownload::CCNotificationData;

constexpr int Z_TOP = 2147483647;

} // namespace

StartUp* StartUp::create() { return engine::makeAutoreleased<StartUp>(); }

engine::Scene* StartUp::scene() { return sceneOf<StartUp>(); }

bool StartUp::init() {
    if (!AbstractTransitionFadeScene::init()) return false;
    platform::Information::registerDeviceToken();
    lib::extension::sound::SoundSingleton::PlayBGM(MUSIC, true, false);
    return true;
}

void StartUp::onEnter() {
    AbstractTransitionFadeScene::onEnter();
    addTouchParticle(this);
}

void StartUp::onEnterTransitionDidFinish() {
    AbstractTransitionFadeScene::onEnterTransitionDidFinish();
    nextTask(E_TaskId::ContentDownload);
    // The client is a singleton that outlives scenes, so it is reset before the layer that uses it
    // is created.
    ContentsDownloadSingleton::getInstance()->reset();
    auto* download = cdn::layer::ContentsDownload::create(ContentsDownloadSingleton::All);
    // The id is set before the layer is added, because it is all that tells a download report from
    // a login report.
    download->setParentNotificationId(NOTIFICATION_DOWNLOAD);
    addChild(download, Z_TOP);
}

void StartUp::onCustomTransitionFadeInFinish() {
    AbstractTransitionFadeScene::onCustomTransitionFadeInFinish();
    if (engine::Node* painting = WallPainting::create()) addChild(painting, WallPainting::Z_ORDER);
    addCCNotification(this, NOTIFICATION_DOWNLOAD, &StartUp::onCCNotificationEvent);
    addCCNotification(this, NOTIFICATION_LOGIN, &StartUp::onCCNotificationEvent);
    SetCustomTransitionFadeProceed(true, false);
}

void StartUp::onCustomTransitionFadeOutFinish() {
    // Undoes the two registrations of the fade-in before the contents are cleaned up, so that a
    // late report finds no handler.
    removeCCNotification(this, NOTIFICATION_DOWNLOAD);
    removeCCNotification(this, NOTIFICATION_LOGIN);
    cleanupContents(false);
}

void StartUp::onCCNotificationEvent(engine::Ref* payload) {
    auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    // A payload of another type is dropped here, and an id that is neither of the two falls
    // through below without effect.
    if (!notification) return;
    if (notification->getCCNotificationId() == NOTIFICATION_DOWNLOAD)
        onDownloadReport(notification->getCCNotificationObject());
    else if (notification->getCCNotificationId() == NOTIFICATION_LOGIN)
        onLoginReport(notification->getCCNotificationObject());
}

void StartUp::onDownloadReport(engine::Ref* object) {
    // The cast gives null for a missing object or one of another type, so those end in the error
    // branch just like a result other than Finished.
    auto* report = dynamic_cast<Report*>(object);
    if (report && report->result == Report::E_Result::Finished) {
        nextTask(E_TaskId::Login);
        auto* login = modal::Login::create();
        login->setParentNotificationId(NOTIFICATION_LOGIN);
        addChild(login);
        // Comes last because checkLogin posts its answer and removes the node at once: the id and
        // the parent must be in place by then.
        login->checkLogin();
        return;
    }
    const ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    engine::Node* dialog = reversi::cdn::CdnError::createErrorDialog(
        client->getErrorCode(), client->getErrorValue(),
        Selector::weak(this, &AbstractBaseScene::callbackCdnErrorDialogOk), nullptr);
    if (dialog) addChild(dialog, Z_TOP);
}

void StartUp::onLoginReport(engine::Ref* object) {
    auto* loggedIn = dynamic_cast<engine::Bool*>(object);
    // Only a boxed true opens the frame; false, null or another type leaves this scene as it is.
    if (loggedIn && loggedIn->getValue()) openFrame();
}

void StartUp::openFrame() { replaceScene(frame::BaseFrame::scene()); }

} // namespace reversi::scene::system::normal
