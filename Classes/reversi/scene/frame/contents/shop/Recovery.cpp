/*
 * Leads the player through a chain of windows, each opened from the answer to the one before:
 * offer, confirmation, then completion or failure. Once confirmed, sendRecovery and
 * responseCallback form a loop that posts the refill first and then reloads the player until the
 * record shows full stamina. The counter polls_ drives that loop: it selects what is sent and ends
 * the attempts. The ways out that close the modal here go through finish.
 */
#include "reversi/scene/frame/contents/shop/Recovery.h"

#include <string>

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/GameFont.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/MetapsManager.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/frame/UpperMenu.h"

namespace reversi::scene::frame::contents::shop {

namespace {

using common::dialog::DialogOK;
using common::dialog::DialogOkCancel;

constexpr int CENTRED = 1;
constexpr int32_t RECOVERY_JEWELS = 1;

const lib::orm::VPlayerMain* playerMain() { return lib::orm::GameDataManager::GetInstance()->GetVPlayerMain(); }

} // namespace

Recovery::CCNotificationData* Recovery::CCNotificationData::create(int32_t value) {
    return engine::makeAutoreleased<CCNotificationData>(value);
}

Recovery* Recovery::create() { return engine::makeAutoreleased<Recovery>(); }

bool Recovery::init() {
    if (!ModalBase::init()) return false;
    // The windows dim the screen themselves.
    setVisibleBackground(false);
    return true;
}

bool Recovery::checkStamina() const {
    const lib::orm::VPlayerMain* player = playerMain();
    if (!player) return false;
    // The header regains points between answers: what it shows now is the stamina the player has.
    const UpperMenu* header = UpperMenu::getInstance();
    // Without a header the stored record decides. The test below is strict: 50 of 50 points counts
    // as full, 49 of 50 as short.
    const int64_t life = header ? header->getLifeShown() : player->getLifePoint();
    return life < static_cast<int64_t>(player->getLifePointMax());
}

bool Recovery::checkJewel() const {
    const lib::orm::VPlayerMain* player = playerMain();
    return player && player->getJewel() != 0;
}

void Recovery::onEnter() {
    ModalBase::onEnter();
    // A node can enter the scene more than once; the flag keeps a second entry from stacking
    // another offer.
    if (offered_) return;
    offered_ = true;
    showOffer();
}

void Recovery::showOffer() {
    auto* offer = DialogOkCancel::create();
    offer->show(TITLE, "回復する", "やめる");
    if (engine::RefPtr<engine::ui::Widget> content = engine::ui::LayoutReader::createWidgetFromFile(CONTENT_LAYOUT)) {
        if (auto* label = findWidget<engine::ui::Text>(content.get(), "label_present"))
            label->setText("ジュエルを 1個 使用して\r\nスタミナを全回復できます。");
        if (auto* icon = findWidget<engine::ui::ImageView>(content.get(), "image_icon")) {
            icon->loadTexture(JEWEL_ICON);
            icon->setVisible(true);
        }
        offer->setContent(content.get());
    }
    // Done after setContent, so that the labels of the loaded content already belong to the
    // dialog.
    lib::extension::util::updateWidgetLabelFontForGame(offer, false, false, false);
    offer->setOkCallback(DialogOkCancel::Answer::weak(this, &Recovery::onTouchedPuchaseRecovery));
    offer->setCancelCallback(DialogOkCancel::Answer::weak(this, &Recovery::finish));
    showDialog(offer, this);
}

void Recovery::onTouchedPuchaseRecovery() {
    // Checked on the tap and not when the offer opens, because stamina may fill up while the offer
    // is on screen. No jewel is spent in that case.
    if (!checkStamina()) {
        auto* enough = DialogOK::create();
        enough->show("スタミナは充分！！", "OK", false);
        enough->setContentText("現在スタミナは充分あり\r\n回復する必要がないようです。", CENTRED);
        enough->setCallback([self = engine::WeakPtr<Recovery>(this)](engine::Node*, void*) {
            if (Recovery* alive = self.get()) alive->finish();
        });
        showDialog(enough, this);
        return;
    }
    if (!checkJewel()) {
        // The opener may remove this modal while it handles the notification. The extra reference
        // keeps the object alive until finish has run.
        engine::RefPtr<Recovery> alive(this);
        postToParent(getParentNotificationId(), CCNotificationData::create(CCNotificationData::NO_JEWEL));
        finish();
        return;
    }
    showConfirmation();
}

void Recovery::showConfirmation() {
    // Relies on checkJewel having passed just before: the player exists and owns at least one
    // jewel. The subtraction below is unsigned, so 0 would wrap to a huge number. With 5 jewels
    // the text shows 5 ⇒ 4.
    const uint32_t jewels = playerMain()->getJewel();
    auto* confirm = DialogOkCancel::create();
    confirm->show(TITLE, "はい", "いいえ");
    confirm->setContentText(std::string("スタミナを全回復しますか？\r\n\r\n") + "ジュエル\t" + std::to_string(jewels) +
                                " ⇒ " + std::to_string(jewels - RECOVERY_JEWELS),
                            CENTRED);
    confirm->setOkCallback(DialogOkCancel::Answer::weak(this, &Recovery::sendRecovery));
    confirm->setCancelCallback(DialogOkCancel::Answer::weak(this, &Recovery::finish));
    showDialog(confirm, this);
}

void Recovery::sendRecovery() {
    attachWaitAnimation(this, true, true);
    // Only the first send, with polls_ at 0, posts the refill. Later rounds must use the reload
    // category, or the refill would be requested again.
    const char* category = polls_ == 0 ? RECOVER_CATEGORY : RELOAD_CATEGORY;
    // When the request does not start, no answer will come to remove the wait animation or close
    // the modal, so both happen here.
    if (!lib::orm::GameDataManager::GetInstance()->AsyncOrmData(category, {this, &Recovery::onRecoveryResponse}, {})) {
        detachWaitAnimation(this);
        finish();
    }
}

void Recovery::onRecoveryResponse(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachWaitAnimation(this);
    // A failure's dialog closes the modal with it: nothing else is left to close it.
    responseHandling(response, Selector::weak(this, &Recovery::onErrorDialogClosed), false, false, true);
}

void Recovery::onErrorDialogClosed(engine::Node*, void*) { finish(); }

void Recovery::responseCallback(engine::Ref*) {
    const lib::orm::VPlayerMain* player = playerMain();
    // Judged by the record and not by the header, whose own regained points would not prove that
    // the refill arrived.
    if (player && player->getLifePoint() >= player->getLifePointMax()) {
        showCompleted();
        return;
    }
    // Tested before the increment: at polls_ = 10 one more reload still goes out, so up to 11
    // follow the refill. The answer that finds 11 ends in the failure dialog.
    if (polls_ > MAX_POLLS) {
        showReloadFailed();
        return;
    }
    ++polls_;
    sendRecovery();
}

void Recovery::showCompleted() {
    if (UpperMenu* header = UpperMenu::getInstance()) {
        header->changeLifePoint(playerMain());
        header->changeJewel(playerMain());
    }
    auto* done = DialogOK::create();
    done->show(TITLE, "OK", false);
    done->setContentText("スタミナが全回復しました。", CENTRED);
    done->setCallback([self = engine::WeakPtr<Recovery>(this)](engine::Node*, void*) {
        if (Recovery* alive = self.get()) alive->finish();
    });
    showDialog(done, this);
    // Reported only here, after the record has shown full stamina, so a refused or failed refill
    // is not counted as a spent jewel.
    platform::MetapsManager::GetInstance()->trackSpendJewel(
        static_cast<int32_t>(platform::MetapsManager::E_Jewel_Name::ChargeEnergy), RECOVERY_JEWELS);
}

void Recovery::showReloadFailed() {
    auto* failed = DialogOK::create();
    failed->show("データ取得失敗", "OK", false);
    failed->setContentText("データの取得に失敗しました。\n再起動します。", CENTRED);
    failed->setCallback(
        Selector::weak(static_cast<AbstractBaseScene*>(this), &AbstractBaseScene::onTouchRestartButton));
    showDialog(failed, getDialogParent());
}

void Recovery::finish() {
    // More than one path can lead here; once the modal has left its parent, a further call does
    // nothing.
    if (getParent()) clear();
}

} // namespace reversi::scene::frame::contents::shop
