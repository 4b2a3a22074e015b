// The player's touches through the reward sequence, and the way on: the friend request, or after the
// tutorial stage the player's first naming, the download of every content and the main menu.
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/tutorial/Observer.h"
#include "reversi/cdn/CdnError.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/battle/modal/TutorialDialog.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/quest/FriendRequest.h"
#include "reversi/scene/quest/StageFinish.h"
#include "reversi/scene/system/initialization/modal/AllContentsDownload.h"
#include "reversi/scene/system/initialization/modal/DecideName.h"
#include "reversi/scene/system/initialization/modal/DecideNameExceptionDialog.h"

namespace reversi::scene::quest {

namespace {

using system::initialization::modal::DecideName;
using system::initialization::modal::DecideNameExceptionDialog;
using Downloads = reversi::cdn::ContentsDownloadSingleton;

// The OK button answers inside its own box: its position is its centre.
constexpr engine::Vec2 OK_HALF_SIZE{109, 31};
constexpr int Z_MODAL = 1000;
constexpr const char* NAMING_ERROR_TITLE = "入力エラー";

} // namespace

// The base class sees the touch first, so the answer reflects whatever touch state it leaves
// behind.
bool StageFinish::onTouchBegan(engine::Touch& touch) {
    AbstractTransitionFadeScene::onTouchBegan(touch);
    return isTouchEnabled();
}

// One touch moves the sequence on by at most one waiting step, and the current task decides which.
// During the count-ups it only raises a skip flag, which the next update reads. Tasks without a
// case here ignore the touch, so an animation that is still running cannot be advanced twice.
void StageFinish::onTouchEnded(engine::Touch& touch) {
    AbstractTransitionFadeScene::onTouchEnded(touch);
    switch (task_) {
    case E_Task_Id::Money: moneySkip_ = true; break;
    case E_Task_Id::Exp: expSkip_ = true; break;
    case E_Task_Id::LevelUp:
        // The task has to change before runPanelOut: a second touch then falls into the default
        // case, and with no "out" sequence runPanelOut finishes at once and sets the following
        // task itself, which a later assignment would overwrite.
        task_ = E_Task_Id::LevelUpOut;
        runPanelOut(E_Task_Id::Exp);
        break;
    case E_Task_Id::ExpFinished: startAreaClear(); break;
    case E_Task_Id::AreaClear:
        task_ = E_Task_Id::AreaClearOut;
        runPanelOut(E_Task_Id::MultiReward);
        break;
    case E_Task_Id::MultiReward:
        task_ = E_Task_Id::MultiRewardOut;
        runPanelOut(E_Task_Id::Treasure);
        break;
    case E_Task_Id::NewUnit: openNewArrival(); break;
    case E_Task_Id::Next: {
        // The button's position is in its parent's space, so the touch is converted to that space
        // before the two are compared. With the button at (320, 100) and a content size of 218 by
        // 62, touches from (211, 69) to (429, 131) count, edges included.
        if (!okButton_ || !okButton_->getParent()) break;
        const engine::Vec2 at = okButton_->getParent()->convertToNodeSpace(touch.getLocation());
        const engine::Vec2 corner = okButton_->getPosition() - OK_HALF_SIZE;
        const engine::Size size = okButton_->getContentSize();
        if (at.x >= corner.x && at.x <= corner.x + size.width && at.y >= corner.y && at.y <= corner.y + size.height)
            onOkTouched();
        break;
    }
    default: break;
    }
}

// Undoes what buildScreen did to the button. Entering Next does not clear the content area, so
// what was shown there last stays behind the button.
void StageFinish::showOkButton() {
    setTask(E_Task_Id::Next);
    if (!okButton_) return;
    okButton_->setVisible(true);
    okButton_->setTouchEnabled(true);
}

void StageFinish::onOkTouched() {
    playDecisionSound();
    const auto* input = getPrepareDataAs<PrepareData>();
    if (input && input->stage.mStageMain.getMStageMainId() == TUTORIAL_STAGE_ID) {
        // Leaving Next first makes further touches on the button do nothing while the dialog and
        // the naming are open.
        task_ = E_Task_Id::TutorialFinish;
        openTutorialFinish();
        return;
    }
    // The friend request is fed from the server's reply, not from the battle's own record.
    auto next = std::make_unique<FriendRequest::PrepareData>();
    next->assistors = reply_.vAssistorMainList;
    next->getJewel = reply_.vPlayerResult.getGetJewel();
    next->firstMulti = reply_.vPlayerResult.getFirstMulti();
    engine::Scene* scene = FriendRequest::scene(std::move(next));
    if (scene) engine::Director::instance().replaceScene(scene);
}

void StageFinish::openTutorialFinish() {
    // The closing page of the battle tutorial; its OK leads to the naming. The dialog points into the script,
    // so its answer keeps the script alive.
    auto script = std::make_shared<reversi::battle::tutorial::Observer>();
    using Observer = reversi::battle::tutorial::Observer;
    const auto* closing = script->GetTutorial(Observer::kClosingTurn, 0, 0, 1);
    // The dialog's answer may come after the scene has gone, so it holds the scene weakly and then
    // does nothing.
    engine::WeakPtr<StageFinish> self(this);
    auto onOk = [self, script](engine::Node*, void*) {
        if (StageFinish* scene = self.get()) scene->openNaming();
    };
    common::ModalBase* dialog =
        battle::modal::TutorialDialog::CreateTutorialDialog(closing, Selector(onOk), nullptr, nullptr);
    // Without a dialog there is no OK to wait for, so the naming opens directly.
    if (!dialog) {
        openNaming();
        return;
    }
    addChild(dialog, Z_MODAL);
    lib::extension::sound::SoundSingleton::PlaySE(Observer::kClosingSound);
}

// Also the way back after a refused name: each call opens a new modal that reports under the
// Naming id.
void StageFinish::openNaming() {
    DecideName* naming = DecideName::create(false);
    if (!naming) return;
    naming->setParentNotificationId(Naming);
    addChild(naming, Z_MODAL);
}

void StageFinish::onNamingReport(engine::Ref* object) {
    const auto* report = dynamic_cast<DecideName::CCNotificationData*>(object);
    // Only a code that isNameError accepts leads back to the naming. A null object, a payload of
    // another type or any other code goes on to the download step.
    if (report && DecideNameExceptionDialog::isNameError(report->errorCode)) {
        DecideNameExceptionDialog* dialog = DecideNameExceptionDialog::create();
        dialog->setErrorCode(report->errorCode);
        dialog->show(NAMING_ERROR_TITLE, "OK", false);
        dialog->setText();
        dialog->setCallback([self = engine::WeakPtr<StageFinish>(this)](engine::Node*, void*) {
            if (StageFinish* scene = self.get()) scene->openNaming();
        });
        addChild(dialog, Z_MODAL);
        return;
    }
    execPerDownloadCode();
}

// Chooses by the state of the content download: still running opens its modal, finished leads to
// the main menu, and any other state ends in the error dialog.
void StageFinish::execPerDownloadCode() {
    Downloads* downloads = Downloads::getInstance();
    switch (downloads->getState()) {
    case Downloads::Downloading: {
        auto* download = system::initialization::modal::AllContentsDownload::create();
        download->setParentNotificationId(Download);
        addChild(download, Z_MODAL);
        return;
    }
    case Downloads::Finished: replaceScene(frame::BaseFrame::scene()); return;
    default: break;
    }
    // The dialog's callback captures nothing and works through the singleton, so it does not
    // depend on this scene. It resets the downloads before it builds the title.
    engine::Node* dialog = reversi::cdn::CdnError::createErrorDialog(
        downloads->getErrorCode(), downloads->getErrorValue(),
        reversi::cdn::CdnError::Selector([](engine::Node*, void*) {
            Downloads::getInstance()->reset();
            replaceScene(ScreenLinks::make(ScreenLinks::Get().title, "title"));
        }),
        nullptr);
    if (dialog) addChild(dialog, Z_MODAL);
}

} // namespace reversi::scene::quest
