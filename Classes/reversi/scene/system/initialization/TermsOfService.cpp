/*
 * Shows the terms in a dialog and lets the player go on to the title only after agreeing. Agree
 * adds a TutorialScene layer that reports back by notification, and an Answered outcome opens the
 * title. Disagree closes the dialog, and the end of that animation brings a reminder whose OK
 * makes the terms dialog anew. The terms themselves open in a web view, with this scene as its
 * delegate. The device-change button leads to ChangeDevice instead.
 */
#include "reversi/scene/system/initialization/TermsOfService.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/web/WebViewManager.h"
#include "platform/Information.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/ErrorDialog.h"
#include "reversi/scene/system/QuitConfirmation.h"
#include "reversi/scene/system/SceneOf.h"
#include "reversi/scene/system/WallPainting.h"
#include "reversi/scene/system/initialization/ChangeDevice.h"
#include "reversi/scene/system/initialization/modal/TutorialScene.h"
#include "reversi/scene/title/Title.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::system::initialization {

namespace {

using lib::extension::web::WebViewManager;

constexpr const char* REMINDER_TEXT = "ウェンドルフロストを遊ぶには\n利用規約の同意が必要です。";
using Answer = common::dialog::DialogOkCancel::Answer;
constexpr const char* NATIVE_SCHEME = "native";
constexpr const char* CLOSE_COMMAND = "close";
constexpr int CENTRE = 1;

} // namespace

TermsOfService* TermsOfService::create() { return engine::makeAutoreleased<TermsOfService>(); }

engine::Scene* TermsOfService::scene() { return sceneOf<TermsOfService>(); }

void TermsOfService::onEnter() {
    AbstractTransitionFadeScene::onEnter();
    platform::Information::registerDeviceToken();
    addTouchParticle(this);
}

void TermsOfService::onCustomTransitionFadeInFinish() {
    AbstractTransitionFadeScene::onCustomTransitionFadeInFinish();
    addChild(WallPainting::create(), WallPainting::Z_ORDER);
    layout_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (layout_) {
        addWidget(layout_.get());
        // The place is shifted before the dialog is made, because createTermsOfServiceDialog()
        // takes the dialog's height on the screen from it.
        positionUpDisplaySizeDiffHalf(findWidget(layout_.get(), DIALOG_PLACE_NAME), layout_->getContentSize());
        wireButton(layout_.get(), DEVICE_CHANGE_NAME, this, &TermsOfService::onTouchModelChangeButton);
    }
    createTermsOfServiceDialog();
    // Registered before the back key is switched on and removed at the end of the fade-out, before
    // the contents are cleaned up.
    addCCNotification(this, NOTIFICATION_ID, &TermsOfService::onCCNotificationEvent);
    SetCustomTransitionFadeProceed(true, false);
    setKeypadEnabled(true);
}

void TermsOfService::onCustomTransitionFadeOutFinish() {
    removeCCNotification(this, NOTIFICATION_ID);
    cleanupContents(false);
}

// Runs once for the screen and again after each reminder. A dialog still held in `dialog_` is
// removed first, so two never lie on top of each other.
void TermsOfService::createTermsOfServiceDialog() {
    if (common::dialog::DialogList* old = dialog_.get()) old->removeFromParentAndCleanup(true);
    auto* dialog = common::dialog::DialogList::create();
    dialog->setName(DIALOG_NAME);
    dialog->show(DIALOG_TITLE, true);
    // Leaves the choice to the buttons of the content: closing goes through Disagree, and so
    // through the reminder.
    dialog->setCloseButtonEnable(false);
    if (engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(CONTENT_LAYOUT)) {
        // The buttons are wired on the content widget itself, so without the content layout the
        // dialog has none of the three.
        dialog->swapContent(content);
        wireButton(content, TERMS_NAME, this, &TermsOfService::onTouchTermsOfServiceButton);
        wireButton(content, AGREE_NAME, this, &TermsOfService::onTouchAgreeButton);
        wireButton(content, DISAGREE_NAME, this, &TermsOfService::onTouchDisagreeButton);
    }
    // Makes the close animation started by Disagree end in onCloseAnimationFinish().
    dialog->setAnimationEventListener(this);
    // The device-change button below the dialog stays usable.
    dialog->setVisibleBackground(false);
    dialog->setSwallowTouches(false);
    if (engine::ui::Widget* place = layout_ ? findWidget(layout_.get(), DIALOG_PLACE_NAME) : nullptr) {
        // Only the height comes from the layout; the dialog keeps its own x. The place is then
        // hidden, but it keeps its position and serves again when the dialog is made anew.
        dialog->setWindowPosition({dialog->getWindowPosition().x, place->getPositionY()});
        place->setVisible(false);
    }
    lib::extension::util::updateWidgetLabelFontForGame(dialog, false, false, false);
    // The scene keeps the back key: a dialog made again must not take it.
    dialog->setKeypadEnabled(false);
    addChild(dialog);
    dialog_ = dialog;
}

