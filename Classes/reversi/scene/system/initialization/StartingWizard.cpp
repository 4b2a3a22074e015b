/*
 * Offers separate steps for a first start, each recording or opening something on the same scene.
 * The download step leads on by itself: its report brings up the greeting, OK there sends the
 * stage-start request, and a good answer starts the battle through TutorialBattle. A failed
 * download ends in an error dialog that goes back to the title. Reports arrive through the
 * notification ids, which are registered when the fade-in ends and removed when the fade-out ends.
 */
#include "reversi/scene/system/initialization/StartingWizard.h"

#include "lib/orm/GameDataManager.h"
#include "reversi/cdn/CdnError.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/system/SceneOf.h"
#include "reversi/scene/system/TutorialBattle.h"
#include "reversi/scene/system/WallPainting.h"
#include "reversi/scene/system/initialization/modal/InitialContentsDownload.h"
#include "reversi/scene/system/initialization/modal/TutorialScene.h"
#include "reversi/scene/title/Title.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::system::initialization {

namespace {

using reversi::cdn::ContentsDownloadSingleton;
using DownloadReport = cdn::layer::ContentsDownload::CCNotificationData;

constexpr const char* WELCOME_TEXT =
    "ウェンドルフロストの世界へようこそ！\n\nたくさんのエリアを制覇し、伝説のユニット達を"
    "従えて、モンスターマスターを目指しましょう！";
constexpr int CENTRE = 1;
// The largest 32-bit signed integer, so no sibling can have a higher order.
constexpr int Z_TOP = 2147483647;

} // namespace

StartingWizard* StartingWizard::create() { return engine::makeAutoreleased<StartingWizard>(); }

engine::Scene* StartingWizard::scene() { return sceneOf<StartingWizard>(); }

void StartingWizard::onEnter() {
    AbstractTransitionFadeScene::onEnter();
    // Entering the stage again adds no second sparkle: addTouchParticle() returns early when a
    // child of its name exists.
    addTouchParticle(this);
}

void StartingWizard::onCustomTransitionFadeInFinish() {
    AbstractTransitionFadeScene::onCustomTransitionFadeInFinish();
    addChild(WallPainting::create(), WallPainting::Z_ORDER);
    // A step started before this point could report before the wizard listens, so the steps belong
    // after the fade-in.
    for (const int32_t id : LISTENED) addCCNotification(this, id, &StartingWizard::onCCNotificationEvent);
    SetCustomTransitionFadeProceed(true, false);
}

void StartingWizard::onCustomTransitionFadeOutFinish() {
    // Goes through the same list as the registration, so an id added to LISTENED is both added and
    // removed.
    for (const int32_t id : LISTENED) removeCCNotification(this, id);
    cleanupContents(false);
}

void StartingWizard::createChangeDeviceScene() { setTaskId(E_TaskId::ChangeDevice); }

void StartingWizard::createTutorialDownload() {
    setTaskId(E_TaskId::TutorialDownload);
    auto* download = modal::InitialContentsDownload::create();
    // Set before the layer is added to the stage, so its report is addressed before it can start
    // to work. The handler acts on this id alone.
    download->setParentNotificationId(NOTIFICATION_DOWNLOAD);
    addChild(download, Z_TOP);
}

void StartingWizard::createTutorialScene(uint32_t step) {
    setTaskId(E_TaskId::TutorialScene);
    auto* report = modal::TutorialScene::create();
    // The step is handed over before the layer enters the stage, in the same order as sceneOf()
    // with an input.
    report->prepare(std::make_unique<modal::TutorialScene::PrepareData>(step));
    report->setParentNotificationId(NOTIFICATION_TUTORIAL_SCENE);
    addChild(report);
}

void StartingWizard::onCCNotificationEvent(engine::Ref* payload) {
    auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    // All the ids in LISTENED arrive here, but only 3 goes on. A step report under 5, for example,
    // returns without effect.
    if (!notification || notification->getCCNotificationId() != NOTIFICATION_DOWNLOAD) return;
    const auto* report = notification->getCCNotificationObjectAs<DownloadReport>();
    // A failed download cannot start the adventure: its error leads back to the title.
    if (!report || report->result == DownloadReport::E_Result::Error) return showDownloadError();
    createTutorialStartDialog();
}

void StartingWizard::showDownloadError() {
    const ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    // The dialog's handler may run after the wizard is gone. It holds a weak pointer and does
    // nothing when that gives null.
    engine::WeakPtr<StartingWizard> self(this);
    engine::Node* dialog = reversi::cdn::CdnError::createErrorDialog(
        client->getErrorCode(), client->getErrorValue(), nullptr,
        [self](engine::Ref* target, engine::Ref* data) {
            if (StartingWizard* alive = self.get()) alive->callbackDownloadErrorDialogOk(target, data);
        },
        nullptr);
    if (dialog) addChild(dialog, Z_TOP);
}

void StartingWizard::callbackDownloadErrorDialogOk(engine::Ref*, engine::Ref*) {
    // The client is a singleton that outlives this scene, so it is reset before the title opens.
    // It happens only on OK, after the dialog was made from its error code and value.
    ContentsDownloadSingleton::getInstance()->reset();
    replaceScene(title::Title::scene());
}

void StartingWizard::createTutorialStartDialog() {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(WELCOME_TITLE, "OK", false);
    dialog->setContentText(WELCOME_TEXT, CENTRE);
    dialog->setCallback(Selector::weak(this, &StartingWizard::callbackTutorialStartDialogOk));
    addChild(dialog);
}

void StartingWizard::callbackTutorialStartDialogOk(engine::Node*, void*) {
    // The connect dialog goes up only when the request was sent, because the response handler is
    // what takes it down. Otherwise the wizard stays as it is.
    if (TutorialBattle::requestStart(
            lib::orm::GameDataManager::Handler(this, &StartingWizard::onHttpCallbackBattleStart)))
        attachHttpConnectDialog(this);
}

void StartingWizard::onHttpCallbackBattleStart(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(this);
    // A nonzero result ends the step before any data is read.
    if (responseHandling(response, nullptr, false, false, true) != 0) return;
    // Besides checking, this loads the units and decks, so it must run before start().
    if (!TutorialBattle::readStart())
        return showErrorDialog(TutorialBattle::LOAD_ERROR_TITLE, TutorialBattle::LOAD_ERROR_TEXT);
    TutorialBattle::start(this);
}

} // namespace reversi::scene::system::initialization
