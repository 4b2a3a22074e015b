// The opening's download counter, its end and errors, and the start of the tutorial battle.
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/MetapsManager.h"
#include "reversi/cdn/CdnError.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogLayout.h"
#include "reversi/util/ActivityIndicator.h"
#include "reversi/scene/system/TutorialBattle.h"
#include "reversi/scene/cdn/layer/ContentsDownload.h"
#include "reversi/scene/title/Opening.h"
#include "reversi/scene/title/Title.h"

namespace reversi::scene::title {

namespace {

using reversi::cdn::ContentsDownloadSingleton;

constexpr int Z_TOP = 2147483647;
// These steps follow step 0, which NetworkPrepare tracks when the player is registered.
constexpr int32_t TUTORIAL_STEP_DOWNLOADED = 1;
constexpr int32_t TUTORIAL_STEP_BATTLE = 2;

} // namespace

void Opening::createDownloadView(bool downloading) {
    auto* counter = dynamic_cast<engine::ui::Text*>(widget(COUNTER_NAME));
    engine::ui::Widget* place = widget(INDICATOR_PLACE_NAME);
    // With nothing to download, the counter and the indicator's place would have nothing to show.
    if (!downloading) {
        if (counter) counter->setVisible(false);
        if (place) place->removeFromParent();
        return;
    }
    if (counter) counter->setText("0 / " + std::to_string(ContentsDownloadSingleton::getInstance()->getTotalCount()));
    engine::ui::ImageView* indicator = util::ActivityIndicator::createActivityIndicatorImageView();
    // If either is missing, the counter alone shows the progress.
    if (!place || !indicator) return;
    indicator->setScaleX(place->getScaleX());
    indicator->setScaleY(place->getScaleY());
    common::dialog::DialogLayout::replaceWidget(place, indicator);
    // nextTask looks for this name when it hides the indicator.
    indicator->setName(INDICATOR_NAME);
}

void Opening::updateDownloadView() {
    // The cast gives null if the layout or the label is missing, and the update is then skipped.
    // The text is taken whole from counterText, so no count is kept here.
    if (auto* counter = dynamic_cast<engine::ui::Text*>(widget(COUNTER_NAME)))
        counter->setText(cdn::layer::ContentsDownload::counterText());
}

void Opening::OnSuccessDownload() { updateDownloadView(); }

void Opening::OnFinishedDownload() {
    platform::MetapsManager::GetInstance()->trackTutorial(TUTORIAL_STEP_DOWNLOADED);
    nextTask(E_TaskId::Ready);
}

void Opening::OnErrorDownload(int code, int value) {
    // The dialog's callback may run after the scene is gone; the weak pointer then gives null and
    // nothing happens.
    engine::WeakPtr<Opening> self(this);
    engine::Node* dialog = reversi::cdn::CdnError::createErrorDialog(
        code, value, nullptr,
        [self](engine::Ref* target, engine::Ref* data) {
            if (Opening* alive = self.get()) alive->callbackCdnErrorDialogOk(target, data);
        },
        nullptr);
    if (dialog) addChild(dialog, Z_TOP);
}

void Opening::callbackCdnErrorDialogOk(engine::Ref*, engine::Ref*) {
    // The client outlives this scene, so it is reset before the title takes over.
    ContentsDownloadSingleton::getInstance()->reset();
    replaceScene(Title::scene());
}

void Opening::onTouchStartButton(engine::Ref*, engine::ui::E_TouchEventType) {
    setTouchEnabled(false);
    playDecisionSound();
}

void Opening::onTouchedGameStartButton(engine::Ref*, engine::ui::E_TouchEventType type) {
    // Acts only on the release of a touch, and only once the download has finished.
    if (type != TOUCH_ENDED || task_ != E_TaskId::Ready) return;
    // The connection dialog goes up before the request. It comes down in
    // onHttpCallbackBattleStart, or right here if the request was not accepted, since it would
    // otherwise stay over the scene.
    attachHttpConnectDialog(this);
    if (!system::TutorialBattle::requestStart(
            lib::orm::GameDataManager::Handler(this, &Opening::onHttpCallbackBattleStart)))
        detachHttpConnectDialog(this);
}

void Opening::onHttpCallbackBattleStart(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    // Done before the result is looked at, so that the dialog goes on success and failure alike.
    detachHttpConnectDialog(this);
    // A retry's wait overlay goes with the answer, so that the button takes touches again.
    detachWaitAnimation(nullptr);
    // A failure shows the network-error dialog, whose retry resends the request; the button stays.
    if (responseHandling(response, nullptr, false, false, true) != 0) return;
    // A successful answer is not enough: if its start data cannot be read, an error is shown and
    // the scene stays without starting a battle.
    if (!system::TutorialBattle::readStart()) return showLoadError();
    startBattle();
}

void Opening::showLoadError() {
    showErrorDialog(system::TutorialBattle::LOAD_ERROR_TITLE, system::TutorialBattle::LOAD_ERROR_TEXT);
}

void Opening::startBattle() {
    system::TutorialBattle::start(this);
    // Tracked only here, so a failed request or unreadable start data does not count as this step.
    platform::MetapsManager::GetInstance()->trackTutorial(TUTORIAL_STEP_BATTLE);
}

} // namespace reversi::scene::title