void TermsOfService::onTouchTermsOfServiceButton() {
    WebViewManager::GetInstance()->openURL(TERMS_PAGE, this, nullptr);
}

// Agreeing does not close the terms dialog or leave the scene; that waits for the outcome in
// onCCNotificationEvent().
void TermsOfService::onTouchAgreeButton() {
    auto* report = modal::TutorialScene::create();
    report->prepare(std::make_unique<modal::TutorialScene::PrepareData>(FIRST_TUTORIAL_STEP));
    report->setParentNotificationId(NOTIFICATION_ID);
    addChild(report);
}

void TermsOfService::onTouchDisagreeButton() {
    // With no dialog held, for example while the reminder is up, there is nothing to close.
    if (common::dialog::DialogList* dialog = dialog_.get()) dialog->runCloseAnimation();
}

void TermsOfService::onCloseAnimationFinish(common::ModalBase*) {
    // Cleared before the reminder is shown, so the next createTermsOfServiceDialog() finds no old
    // dialog to remove.
    dialog_ = nullptr;
    auto* reminder = common::dialog::DialogOK::create();
    reminder->show(DIALOG_TITLE, "OK", false);
    reminder->setContentText(REMINDER_TEXT, CENTRE);
    reminder->setCallback(Selector::weak(this, &TermsOfService::callbackAgreeWarningDialogOk));
    addChild(reminder);
}

void TermsOfService::callbackAgreeWarningDialogOk(engine::Node*, void*) { createTermsOfServiceDialog(); }

void TermsOfService::onTouchModelChangeButton() { replaceScene(ChangeDevice::scene()); }

// Only NOTIFICATION_ID is registered for this handler, so the id is not checked. A payload of
// another type gives null and is ignored.
void TermsOfService::onCCNotificationEvent(engine::Ref* payload) {
    auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    auto* report =
        notification ? notification->getCCNotificationObjectAs<modal::TutorialScene::CCNotificationData>() : nullptr;
    // Any other outcome leaves the scene as it is, with the terms dialog still there to agree
    // again.
    if (report && report->outcome == modal::TutorialScene::E_Outcome::Answered) replaceScene(title::Title::scene());
}

void TermsOfService::keyBackClicked() {
    if (!isTopOfKeypadStack()) return;
    WebViewManager* web = WebViewManager::GetInstance();
    // A set delegate is taken to mean that the web page is open; the key then goes to the page and
    // no question about ending the application appears.
    if (web->getDelegate()) return web->keyBackClicked();
    // The listener is null on purpose of the flow: passing this scene would let the question's
    // closing reach onCloseAnimationFinish(), which shows the reminder.
    QuitConfirmation::show(this, nullptr, Answer::weak(this, &TermsOfService::onFinishDialogOkButton),
                           Answer::weak(this, &TermsOfService::onFinishDialogNgButton));
}

void TermsOfService::onFinishDialogOkButton() { engine::Director::instance().end(); }

bool TermsOfService::onWebViewBeforeRequest(const char* scheme, const char* command) {
    // Both parts must match exactly: "native" with "close" closes the page, "native" with "Close"
    // does not. Neither pointer may be null, since a string_view is built from each.
    if (std::string_view(scheme) == NATIVE_SCHEME && std::string_view(command) == CLOSE_COMMAND)
        WebViewManager::GetInstance()->close();
    // The answer is true for every request, the close command included.
    return true;
}

void TermsOfService::onWebViewDidFailLoadWithError(int) {
    // The page is closed before the error dialog is added to the scene. The error number is not
    // used.
    WebViewManager::GetInstance()->close();
    addChild(common::dialog::ErrorDialog::getWebViewErrorDialog());
}

bool TermsOfService::onTouchBegan(engine::Touch& touch) {
    // The base class still sees the touch, but its answer is dropped: this scene returns true in
    // every case.
    AbstractTransitionFadeScene::onTouchBegan(touch);
    return true;
}

} // namespace reversi::scene::system::initialization
